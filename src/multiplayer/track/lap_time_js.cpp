/*
 * Counts down, then times laps and penalties in seconds and keeps the best lap in the preferences
 * as minutes, seconds and hundredths. TrackSetp triggers only note the segment entered; onFrame
 * decides whether it was the next in order.
 */
#include "multiplayer/track/lap_time_js.hpp"

#include "common/pref_keys.hpp"

namespace rw {
namespace {

constexpr int kSecond = 100, kMinute = 60 * kSecond; // hundredths
constexpr int kNoBestUpTo = 10;                      // hundredths

int hundredths(float seconds) {
    return int(seconds * kSecond);
}

std::string clockText(int time, int minuteDigits) {
    return format("{:0{}}:{:02}:{:02}", time / kMinute, minuteDigits, time % kMinute / kSecond, time % kSecond);
}

} // namespace

void LapTimeJs::onCreate() {
    // Any other value leaves the canvas as the scene has it.
    if (const int RacingChk = prefs().getInt(pref::RacingChk); RacingChk == 0 || RacingChk == 1)
        TimeCanvas->setActive(RacingChk == 1);
    Besttimertext->setText(clockText(storedBest(), 1));
}

void LapTimeJs::onFrame() {
    // This must come before the next check: entering segment 1 with TrackChk at 4 ends the lap and
    // sets TrackChk to 0, and the same entry then counts as the first segment of the new lap.
    if (TrackSetp == 1 && TrackChk == kSegments)
        completeLap();
    if (TrackSetp == TrackChk + 1)
        ++TrackChk;

    if (std::ranges::all_of(Togg, [](const Ref<ui::Toggle>& wheel) { return wheel->isOn(); })) {
        Pmytimer += deltaTime();
        Ptimertext->setText(clockText(hundredths(Pmytimer), 2));
    }
    if (!CountChk)
        return countDown();
    mytimer10 += deltaTime();
    timertext->setText(clockText(hundredths(mytimer10), 2));
}

void LapTimeJs::completeLap() {
    const int lap = hundredths(mytimer10), best = storedBest();
    if (lap + hundredths(Pmytimer) < best || best <= kNoBestUpTo) {
        Besttimertext->setText(clockText(lap, 1));
        // A lap of 8345 hundredths is stored as 1, 23 and 45, which storedBest adds up to 8345
        // again.
        prefs().setInt(pref::Bmin, lap / kMinute);
        prefs().setInt(pref::Bsec, lap % kMinute / kSecond);
        prefs().setInt(pref::Bfra, lap % kSecond);
    }
    TrackChk = 0;
    mytimer10 = Pmytimer = 0;
    Ptimertext->setText({});
}

void LapTimeJs::countDown() {
    mytimer10 -= deltaTime();
    // From 6 the text runs 5, 4, 3, 2, 1, and the countdown ends after five seconds, as the value
    // falls below 1.
    CountChk = mytimer10 < 1;
    Counttimertext->setText(CountChk ? std::string() : std::to_string(int(mytimer10)));
    if (CountChk)
        mytimer10 = 0;
}

int LapTimeJs::storedBest() const {
    return prefs().getInt(pref::Bmin) * kMinute + prefs().getInt(pref::Bsec) * kSecond + prefs().getInt(pref::Bfra);
}

} // namespace rw
