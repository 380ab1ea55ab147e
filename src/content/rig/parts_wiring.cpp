/*
 * Connects a built model's movable parts, nitro, hover gear and damage to buttons on the screen.
 * fitParts creates the parts, then the hover gear, and passes the car and the hover controller on
 * as a BoostTarget to all that can boost. A table gives the class names of a slot's menu, nitro
 * and hover buttons, and an empty name makes the step in question return early. Buttons used while
 * driving go straight onto the screen, the rest into the car menu, whose row foldCarMenu later
 * gathers behind a single button.
 */
#include "content/rig/parts_wiring.hpp"

#include "cockpit/camera_views.hpp"
#include "content/parts/damage_gear.hpp"
#include "content/parts/hover_gear.hpp"
#include "content/parts/model_parts.hpp"
#include "content/sounds/sounds.hpp"
#include "vehicle/car/visible_wheels.hpp"
#include "vehicle/hover/hover_toggle.hpp"
#include "vehicle/parts/car_menu.hpp"
#include "vehicle/parts/lighting_effects.hpp"
#include "vehicle/parts/nitro_button.hpp"

namespace rw::content {
namespace {

using enum CarSlot;

/// The classes of a model's buttons; empty where it has no such button.
struct ButtonClasses {
    CarSlot slot;
    std::string_view menu{}, nitro{}, hover{};
};

// Each row gives the slot, then the menu, nitro and hover names, and names left off at the end are
// empty. Monarch, for example, has nitro but neither a folding menu nor hover gear, and RazorOpen
// hovers without nitro.
constexpr ButtonClasses kClasses[] = {
    {Lumo, "UpBtn"},
    {Monarch, {}, "NitroChk"},
    {Pip, "UpBtn"},
    {Talon, "UpBtn"},
    {Vesper, "UpBtn"},
    {Aria, "UpBtn", "NitroChkLafe"},
    {Fenrir, "UpBtn", "NitroChkLykan", "LykanHover"},
    {Razor, "UpBtn", "NitroChkVeneno", "VenenoHover"},
    {RazorOpen, "UpBtn", {}, "VenenoHover"},
    {Meridian, "UpBtn_G70", "NitroChkG70", "G70Hover"},
    {Bruiser, "UpBtn_Camaro", "NitroChkCamaro"},
    {Zephyr, "UpBtn", "NitroChkMclaren", "MclarenHover"},
    {Ion, "UpBtn", "NitroChkSian", "SianHover"},
    {Apogee, "UpBtn", "NitroChkBolide", "BolideHover"},
    {Pulse, "UpBtn_Tesla", {}, "TeslaHover"},
    {Retrowave, "UpBtn", {}, "N74Hover"},
    {Maverick, "UpBtn_Mustang", {}, "MustangHover"},
};

ButtonClasses classesOf(CarSlot slot) {
    // A slot without a row gets one with three empty names, so callers need only test for an empty
    // name.
    const auto row = std::ranges::find(kClasses, slot, &ButtonClasses::slot);
    return row == std::end(kClasses) ? ButtonClasses{slot} : *row;
}

constexpr Key kNitroKey = Key::LeftShift, kHoverKey = Key::J, kFireKey = Key::LeftCtrl, kMenuKey = Key::O;
// Under the right thumb: where a clutch would be, and above the brake.
const Placement kNitroPlace = Placement::at(ui::kBottomRight, {-222, theme::kMargin}, {72, 72});
const Placement kHoverPlace = Placement::at(ui::kBottomRight, {-132, 168}, {68, 64});
// foldCarMenu recognises these two buttons by name, so the names are shared here with the code
// that creates them.
constexpr std::string_view kNeonColorButton = "NeonColorBtn", kFireButton = "GunBtn";

void bindKey(ui::Button& button, Key key) {
    button.shortcut = key;
    addKeyCap(button.object(), key);
}

// Shows an object and lights the button's picture from press to release. The object may be null,
// and then only the picture changes.
void showWhileHeld(const SwitchButton& button, Component& owner, Ref<Object> shown) {
    for (const auto& [event, held] : {std::pair(&button.button->onDown, true), {&button.button->onUp, false}})
        event->subscribe(owner, [shown, held = held, picture = indicatorOf(button)](const ui::Pointer&) {
            if (shown)
                shown->setActive(held);
            picture.show(held);
        });
}

// Returns the hover controller, or null for a model that does not hover. fitParts puts either one
// into the boost target.
Ref<Pelvo_HovercraftController> fitHover(const Rig& rig, const CarModel& model, CarSlot slot) {
    const std::string_view className = classesOf(slot).hover;
    if (className.empty())
        return {};
    const HoverKind& kind = hoverKind(className);
    auto& toggle = model.root->add<HoverToggle>(kind);
    // The last argument says whether the wheels fold. A kind without wheel states passes false,
    // and the loop below then adds no folders.
    toggle.imt2 = addHoverGear(rig.car->object(), model, slot, !kind.wheelStates.empty());
    toggle.calipers = model.calipers;
    toggle.groundShadow = model.root->child("ContactShadow");
    for (std::size_t corner = 0; corner < kind.wheelStates.size(); ++corner) {
        // The toggle and the visible wheels refer to the same folder. Corners count as in
        // model.wheels, so state 2 belongs to wheel 2.
        toggle.wheels.emplace_back(addWheelFolding(*model.wheels[corner], slot, corner, kind.wheelStates[corner]));
        rig.car->parts.visibleWheels->folders[corner] = toggle.wheels.back();
    }
    AudioSource& roar = addSound(*model.root, Sound::HoverThrust);
    toggle.onSwitched.subscribe(roar, [&roar](bool on) { on ? roar.play() : roar.stop(); });

    // A gift finds the button by this name.
    Object& holder = addBox(*rig.screen.hud, format("{}Btn", className), kHoverPlace);
    const SwitchButton button = addSwitch(holder, "HoverCar", sized(kHoverPlace.size), "hover", kHoverKey);
    toggle.pictures = {indicatorOf(button)};
    button.button->onClick.subscribe(toggle, &HoverToggle::HoverCar);
    rig.cockpit->hoverButton = holder;
    return toggle.imt2;
}

void fitNitro(const Rig& rig, const CarModel& model, CarSlot slot, const BoostTarget& target) {
    const std::string_view className = classesOf(slot).nitro;
    if (className.empty())
        return;
    const NitroKind& kind = nitroKind(className);
    // A child object of its own, because one kind of nitro works by hiding and showing this whole
    // object. On the model's root that would hide the car.
    auto& nitro = model.root->addChild("NitroButton").add<NitroButton>(kind);
    nitro.boosted = target;

    // The button's name and its events follow from the kind: a toggle reacts to clicks, a held one
    // to press and release, and the remaining kind shows its object for as long as the button is
    // down.
    const bool toggles = kind.action == NitroKind::Action::Toggle;
    const SwitchButton button =
        addSwitch(*rig.screen.hud, toggles ? "NitroChk" : "NitroChkUp", kNitroPlace, "nitro", kNitroKey);
    nitro.picture = indicatorOf(button);
    if (toggles) {
        button.button->onClick.subscribe(nitro, &NitroButton::NitroChk);
    } else if (kind.action == NitroKind::Action::Hold) {
        button.button->onDown.subscribe(nitro, &NitroButton::NitroChkUp);
        button.button->onUp.subscribe(nitro, &NitroButton::NitroChkDown);
    } else {
        nitro.object().hide();
        showWhileHeld(button, nitro, nitro.object());
    }
}

// The trigger stays hidden until the gun is out: it is hidden here and then listed among the
// objects that the gun shows while open.
void addTrigger(const Rig& rig, PartToggle& gun) {
    const SwitchButton fire = addSwitch(*rig.screen.carMenu, std::string(kFireButton), sized(kSwitchSize), "crosshair",
                                        kFireKey, theme::kDanger);
    fire.button->object().hide();
    gun.shownWhileOpen.emplace_back(fire.button->object());
    // The first object in shownUntilShut is taken to be the gun, so that list must not be empty.
    showWhileHeld(fire, gun, gun.shownUntilShut.front()->child("Fire"));
}

void wireNeon(const Rig& rig, Neon& neon) {
    neon.imt2 = rig.cockpit;
    rig.screen.switches.ignition.button->onClick.subscribe(neon, &Neon::Keyoff);
    // The first object that the neon shows while open has to carry the NeonColor script, since it
    // is dereferenced here.
    addIconButton(*rig.screen.carMenu, std::string(kNeonColorButton), sized(kSwitchSize), "sparkle")
        .onClick.subscribe(*neon.shownWhileOpen.front()->get<NeonColor>(), &NeonColor::next);
}

// Only the control's first toggle receives the boost target and the extra wiring, so a control
// must have at least one.
void fitControl(const Rig& rig, const PartControl& control, const BoostTarget& target) {
    PartToggle& toggle = *control.toggles.front();
    toggle.boosted = target;
    // This spoiler acts as the car's boost, so it takes the place and key of the nitro button
    // instead of a spot in the car menu.
    if (control.feature == Feature::BoostingSpoiler)
        return bindKey(*addPartButton(*rig.screen.hud, control, kNitroPlace).button, kNitroKey);
    addPartButton(*rig.screen.carMenu, control, sized(kSwitchSize));
    if (control.feature == Feature::Gun)
        addTrigger(rig, toggle);
    else if (control.feature == Feature::Neon)
        wireNeon(rig, static_cast<Neon&>(toggle));
    else if (control.feature == Feature::Doors && hasWalkingDriver(rig.car->SaveData))
        toggle.onSwitched.subscribe(*rig.cockpit, &GearSwich::DoorChkF);
}

void fitDamage(const Rig& rig, const CarModel& model, CarSlot slot) {
    VehicleDamage& damage = addVehicleDamage(rig.car->object(), model, slot);
    damage.DownCamera = rig.cockpit->parts.views->DownCamera;
    // The damage setting may change in the pause menu, so it is copied again on each resume. In
    // the function test the copy is skipped and the value stays as it is.
    rig.cockpit->onResume.subscribe(damage, [&damage, cockpit = rig.cockpit] {
        if (cockpit->SceneChk != Mode::FunctionTest)
            damage.DamageActive = cockpit->DamageActive;
    });
    // Without Shatt the damage script and its camera remain, but there is no repair button and no
    // airbag lamp.
    if (!damage.Shatt)
        return;

    // Above the switches, and above the arrows that point at them.
    ui::Button& repair = addButton(*rig.screen.hud, "Repair", Placement::at(ui::kBottom, {-254, 140}, {152, 52}),
                                   {.term = "part.repair", .icon = "wrench", .tone = Tone::Primary});
    addKeyCap(repair.object(), damage.repairKey);
    repair.onClick.subscribe(damage, &VehicleDamage::Repair);
    damage.repairOffer = repair.object();
    damage.repairOffer->hide();

    // Two layers keep two conditions apart: the view shows or hides the box, and the airbag shows
    // or hides the lamp inside it. On a single object, a change of view could light the lamp by
    // mistake.
    Object& inCar = addBox(*rig.screen.hud, "AirbagMount", Placement::at(ui::kBottom, {-144, 140}, {52, 52}));
    rig.cockpit->parts.views->inCarOnly.emplace_back(inCar);
    Object& lamp = addPanel(inCar, "UIAirbag", Placement::fill(), theme::kPanel, theme::kControlRadius);
    addIcon(lamp, "Icon", Placement::fill(8), "airbag", theme::kDanger);
    lamp.hide();
    damage.Shatt->UIAirbag = lamp;
}

} // namespace

void fitParts(const Rig& rig, const CarModel& model, CarSlot slot) {
    const std::vector<PartControl> controls = addModelParts(model, slot, Venue::Road);
    fitDamage(rig, model, slot);
    // The hover gear comes first because the target carries its controller to the nitro and to
    // every part control.
    const BoostTarget target{rig.car, fitHover(rig, model, slot)};
    fitNitro(rig, model, slot, target);
    for (const PartControl& control : controls)
        fitControl(rig, control, target);
}

void foldCarMenu(const Rig& rig, const CarModel& model, CarSlot slot) {
    const std::string_view className = classesOf(slot).menu;
    if (className.empty())
        return;
    auto& menu = model.root->add<CarMenu>(className);
    // The colour button goes into a field of its own. The fire button is hidden like the others
    // but entered nowhere, since the gun decides when it shows; listing it would let the menu
    // reveal it with the gun stowed.
    for (Object* button : rig.screen.carMenu->children()) {
        button->hide();
        if (button->name() == kNeonColorButton)
            menu.NeonColorBtn = button;
        else if (button->name() != kFireButton)
            menu.buttons.emplace_back(button);
    }
    menu.imt = model.root->getInTree<Neon>(Search::All);

    // Added after the loop so that it is neither hidden nor listed among its own buttons, then
    // moved to the front of the row.
    const SwitchButton opener = addSwitch(*rig.screen.carMenu, "UpBtn", sized(kSwitchSize), "car", kMenuKey);
    opener.button->object().setSiblingIndex(0);
    menu.picture = indicatorOf(opener);
    opener.button->onClick.subscribe(menu, &CarMenu::NitroChk);
}

} // namespace rw::content
