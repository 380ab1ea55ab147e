/*
 * Turns a car slot into a template that builds the model and wires it into a rig that already
 * exists. buildModel gathers the slot's setup, dimensions and freshly built model in a Fitting,
 * then passes it through the fit functions, which add components to the model's root and store
 * references in the parts of the car and cockpit. Those parts come from the rig's own wiring,
 * which therefore has to be complete before a template is instantiated. The steps also depend on
 * each other: later ones use the visible wheels, the spoiler mount and the buttons that earlier
 * ones made.
 */
#include "cockpit/camera_views.hpp"
#include "cockpit/gear_lever.hpp"
#include "cockpit/headlights.hpp"
#include "cockpit/ignition.hpp"
#include "cockpit/speed_display.hpp"
#include "cockpit/tire_chk_g70.hpp"
#include "cockpit/wipers.hpp"
#include "content/rig/driver_wiring.hpp"
#include "content/rig/engine_sound_rig.hpp"
#include "content/rig/fittings.hpp"
#include "content/rig/paint_wiring.hpp"
#include "content/rig/parts_wiring.hpp"
#include "content/rig/rig.hpp"
#include "content/rig/running_gear.hpp"
#include "content/rig/tyre_effects.hpp"
#include "content/rig/wiper_model.hpp"
#include "content/sounds/sounds.hpp"
#include "vehicle/car/car_build.hpp"
#include "vehicle/car/car_lights.hpp"
#include "vehicle/car/exhaust_flames.hpp"
#include "vehicle/car/pedals.hpp"
#include "vehicle/car/simple_engine_sound.hpp"
#include "vehicle/car/steering_wheel.hpp"
#include "vehicle/car/visible_wheels.hpp"

