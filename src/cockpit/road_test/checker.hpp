#pragma once

#include "cockpit/road_test/scene_juhang.hpp"
#include "common/tags.hpp"
#include "engine/physics/collider.hpp"
#include "vehicle/car/car_controle_script_android.hpp"

namespace rw {

/// A script on one of the road test's trigger volumes. By its layer only the player's vehicle reaches it.
class Checker : public Script {
public:
    Ref<SceneJuhang> imt4; ///< The referee.

protected:
    SceneJuhang& referee() const { return *imt4; }
    GearSwich& cockpit() const { return *imt4->imt3; }
    CarControleScriptAndroid& car() const { return *cockpit().imt; }
    void report(RoadFault fault) const { imt4->Gamjum(fault); }

    static bool underTest(const Collider& other) { return other.hasTag(tag::MainCar); }
    /// How the examiner wants a car to wait.
    bool inNeutralWithBrake() const { return cockpit().lever() == Lever::N && car().breakon; }
};

} // namespace rw
