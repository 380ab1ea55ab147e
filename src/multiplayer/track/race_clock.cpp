/*
 * Adds up frame times as minutes, seconds and tenths, and writes them to three texts.
 */
#include "multiplayer/track/race_clock.hpp"

namespace rw {

void RaceClock::advance(float seconds) {
    MilliCount += seconds * 10;
    SecondCount += int(MilliCount / 10);
    // The fraction stays for the next frame: 9.5 tenths plus 0.1 s gives one second and 0.5
    // tenths.
    MilliCount = std::fmod(MilliCount, 10.0f);
    MinuteCount += SecondCount / 60;
    SecondCount %= 60;
}

void LapTimeManager::onFrame() {
    RaceClock& time = scene().shared<RaceClock>();
    time.advance(deltaTime());
    MinuteBox->setText(format("{:02}:", time.MinuteCount));
    SecondBox->setText(format("{:02}.", time.SecondCount));
    MilliBox->setText(std::to_string(int(time.MilliCount)));
}

} // namespace rw
