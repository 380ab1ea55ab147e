/*
 * Wires the scoring of a test: the timer plate, the penalty and verdict sounds, the penalty panel
 * and the announcer. The car reports a fault to the cockpit, and the panel's three buttons call
 * back into the cockpit too.
 */
#include "cockpit/announcer.hpp"
#include "cockpit/referee.hpp"
#include "content/rig/rig.hpp"
#include "content/screens/penalty_panel.hpp"
#include "content/sounds/sounds.hpp"

namespace rw::content {

void wireReferee(const Rig& rig) {
    GearSwich& cockpit = *rig.cockpit;
    cockpit.gamjum = addSound(*rig.sounds, Sound::Penalty);
    cockpit.silkyuck = addSound(*rig.sounds, Sound::Fail);
    // The count reads seconds and hundredths, which "4:59" alone does not say.
    Object& plate =
        addPanel(*rig.screen.timerMount, "TimerPlate", Placement::fill(), theme::kPanel, theme::kControlRadius);
    // Hidden along with the caption and count that are added to it below.
    plate.hide();
    cockpit.timerPlate = plate;
    cockpit.timerCaption = addLabel(plate, "TimerCaption", {{0, 1}, {1, 1}, ui::kTop, {0, -4}, {-12, 15}},
                                    "drive.seconds_left", {.size = 13, .color = theme::kMutedText})
                               .object();
    // The count fills the plate below the caption. On a plate 60 high it reaches from 2 to 40, and
    // the caption from 41 to 56.
    cockpit.timertext = addLabel(plate, "timertext", {{0, 0}, {1, 1}, ui::kBottom, {0, 2}, {-12, -22}}, {},
                                 {.size = 28, .color = theme::kCaution, .weight = FontWeight::Bold});

    auto& referee = rig.add(&CockpitParts::referee);
    referee.panel = addPenaltyPanel(*rig.root, "PenaltyCanvas");
    referee.panel.ButtonCh1->onClick.subscribe(cockpit, &GearSwich::gamjumokwin);
    referee.panel.ButtonCh2->onClick.subscribe(cockpit, &GearSwich::playagainbtn);
    referee.panel.ButtonCh3->onClick.subscribe(cockpit, &GearSwich::homebtn);
    referee.passSound = addSound(*rig.sounds, Sound::Pass);
    referee.failSound = addSound(*rig.sounds, Sound::Fail);
    // Exempt from the listener's pause, so a verdict can be heard while other sound is paused.
    referee.passSound->ignoresListenerPause = referee.failSound->ignoresListenerPause = true;
    cockpit.PanelAnim = referee.panel.PanelAnim;
    rig.car->onFault.subscribe(cockpit, &GearSwich::gamjumwin);

    rig.add(&CockpitParts::announcer);
}

} // namespace rw::content
