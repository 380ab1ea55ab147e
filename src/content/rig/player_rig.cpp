/*
 * Defines the template that builds a complete player rig, and optionally adds the loader for it.
 * buildRig creates the car, cockpit and screen, links them to each other, runs the wiring steps
 * and then defines one model template per car slot. Those templates share ownership of the Rig,
 * which thereby outlives buildRig.
 */
#include "content/rig/player_rig.hpp"

#include "content/rig/bike_template.hpp"
#include "vehicle/car/car_loading.hpp"

namespace rw::content {
namespace {

void buildRig(Object& root, const RigSettings& settings) {
    const auto rig = std::make_shared<Rig>();
    rig->root = root;
    rig->startsSeated = settings.startsSeated;
    // The car is the first script to start, so that all others find its model built.
    rig->car = root.addChild("Car").add<CarControleScriptAndroid>();
    rig->car->object().addChild("CarDistanceObj_Car"); // What the traffic measures its distances from.
    rig->cockpit = root.add<GearSwich>();
    // The two controllers refer to each other, and the wiring below relies on both links.
    rig->car->imt2 = rig->cockpit;
    rig->cockpit->imt = rig->car;
    rig->screen = addDrivingScreen(root);
    rig->sounds = root.addChild("Sounds");

    wireCar(*rig);
    wireCockpit(*rig);
    wireViews(*rig);
    wireInstruments(*rig);
    wireMenus(*rig);
    wireReferee(*rig);

    CarBuild& build = *rig->car->parts.build;
    // The index is the slot's number, and motorbikes get their own kind of template.
    for (int index = 0; index < kCarSlotCount; ++index)
        build.models[index] = isMotorbike(CarSlot(index)) ? defineBike(rig) : defineModel(rig, CarSlot(index));
    build.startPoints = settings.startPoints;
    rig->car->object().setTag(settings.tag);
    rig->cockpit->keyready = settings.keyReady;
    // Runs last, so that it finds everything wired and may override it.
    if (settings.extend)
        settings.extend(*rig);
}

} // namespace

TemplatePtr defineRig(Scene& scene, RigSettings settings) {
    return scene.defineTemplate(std::string(CarLoading::kResource),
                                [settings = std::move(settings)](Object& root) { buildRig(root, settings); });
}

void addPlayerRig(Scene& scene, RigSettings settings) {
    // The start pose is read here, before the settings are moved away.
    scene.addObject("CarLoading", settings.start.position, settings.start.rotation).add<CarLoading>();
    defineRig(scene, std::move(settings));
}

} // namespace rw::content
