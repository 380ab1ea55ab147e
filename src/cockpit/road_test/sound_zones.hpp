// Zones that are heard, in the test and in free driving.
#pragma once

#include "cockpit/road_test/checker.hpp"

namespace rw {

/// A stretch with a speed limit of its own. It tells the referee of the car under test, and chimes at anyone else who
/// is too fast.
class SafeZone : public Checker {
public:
    Ref<AudioSource> SpeedDing, SchoolExit;

    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;

protected:
    explicit SafeZone(int chimeSpeed) : chimeSpeed_(chimeSpeed) {}

private:
    int chimeSpeed_;
};

struct SafeZoneEnt final : SafeZone {
    SafeZoneEnt() : SafeZone(30) {}
};
struct SafeZoneEntMountain final : SafeZone {
    SafeZoneEntMountain() : SafeZone(50) {}
};
struct SafeZoneEnt2 final : SafeZone {
    SafeZoneEnt2() : SafeZone(100) {}
};

/// Speaks a prompt to whoever drives in.
class ColZoneEnt1 final : public Checker {
public:
    Prompt VoiceNum = Prompt::CarryOn;
    Ref<AudioSource> DingDong; ///< Comes before the warnings.

    void onTriggerEnter(Collider& other) override;

private:
    bool VoiceOnchk = false; ///< It has just spoken.
};

} // namespace rw
