/*
 * Fastens or unfastens the belt on a press of its switch and keeps the cockpit's two belt flags,
 * the indicator, the warning and the figures in step. toggle decides whether the press counts; set
 * then writes the state and starts the timer that hides the figure again.
 */
#include "cockpit/seat_belt.hpp"

#include "engine/audio/audio_source.hpp"

namespace rw {
namespace {

constexpr std::string_view kHideFigures = "SafebeltOff";
constexpr float kFigureTime = 6; ///< s

} // namespace

void SeatBelt::toggle() {
    GearSwich& cockpit = this->cockpit();
    cockpit.click();
    if (cockpit.safebeltsw) {
        set(false);
        if (cockpit.keyswnum)
            SafeBeltSound->play();
    } else if (cockpit.PersonBtnOn || cockpit.beltchk) {
        set(true);
        silenceWarning();
        cockpit.hideSwitchHints();
        if (cockpit.audiovar == 0)
            onFirstFastened.raise();
    }
    cockpit.showExitButton(cockpit.lever() == Lever::P && !cockpit.safeswnum && cockpit.DoorChk);
}

void SeatBelt::set(bool fastened) {
    cockpit().safebeltsw = cockpit().safeswnum = fastened;
    indicator.show(fastened);
    hideFigures();
    (fastened ? fasteningFigure : unfasteningFigure)->show();
    // The pending call is dropped first, so a second press within 6 s gives the new figure its
    // full time, not the rest of the old one's.
    cancelCalls(kHideFigures);
    after(kFigureTime, kHideFigures, &SeatBelt::hideFigures);
}

void SeatBelt::hideFigures() {
    fasteningFigure->hide();
    unfasteningFigure->hide();
}

void SeatBelt::silenceWarning() {
    SafeBeltSound->stop();
}

} // namespace rw
