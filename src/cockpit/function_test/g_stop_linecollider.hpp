#pragma once

#include "cockpit/function_test/scene_ginung.hpp"

namespace rw {

class SignLightAniDONGSI_Ginung;

/// The values of InColl.
namespace zone::in {
enum : int {
    PastJunction = 1, ///< On the perimeter road, beyond the road to the crossing.
    ToCrossing = 2,
    BaySection = 3,
    PastBay = 4,
    Bay = 5,
    BayBack = 6,
    HillLower = 7,
    HillUpper = 8,
    AfterHill = 9,
    ShortCut = 10,
    Acceleration = 11,
    // The stop lines of the crossing's arms. The course comes in by the first, and later by the second.
    Arm1 = 111,
    Arm2 = 222,
    Arm3 = 333,
    Arm4 = 444,
    Crossing = 888,
};
} // namespace zone::in

/// The values of OutColl.
namespace zone::out {
enum : int {
    BeforeJunction = 1,
    FromCrossing = 2,
    BaySection = 3,
    HillTop = 4,
    RolledBack = 5,
    RolledBackFar = 6,
    // After the bends of the loop, and of the perimeter road
    Bend1 = 7,
    Bend2 = 8,
    Bend3 = 9,
    Bend4 = 10,
    Bend5 = 11,
    CourseEnd = 12,
    BayMouth = 44,
    // The ways out of the crossing. The course leaves by the third, and later by the first.
    Arm1 = 111,
    Arm2 = 222,
    Arm3 = 333,
    Arm4 = 444,
};
} // namespace zone::out

/// A zone of the course. Its two codes, with those of the zones before it, say what it judges.
class GStopLinecollider final : public CourseChecker {
public:
    using CourseChecker::CourseChecker;

    int InColl = 0, OutColl = 0;              ///< 0 for none.
    Ref<SignLightAniDONGSI_Ginung> CrossSign; ///< The light that a stop line obeys.

    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;

private:
    void enterHill();
    void enterBay();
    void judgeLight();
    void judgeOrder();
    bool endsTurn() const;
    void judgeSkippedTasks();
    void WayLightChk2();

    void judgeParking();
    void timeAcceleration();
    void timeStandstill();

    float mytimer2 = 2;     ///< s still to be driven fast
    float mytimer20 = 20;   ///< s that the car may still stand in the crossing
    bool CrossImsi = false; ///< It has stood for too long.
};

} // namespace rw
