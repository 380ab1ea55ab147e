/*
 * Runs the zones that are heard, choosing what to do by the tag of the collider that enters.
 * SafeZone keeps the referee's flag for the car under test and chimes in free driving, while
 * ColZoneEnt1 speaks a prompt and then stays quiet for a while.
 */
#include "cockpit/road_test/sound_zones.hpp"

#include "engine/audio/audio_source.hpp"

namespace rw {
namespace {

constexpr float kQuietTime = 3;    ///< s
constexpr float kChimeTime = 0.7f; ///< s

bool drivesFreely(const Collider& other) {
    return other.hasTag(tag::FreeJuhang);
}

} // namespace

void SafeZone::onTriggerEnter(Collider& other) {
    if (underTest(other))
        referee().SafeZoneChk = true;
}

void SafeZone::onTriggerStay(Collider& other) {
    if (drivesFreely(other) && cockpit().SpeedCom >= chimeSpeed_ && !SpeedDing->isPlaying())
        SpeedDing->play();
}

void SafeZone::onTriggerExit(Collider& other) {
    // StopLinecollider1 clears the flag when it reports speeding in the zone, and then this
    // message is not spoken.
    if (underTest(other) && std::exchange(referee().SafeZoneChk, false))
        cockpit().SchoolMessage2();
    if (drivesFreely(other))
        SpeedDing->stop();
    SchoolExit->play();
}

void ColZoneEnt1::onTriggerEnter(Collider& other) {
    // The tags are tested first, so that other colliders cannot start the quiet time.
    if (!(underTest(other) || drivesFreely(other)) || std::exchange(VoiceOnchk, true))
        return;
    after(kQuietTime, "VoiceIvk", [this] { VoiceOnchk = false; });
    if (VoiceNum == Prompt::SchoolZone || VoiceNum == Prompt::MountainRoad) {
        DingDong->play();
        after(kChimeTime, "DDingDDong", [this] { cockpit().VoiceMessage(VoiceNum); });
    } else {
        cockpit().VoiceMessage(VoiceNum);
    }
}

} // namespace rw
