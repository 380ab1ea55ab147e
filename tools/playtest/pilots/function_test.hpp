#pragma once

#include "cockpit/function_test/instructor.hpp"
#include "cockpit/function_test/stages.hpp"
#include "content/geometry/path.hpp"
#include "playtest/pilots/motorist.hpp"

namespace rw::playtest {

/// Takes a stage of the function test, and is done when the result shows.
class FunctionTestPilot final : public Motorist {
public:
    struct Brief {
        int stage = Stages::WholeTest;
        /// It does what earns this, and is done when that panel shows.
        std::optional<Penalty> mistake{};
        /// Corners to drive round in place of the course, about the middle of the crossing.
        std::vector<Vec3> detour{};
    };

    FunctionTestPilot() = default;
    explicit FunctionTestPilot(Brief brief) : brief_(std::move(brief)) {}

private:
    using Step = Instructor::Step;

    Play play() override;
    Play takeTest();
    Play chooseStage();

    Play checkEquipment();
    Play answer(Step step);
    Play depart();

    Play driveCourse();
    Play leaveStart();
    Play climbHill();
    Play cross(int arm);
    Play park();
    Play reverseIntoBay();
    Play leaveBay();
    Play accelerate();
    Play stopSuddenly();

    /// Until the nose is that far along the route.
    Play driveTo(float mark, float speed, bool stopThere = false);
    Play setSignal(Key key, bool on);
    Play idle();
    void joinRoute();
    void followRoute();
    /// From where the car is in the aisle.
    content::Path wayIntoBay(Vec3 bay);
    void manoeuvre(const content::Path& way);
    float nose() { return along_ + reach_; }
    /// The middle of the zone with that InColl, and how far along the route it lies.
    Vec3 placeOf(int inColl);
    float markOf(int inColl) { return route_.nearest(placeOf(inColl)); }
    bool makes(Penalty mistake) const;
    Instructor& instructor() { return *cockpit().parts.instructor; }

    Brief brief_;
    content::Path route_;
    float along_ = 0; ///< m of the route, at the rear axle
    float reach_ = 0; ///< m from the rear axle to the nose
};

} // namespace rw::playtest
