#pragma once

#include "cockpit/gear_swich.hpp"

namespace rw {

/// Marks the function test's scene, and remembers for its checkers how far the car has come.
class SceneGinung final : public Script {
public:
    /// How far the car is on its way into the bay.
    enum class Approach { NotBegun, InSection, PastBay, InBay, AtBack };
    enum class Parking { NotParked, Parked, Confirmed };
    /// What the next starting zone checks.
    enum class StartCheck { SignalOn, Reminder, SignalOff, Done };

    static constexpr float kHillStopTime = 3;  ///< s
    static constexpr float kParkingTime = 120; ///< s

    Ref<GearSwich> imt3;

    int GvarIn = 0;  ///< The last InColl entered.
    int GvarOut = 0; ///< The last OutColl entered.
    StartCheck z = StartCheck::SignalOn;

    // The hill
    bool UvarChk7 = false;           ///< In the lower stopping zone.
    bool UvarChk8 = false;           ///< In the upper one.
    bool UvarChk3 = false;           ///< It has been in both at once.
    bool Uvar = false;               ///< The stop has been held.
    bool UvarChk2 = false;           ///< A missed stop has been reported.
    bool UvarChk = false;            ///< Rolling back has been reported.
    float mytimer10 = kHillStopTime; ///< s still to be held
    float mytimer30 = 30;            ///< s left to get off the hill

    // The bay
    Approach Tvar = Approach::NotBegun;
    bool TvarChk = false; ///< Part of the car is still in the bay's mouth.
    Parking TparkingChk = Parking::NotParked;
    float mytimer120 = kParkingTime; ///< s left to park

    // The sudden stop and the acceleration section
    bool DolBalVar = false; ///< The zone of this run's sudden stop has been entered.
    bool SpeedVar = false;  ///< The speed has been held for long enough.
    bool SpeedVar2 = false; ///< In the section, where the limit is lifted.

    bool inHillStop() const { return UvarChk7 && UvarChk8; }

    void onStart() override;
    void onFrame() override;

private:
    void timeHillStop();
    void timeParking();
};

/// A script on a trigger of the course.
class CourseChecker : public Script {
public:
    explicit CourseChecker(SceneGinung& course) : imt4(course) {}

protected:
    SceneGinung& course() const { return *imt4; }
    GearSwich& cockpit() const { return *imt4->imt3; }
    Instructor& instructor() const { return *cockpit().parts.instructor; }

private:
    Ref<SceneGinung> imt4;
};

} // namespace rw