namespace rw::content {
namespace {

/// One model on its way into a rig.
struct Fitting {
    // The references are borrowed: a Fitting lives only as long as the call to buildModel, and no
    // callback may keep one.
    const Rig& rig;
    Object& root;
    CarSlot slot;
    const CarSetup& setup;
    const CarDimensions& dimensions;
    CarModel model;
    Ref<Object> spoilerMount{}; ///< If it has an air brake.
};

void fitWheels(const Fitting& fit) {
    CarControleScriptAndroid& car = *fit.rig.car;
    // The order is front left, front right, rear left, rear right.
    const PerWheel<Ref<Wheel>> wheels = addWheels(fit.root, fit.slot);
    car.wheelFL = wheels[0];
    car.wheelFR = wheels[1];
    car.wheelRL = wheels[2];
    car.wheelRR = wheels[3];
    // Gets nothing but the rig, so it has to follow the assignment of the car's four wheels.
    addWheelSkidmarks(fit.rig);
    // The sign flips: ground at -0.3 in the model's coordinates gives a ride height of 0.3.
    car.rideHeight = -fit.dimensions.groundHeight;

    auto& visible = fit.rig.add(&CarParts::visibleWheels);
    visible.wheels = fit.model.wheels;
    visible.calipers = fit.model.calipers;
}

void fitLamps(const Fitting& fit) {
    const CarLamps& lamps = fit.model.lamps;
    auto& lights = fit.rig.add(&CarParts::lights);
    lights.daytime = lamps.daytime;
    lights.head = lamps.head;
    lights.tail = lamps.tail;
    lights.brake = lamps.brake;
    lights.reverse = lamps.reverse;
    for (std::size_t side = 0; side < lights.signals.size(); ++side) {
        lights.signals[side].front = lamps.frontSignal[side];
        lights.signals[side].rear = lamps.rearSignal[side];
        // The mounts are optional, and a model without them gets no glow. Otherwise each side
        // takes two that lie two entries apart: side 0 takes 0 and 2, side 1 takes 1 and 3.
        if (const auto& flares = fit.setup.mounts.flares)
            lights.signals[side].glow = addSignalGlow(fit.root, {(*flares)[side], (*flares)[side + 2]});
    }
    fit.rig.cockpit->parts.headlights->beams = addHeadlightBeams(fit.root, fit.dimensions);
}

void fitEffects(const Fitting& fit) {
    Wipers& wipers = *fit.rig.cockpit->parts.wipers;
    // A wiper count of zero does not mean a car without wipers: it gets the laser kind, and
    // wipers.arms is left alone.
    if (fit.setup.wipers.count > 0)
        wipers.arms = addWiperArms(fit.root, fit.slot);
    else
        wipers.lasers = addLaserWipers(fit.root, fit.slot);

    // Either effect is enough for the whole set, so a car that only backfires gets the nitro
    // flames too, and the flames script finds all its fields filled.
    if (fit.setup.backfires || fit.setup.nitroFlame != NitroFlame::Never) {
        auto& flames = fit.rig.add(&CarParts::flames);
        flames.nitroFlame = addFlames(fit.root, fit.dimensions, Flame::Nitro);
        flames.backfireFlame = addFlames(fit.root, fit.dimensions, Flame::Backfire);
        flames.BackfireSound = addSound(fit.root, Sound::Backfire);
    }
    // The mount is dereferenced here. buildModel sets it under this same condition, so the two
    // checks must stay alike.
    if (fit.setup.airBrake)
        fit.rig.car->parts.pedals->spoiler = addAirBrake(*fit.spoilerMount, *fit.setup.airBrake);
}

void fitEngine(const Fitting& fit) {
    Ignition& ignition = *fit.rig.cockpit->parts.ignition;
    ignition.startSound = fit.root.add<AudioSource>(engineStartClip(fit.slot));
    const PedalControls& pedals = fit.rig.screen.pedals;
    ignition.runningSound =
        addRunningSound(fit.root, *fit.rig.car, fit.slot, {pedals.accelerator.button, pedals.slideAccelerator.slider});
    // The spoiler mount is null on models without an air brake.
    addTurbineSound(*fit.rig.car, fit.slot, fit.spoilerMount);
    // Only electric cars get a stop sound and a key with separate on and off pictures, which
    // begins in the off state.
    if (isElectric(fit.slot)) {
        ignition.stopSound = fit.root.add<AudioSource>(engineStopClip(fit.slot));
        ignition.key.on = fit.rig.screen.switches.electricOn;
        ignition.key.off = fit.rig.screen.switches.electricOff;
        ignition.key.show(false);
    }
    if (fit.setup.simpleEngineSound) {
        auto& loop = fit.root.add<AudioSource>(engineLoopClip(fit.slot));
        // The loop starts with the object but muted, so it runs silently until something unmutes
        // it.
        loop.loop = loop.playOnEnable = loop.mute = true;
        auto& sound = fit.rig.add(&CarParts::engineSound);
        sound.EngAudioAcces = loop;
        sound.gearRatio = {33, 62, 95, 135, 230};
    }
}

void fitCabin(const Fitting& fit) {
    const Rig& rig = fit.rig;
    const CarModel& model = fit.model;
    rig.screen.steering.wheel->sprite = steeringWheelPicture(fit.slot);
    rig.car->imt3->link(*model.steeringWheel);
    rig.cockpit->parts.views->inCarOnly.push_back(model.cockpit);

    auto& speed = model.speedDisplay->add<Text3D>();
    // The text starts from the cockpit's current speed value, so that the display is not blank
    // before its first update.
    speed.text = std::to_string(rig.cockpit->SpeedCom);
    speed.height = 0.045f;
    SpeedDisplay& display = *rig.cockpit->parts.speedDisplay;
    display.dashboard = speed;
    display.speedNeedle = addDialNeedle(*model.speedDisplay, -1);
    display.powerNeedle = addDialNeedle(*model.speedDisplay, 1);
}

void fitRearViews(const Fitting& fit) {
    const Rig& rig = fit.rig;
    const CarModel& model = fit.model;
    if (fit.setup.reversingCamera)
        rig.cockpit->parts.lever->reversingView = addReversingView(fit.root, fit.dimensions, *rig.screen.hud);
    // From the mount itself an engine cover, a wing or a bus's back wall would fill the rear mirror.
    rig.rearViewpoint->setLocalPosition(kForward * (fit.dimensions.body.min.z - fit.setup.mounts.backMirror.z));

    // The order has to match rig.mirrorPictures: the rear mirror, then the two side mirrors. A
    // model may lack some, and those entries are skipped without shifting the others. The scale of
    // -1 with the offset of 1 turns a texture coordinate u into 1 - u, so 0.2 reads the picture at
    // 0.8 and the image is reversed left to right, as in a real mirror.
    const std::array mirrors{model.rearMirror, model.sideMirrors[0], model.sideMirrors[1]};
    for (std::size_t i = 0; i < mirrors.size(); ++i)
        if (mirrors[i])
            mirrors[i]->ownMaterial() = {.shading = Shading::Unlit,
                                         .texture = rig.mirrorPictures[i],
                                         .textureScale = {-1, 1},
                                         .textureOffset = {1, 0}};
}

void addModelButtons(const Fitting& fit) {
    if (!isTunable(fit.slot))
        return;
    const SwitchButton tyres = addSwitch(*fit.rig.screen.carMenu, "TireChk", sized(kSwitchSize), "tyre");
    // wireTuning put the opener on the rig's root, so the menus must have been wired before a
    // tunable model is built.
    TireChkG70& opener = *fit.rig.root->get<TireChkG70>();
    opener.button = indicatorOf(tyres);
    tyres.button->onClick.subscribe(opener, &TireChkG70::TireChk);
}

void buildModel(const Rig& rig, Object& root, CarSlot slot) {
    Fitting fit{rig, root, slot, carSetup(slot), carDimensions(slot), buildCarModel(root, slot, CarDetail::Full)};
    if (fit.setup.airBrake)
        fit.spoilerMount = addSpoilerMount(fit.model);
    // The build part gets the materials themselves, picked by their index in each renderer.
    for (const MaterialSlot& panel : fit.model.paint)
        rig.car->parts.build->paint.push_back(panel.renderer->materials[panel.index]);
    // Has to run before fitParts, because this step adds the visible wheels part in which hover
    // gear enters its wheel folders.
    fitWheels(fit);
    fitLamps(fit);
    fitEffects(fit);
    fitEngine(fit);
    fitCabin(fit);
    fitRearViews(fit);
    fitParts(rig, fit.model, slot);
    addModelButtons(fit);
    fitDriver(rig, fit.model, slot);
    fitFuelTank(rig, slot);
    addDrivingPalette(rig.screen, rig.car->object(), root, slot);
    // Stays last: it hides and collects the buttons that are in the car menu at this moment. A
    // button added to the menu later would stay outside the fold.
    foldCarMenu(rig, fit.model, slot);
}

} // namespace

TemplatePtr defineModel(std::shared_ptr<const Rig> rig, CarSlot slot) {
    // Fetched before the rig is moved into the lambda, which leaves this pointer empty. The lambda
    // then shares ownership, so the rig outlives the function that set it up.
    Scene& scene = rig->root->scene();
    return scene.defineTemplate(format("Model{}", number(slot)),
                                [rig = std::move(rig), slot](Object& root) { buildModel(*rig, root, slot); });
}

} // namespace rw::content
