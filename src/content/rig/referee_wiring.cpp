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
    cockpit.timertext = addLabel(*rig.screen.timerMount, "timertext", Placement::fill(), {},
                                 {.size = 30, .color = theme::kCaution, .weight = FontWeight::Bold});
    cockpit.timertext->plate = theme::kPanel;

    auto& referee = rig.add(&CockpitParts::referee);
    referee.panel = addPenaltyPanel(*rig.root, "PenaltyCanvas");
    referee.panel.ButtonCh1->onClick.subscribe(cockpit, &GearSwich::gamjumokwin);
    referee.panel.ButtonCh2->onClick.subscribe(cockpit, &GearSwich::playagainbtn);
    referee.panel.ButtonCh3->onClick.subscribe(cockpit, &GearSwich::homebtn);
    referee.passSound = addSound(*rig.sounds, Sound::Pass);
    referee.failSound = addSound(*rig.sounds, Sound::Fail);
    referee.passSound->ignoresListenerPause = referee.failSound->ignoresListenerPause = true;
    cockpit.PanelAnim = referee.panel.PanelAnim;
    rig.car->onFault.subscribe(cockpit, &GearSwich::gamjumwin);

    rig.add(&CockpitParts::announcer);
}

} // namespace rw::content
