/*
 * Connects the driving screen to the cockpit script and the parts that make it up. wireCockpit
 * sets the cockpit's own links, then goes through starting, gears, switches, hints and readouts. A
 * press on a switch calls a handler of GearSwich, while the matching part holds the indicator,
 * sounds or figures that belong to it. The rig must already have its car, cockpit, screen and
 * sounds, because they are used without a test.
 */
#include "cockpit/gear_lever.hpp"
#include "cockpit/headlights.hpp"
#include "cockpit/horn.hpp"
#include "cockpit/ignition.hpp"
#include "cockpit/opening_hints.hpp"
#include "cockpit/parking_brake.hpp"
#include "cockpit/seat_belt.hpp"
#include "cockpit/slide_pedals.hpp"
#include "cockpit/speed_display.hpp"
#include "cockpit/turn_signals.hpp"
#include "cockpit/wipers.hpp"
#include "content/rig/belt_figure.hpp"
#include "content/rig/rig.hpp"
#include "content/sounds/sounds.hpp"

namespace rw::content {
namespace {

/// Has the switch call its handler, and returns its picture.
Indicator bind(const Rig& rig, const SwitchButton& button, void (GearSwich::*handler)()) {
    // Subscribing and fetching the picture are done together, so a part's indicator belongs to the
    // very button that calls the handler.
    button.button->onClick.subscribe(*rig.cockpit, handler);
    return indicatorOf(button);
}

void wireStarting(const Rig& rig) {
    const CockpitSwitches& switches = rig.screen.switches;
    rig.add(&CockpitParts::ignition).key = bind(rig, switches.ignition, &GearSwich::keysw);

    auto& belt = rig.add(&CockpitParts::belt);
    belt.indicator = bind(rig, switches.belt, &GearSwich::safebeltswf);
    belt.SafeBeltSound = addSound(*rig.sounds, Sound::BeltChime);
    // There is one figure for each direction, because a figure's clip and colour are fixed when it
    // is made. Both start hidden on the HUD.
    belt.fasteningFigure = addBeltFigure(*rig.screen.hud, BeltMotion::Fastening);
    belt.unfasteningFigure = addBeltFigure(*rig.screen.hud, BeltMotion::Unfastening);

    auto& parkingBrake = rig.add(&CockpitParts::parkingBrake);
    parkingBrake.indicator = bind(rig, switches.parkingBrake, &GearSwich::sidegearsw);
    parkingBrake.ratchet = addSound(*rig.sounds, Sound::ParkingBrake);
}

void wireGears(const Rig& rig) {
    GearSwich& cockpit = *rig.cockpit;
    const GearControls& gears = rig.screen.gears;
    cockpit.slider = gears.lever;
    // The lever reports twice: while its value changes, and once more when it is let go.
    gears.lever->onChange.subscribe(cockpit, &GearSwich::updategear);
    gears.lever->onUp.subscribe(cockpit, &GearSwich::ValueChangeCheck2);
    // The cover is a child of the lever's own object. It has no picture, and is there to take
    // presses and pass them to GearMsg.
    Object& leverCover = addBox(gears.lever->object(), "GearMsg");
    // The clutch lock may already have a control, which getOrAdd then keeps. The new cover is a
    // plain box and may need one added.
    for (Object* cover : {&leverCover, gears.clutchLock.get()})
        cover->getOrAdd<ui::Control>().onDown.subscribe(cockpit, &GearSwich::GearMsg);
    // An empty rotation is the identity, so the manual gears stand upright whatever turn they had
    // before.
    gears.manual->setLocalRotation({});

    auto& lever = rig.add(&CockpitParts::lever);
    lever.letters = gears.letters;
    lever.selectedColor = theme::kGood;
    lever.idleColor = theme::kMutedText;
    lever.GearMessage = gears.lockHint;
    // The part is given the cover as well, beside the automatic and manual objects and the clutch
    // button.
    lever.BTN = leverCover;
    lever.AutoGearObj = gears.automatic;
    lever.StickGearObj = gears.manual;
    lever.CluchiObj = rig.screen.pedals.clutch.button->object();
    lever.ButtonGear = addSound(*rig.sounds, Sound::GearLever);
    lever.ButtonGearR = addSound(*rig.sounds, Sound::ReverseChime);

    // The cockpit's AccelSliderUP and BrakeSliderUP are subscribed to these same two sliders in
    // wirePedals.
    auto& slidePedals = rig.add(&CockpitParts::slidePedals);
    slidePedals.Accelslider = rig.screen.pedals.slideAccelerator.slider;
    slidePedals.Brakeslider = rig.screen.pedals.slideBrake.slider;
}

void wireSwitches(const Rig& rig) {
    const SteeringControls& steering = rig.screen.steering;
    auto& signals = rig.add(&CockpitParts::signals);
    // The order is left, right, hazards. The braces evaluate their entries in turn, so the
    // handlers are subscribed in that order too.
    signals.indicators = {bind(rig, steering.left, &GearSwich::allowlightSW),
                          bind(rig, steering.right, &GearSwich::allowlightSW2),
                          bind(rig, steering.hazards, &GearSwich::dangerSW)};
    // The tick is placed on the car, unlike the sounds on the rig's shared object. A blend of 0.5
    // makes it half positional, so it is partly heard from where the car is.
    signals.ArrowSound = addSound(rig.car->object(), Sound::IndicatorTick);
    signals.ArrowSound->spatialBlend = 0.5f;

    auto& horn = rig.add(&CockpitParts::horn);
    horn.BBangMiddle = addSound(*rig.sounds, Sound::HornMiddle);
    horn.BBangEnd = addSound(*rig.sounds, Sound::HornEnd);
    // The horn lasts as long as it is held, so it needs both down and up. A click, as `bind` uses,
    // would give it no end.
    steering.horn->onDown.subscribe(*rig.cockpit, &GearSwich::Bangenter);
    steering.horn->onUp.subscribe(*rig.cockpit, &GearSwich::BangEnd);

    const CockpitSwitches& switches = rig.screen.switches;
    // Low and high beam have a switch each but share one part.
    auto& headlights = rig.add(&CockpitParts::headlights);
    headlights.lowIndicator = bind(rig, switches.lights, &GearSwich::lightSW);
    headlights.highIndicator = bind(rig, switches.highBeam, &GearSwich::lightupSW);

    auto& wipers = rig.add(&CockpitParts::wipers);
    wipers.indicator = bind(rig, switches.wipers, &GearSwich::wiperSW);
    wipers.WiperSound = addSound(*rig.sounds, Sound::Wiper);
}

void wireHints(const Rig& rig) {
    const DrivingScreen& screen = rig.screen;
    // Both brake pedals come and go, so their arrow hangs on a place of its own.
    const Object& brake = screen.pedals.brake.button->object();
    // The place copies the pedal's placement below the same parent. It lies exactly over the
    // pedal, yet stays when the pedal is hidden.
    Object& brakePlace = addBox(*brake.parent(), "BrakePlace", brake.get<ui::Box>()->placement);
    // The pairs hold references, so the arrows go on the real controls. Both lever hints point at
    // the automatic gears, and so get two arrows on one object.
    const std::pair<Hint, Object&> targets[] = {
        {Hint::Belt, screen.switches.belt.button->object()},
        {Hint::Key, screen.switches.ignition.button->object()},
        {Hint::ParkingBrake, screen.switches.parkingBrake.button->object()},
        {Hint::Headlights, screen.switches.lights.button->object()},
        {Hint::HighBeam, screen.switches.highBeam.button->object()},
        {Hint::Wipers, screen.switches.wipers.button->object()},
        {Hint::LeverToD, *screen.gears.automatic},
        {Hint::LeverToP, *screen.gears.automatic},
        {Hint::Brake, brakePlace},
        {Hint::RightSignal, screen.steering.right.button->object()},
        {Hint::LeftSignal, screen.steering.left.button->object()},
        {Hint::Hazards, screen.steering.hazards.button->object()},
        {Hint::Clutch, screen.pedals.clutch.button->object()},
    };
    // The name ends in the number of the hint: the one with value 3 is called "pointer3". The map
    // is keyed by hint, so a hint listed twice would keep just the later arrow.
    for (const auto& [hint, control] : targets)
        rig.cockpit->pointers[hint] = addHintArrow(control, format("pointer{}", int(hint)));
    // The part is added last, when every arrow is in the cockpit's map.
    rig.add(&CockpitParts::openingHints);
}

void wireReadouts(const Rig& rig) {
    GearSwich& cockpit = *rig.cockpit;
    cockpit.helptext = rig.screen.instruction;
    // The label starts empty and fills its mount. The score is written to it below, so that it
    // shows the cockpit's present value from the start.
    cockpit.scoretext =
        addLabel(*rig.screen.scoreMount, "scoretext", Placement::fill(), {}, {.size = 30, .weight = FontWeight::Bold});
    cockpit.scoretext->plate = theme::kPanel;
    cockpit.scoretext->setText(std::to_string(cockpit.score));
    cockpit.ImgGas = rig.screen.instruments.fuelMount;
    rig.add(&CockpitParts::speedDisplay).speedtext = rig.screen.instruments.speed;
}

} // namespace

void wireCockpit(const Rig& rig) {
    GearSwich& cockpit = *rig.cockpit;
    cockpit.CarPack = rig.car->object();
    cockpit.CanvasCar = rig.screen.canvas;
    cockpit.PersonBtn = rig.screen.getOut->object();
    cockpit.exitLocked = rig.screen.getOutLocked;
    cockpit.exitReason = rig.screen.getOutReason;
    cockpit.Button1 = addSound(*rig.sounds, Sound::ButtonClick);
    // Without this the click would fall silent whenever the audio listener is paused.
    cockpit.Button1->ignoresListenerPause = true;

    wireStarting(rig);
    wireGears(rig);
    wireSwitches(rig);
    wireHints(rig);
    wireReadouts(rig);
}

} // namespace rw::content
