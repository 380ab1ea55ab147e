#include "cockpit/pause_menu.hpp"

#include "cockpit/driver_seat.hpp"
#include "common/scene_names.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/physics/body.hpp"
#include "engine/ui/controls.hpp"
#include "vehicle/car/car_controle_script_android.hpp"
#include "vehicle/damage/vehicle_damage.hpp"
#include "world/walking/cgui.hpp"
#include "world/walking/character.hpp"

namespace rw {
namespace {

void setActive(const std::vector<Ref<Object>>& objects, bool active) {
    for (const Ref<Object>& object : objects)
        object->setActive(active);
}

} // namespace

void PauseMenu::open() {
    cockpit().click();
    if (cockpit().panelShown())
        return;
    cockpit().onPause.raise();
    // Time cannot stop in an online race, which has a menu of its own.
    if (rigIdentity(object()).online)
        return;
    setActive(menu, true);
    setActive(carChoices, !isMotorbike(cockpit().SaveData2));
    showOptions();
    clock().timeScale = 0;
    audio().listenerPaused = true;
}

void PauseMenu::showOptions() {
    const bool slide = car().PedalChk == PedalStyle::Slide;
    (slide ? slidePedals : touchPedals)->setOn(true);
    damage->object().setActive(cockpit().SceneChk != Mode::FunctionTest && takesDamage(cockpit().SaveData2));
}

void PauseMenu::resume() {
    GearSwich& cockpit = this->cockpit();
    cockpit.readOptions();
    car().NitroActive = prefs().getInt(pref::NitroActive) == 1;
    cockpit.showNavigator(cockpit.NaviActive && cockpit.MultiChk);
    close();
    cockpit.onResume.raise();
}

void PauseMenu::back() {
    if (rigIdentity(object()).online)
        return;
    if (CONTINUEButton->activeSelf())
        resume();
    else
        open();
}

void PauseMenu::openOnFoot() {
    cockpit().click();
    if (cockpit().panelShown())
        return;
    setActive(menuOnFoot, true);
    audio().listenerPaused = true;
    walkerPaused(true);
}

void PauseMenu::onFrame() {
    // The driver may sit down behind the menu on foot, in this car or a taken one. The menu goes with them, and in this
    // car the pause that they asked for goes on.
    const Ref<Character>& driver = cockpit().parts.seat ? cockpit().parts.seat->driver : Ref<Character>();
    if (menuOnFoot.empty() || !menuOnFoot.front()->activeSelf() || !driver || driver->object().active())
        return;
    resumeOnFoot();
    if (!cockpit().onFoot)
        open();
}

void PauseMenu::resumeOnFoot() {
    close();
    walkerPaused(false);
}

void PauseMenu::walkerPaused(bool paused) {
    if (const Ref<Character>& driver = cockpit().parts.seat->driver)
        driver->gui->setPaused(paused);
}

void PauseMenu::close() {
    cockpit().click();
    for (const auto* objects : {&menu, &carChoices, &menuOnFoot})
        setActive(*objects, false);
    clock().timeScale = 1;
    audio().listenerPaused = false;
}

void PauseMenu::replay() {
    close();
    if (!rigIdentity(object()).online)
        return game().loadScene(scene().name());
    // The race goes on for the others.
    const GearSwich& cockpit = this->cockpit();
    const Object& vehicle = isMotorbike(cockpit.SaveData2) ? *cockpit.BikePack : *cockpit.CarPack;
    vehicle.getInTree<Body>()->placeAtRest(cockpit.startPose);
}

void PauseMenu::goHome() {
    if (rigIdentity(object()).online)
        return leaveRace();
    // From the function test's result panel, "home" is the test's own choice of stages.
    const bool toStages = cockpit().checkScene && !CONTINUEButton->activeSelf();
    close();
    game().loadScene(toStages ? scenes::FunctionTest : scenes::Menu);
}

void PauseMenu::quit() {
    cockpit().click();
    game().quit();
}

void PauseMenu::leaveRace() {
    close();
    prefs().setInt(pref::DisconnectChk, 1);
    cockpit().onLeaveRace.raise();
    game().loadScene(scenes::Lobby);
}

} // namespace rw
