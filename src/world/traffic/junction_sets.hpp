// Triggers that rearrange the traffic as the player drives through them.
#pragma once

#include <vector>

#include "engine/scene/script.hpp"

namespace rw {

/// Brings one furnished junction, and the packs of cars that use it, to the junction that the player is nearing.
class CrossOnOff final : public Script {
public:
    /// Packs, and the anchors that they move to. Without an anchor a pack stays. R1 and R2 are moved but not turned.
    Ref<Object> CarPack_X_From, CarPack_X_To, CarPack_Y_From, CarPack_Y_To;
    Ref<Object> CarPack_R1_From, CarPack_R1_To, CarPack_R2_From, CarPack_R2_To;
    /// The first of these that is set goes to CrossOpenOn.
    Ref<Object> CrossMain_4Way, CrossMain_3_2Way, CrossMain_4_2Way;
    Ref<Object> CrossOpenOn;

    void onTriggerEnter(Collider& other) override;
};

/// Moves some waypoints aside while something is in its zone.
class RoundaboutChk final : public Script {
public:
    struct Detour {
        Ref<Object> waypoint;
        Vec3 aside;
        Vec3 home{}; ///< Where it was.
    };

    std::vector<Detour> Ypath, Xpath;

    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

private:
    int inside_ = 0;
};

} // namespace rw
