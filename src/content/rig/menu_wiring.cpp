/*
 * Builds the rig's menus and connects their buttons to the cockpit, car and steering scripts.
 * Every step adds a script to the rig, hands it the widgets it has to show, hide or read, and
 * subscribes the clicks. wireMenus is the entry: it first moves the shared canvas out of the car's
 * interface, then lets the three others fill it. All this happens before a car model is built, and
 * model building later looks up the tyre panel's opener on the rig's root.
 */
#include "cockpit/interface_hiding.hpp"
#include "cockpit/pause_menu.hpp"
#include "cockpit/tire_chk_g70.hpp"
#include "cockpit/tyre_tuning.hpp"
#include "content/rig/rig.hpp"
#include "content/rig/tyre_effects.hpp"
#include "content/screens/front_end_kit.hpp"
#include "content/screens/menu_dialogs.hpp"
#include "content/screens/pause_menu.hpp"
#include "content/screens/tuning_panel.hpp"
#include "vehicle/car/steering_wheel.hpp"

namespace rw::content {
namespace {

/// Returns the objects that make up the menu.
std::vector<Ref<Object>> bind(GearSwich& cockpit, const PauseButtons& buttons, void (GearSwich::*resume)()) {
    // Resuming is the one action that differs between the seated menu and the one on foot, so the
    // caller passes it in. The other three buttons do the same in both.
    buttons.resume->onClick.subscribe(cockpit, resume);
    buttons.replay->onClick.subscribe(cockpit, &GearSwich::playagainbtn);
    buttons.home->onClick.subscribe(cockpit, &GearSwich::homebtn);
    buttons.quit->onClick.subscribe(cockpit, &GearSwich::escapebtn);
    return {buttons.back, buttons.resume->object(), buttons.replay->object(), buttons.home->object(),
            buttons.quit->object()};
}

void wirePauseMenus(const Rig& rig, Object& canvas) {
    GearSwich& cockpit = *rig.cockpit;
    rig.screen.pause->onClick.subscribe(cockpit, &GearSwich::pause);

    // The choice of steering goes to the steering script, that of pedals to the car itself.
    const PauseMenu layout = addPauseMenu(*rig.screen.panel);
    layout.wheel->onClick.subscribe(*rig.car->imt3, &SteeringWheel::WheelSelect);
    layout.tilt->onClick.subscribe(*rig.car->imt3, &SteeringWheel::TiltSelect);
    layout.touchPedals->onClick.subscribe(*rig.car, &CarControleScriptAndroid::TouchPedal);
    layout.slidePedals->onClick.subscribe(*rig.car, &CarControleScriptAndroid::SlidePedal);

    auto& script = rig.add(&CockpitParts::pauseMenu);
    // The seated menu is the five objects from bind plus the options block, which the short menu
    // on foot does not have.
    script.menu = bind(cockpit, layout.buttons, &GearSwich::continuebtn);
    script.menu.push_back(layout.options);
    script.carChoices = {layout.wheel->object(), layout.tilt->object(), layout.touchPedals->object(),
                         layout.slidePedals->object()};
    script.menuOnFoot = bind(cockpit, addShortPauseMenu(addBox(canvas, "Panel_Person")), &GearSwich::continuebtnPerson);
    script.CONTINUEButton = layout.buttons.resume->object();
    script.touchPedals = layout.touchPedals;
    script.slidePedals = layout.slidePedals;
    // The pause script and MainSetting share this one damage toggle.
    script.damage = layout.damage;

    auto& options = layout.options->add<MainSetting>();
    options.m_audio = layout.sound;
    options.m_Nitro = layout.nitro;
    options.m_Navi = layout.navigation;
    options.m_Damage = layout.damage;
    // The binding is given only the options script, so the four toggles have to be in its fields
    // by now.
    bindOptionToggles(options);
}

void wireTuning(const Rig& rig) {
    const TuningPanel layout = addTuningPanel(*rig.screen.panel);
    auto& tuning = rig.add(&CockpitParts::tuning);
    tuning.TireSliderF1 = layout.grip.slider;
    tuning.TireSliderR1 = layout.steering.slider;
    tuning.TireSliderWD = layout.drivenWheels.slider;
    tuning.TireSliderHi = layout.rideHeight.slider;
    tuning.TireSliderSM = layout.smoke.slider;
    tuning.TireSmoke = sceneTyreEffects(rig.root->scene());
    layout.reset->onClick.subscribe(*rig.cockpit, &GearSwich::G70TireSet);

    auto& opener = rig.root->add<TireChkG70>();
    opener.panel = {layout.back, layout.title, layout.close->object(), layout.reset->object()};
    // Each row joins the objects that open and close with the panel, but only a row with a value
    // text gets a readout. Without the check, a row that has just a slider would leave an empty
    // reference in the list.
    for (const TuningRow& row : {layout.grip, layout.steering, layout.rideHeight, layout.smoke, layout.drivenWheels}) {
        opener.panel.push_back(row.row);
        if (row.value)
            opener.readouts.push_back({row.slider, row.value});
    }
    layout.close->onClick.subscribe(opener, &TireChkG70::TireChkClose);
}

void wireHiding(const Rig& rig) {
    const DrivingScreen& screen = rig.screen;
    auto& hiding = rig.add(&CockpitParts::hiding);
    hiding.hideButton = indicatorOf(screen.hideInterface);
    hiding.fade = screen.fade;
    hiding.wheelFade = screen.steering.fade;
    hiding.fuelFade = screen.instruments.fuelFade;
    hiding.foldButton = indicatorOf(screen.fold);
    hiding.secondaryButtons = {screen.switches.secondary, screen.carMenu};
    screen.hideInterface.button->onClick.subscribe(*rig.cockpit, &GearSwich::hidenUi);
    screen.fold.button->onClick.subscribe(*rig.cockpit, &GearSwich::HiddenButtons);
}

} // namespace

void wireMenus(const Rig& rig) {
    // Outside the car's interface, the menus also serve the motorbike and the driver on foot.
    Object& canvas = *rig.screen.panel->parent();
    // Must come before the wiring below, which adds the menu on foot to this canvas. Keeping the
    // local pose leaves the layout as it was under the new parent.
    canvas.setParent(rig.root.get(), Object::Keep::LocalPose);
    wireTuning(rig);
    wirePauseMenus(rig, canvas);
    wireHiding(rig);
    addFade(canvas, "FadeOutGO", {{0, 0.5f}, {0.35f, 0}}).show();
}

} // namespace rw::content
