#include "content/rig/engine_sound_rig.hpp"

#include "content/cars/car_model.hpp"
#include "content/sounds/sounds.hpp"
#include "engine/physics/wheel.hpp"
#include "engine/ui/controls.hpp"
#include "vehicle/car/car_controle_script_android.hpp"
#include "vehicle/car/car_setup.hpp"
#include "vehicle/sound/aeroplane_audio.hpp"
#include "vehicle/sound/electric_drivers.hpp"
#include "vehicle/sound/engine_sound.hpp"

namespace rw::content {
namespace {

/// The chase camera lies within the full volume of the player's car.
constexpr SoundEmitter kPlayerEngine{
    .volume = 0, .loop = true, .spatialBlend = 1, .minDistance = 10, .maxDistance = 160, .dopplerLevel = 0.6f};
constexpr SoundEmitter kTrafficEngine{
    .volume = 0, .loop = true, .spatialBlend = 1, .minDistance = 7, .maxDistance = 70, .dopplerLevel = 1};

AudioSource& addLoop(Object& object, AudioClipPtr clip, const SoundEmitter& settings) {
    auto& source = object.add<AudioSource>(std::move(clip));
    static_cast<SoundEmitter&>(source) = settings;
    return source;
}

/// Gears in equal steps, from a first that is left at a town pace to a last that is flat out at the top speed. A step
/// of about 1.4 drops the engine from gearUpRPM to well above gearDownRPM, so it never hunts.
std::vector<float> gearRatios(const GearedEngineSound& engine, float topSpeed, float wheelRadius) {
    constexpr float kFirstGearSpeed = 30; // speed units
    constexpr float kFlatOut = 770;       // sound units
    constexpr float kStep = 1.4f;
    const auto ratioFor = [&](float engineRPM, float speed) {
        const float wheelRpm = speed / kSpeedUnitsPerMps / (2 * kPi * wheelRadius) * 60;
        return engineRPM / (wheelRpm / GearedEngineSound::kWheelRpmPerUnit);
    };
    const float first = ratioFor(engine.gearUpRPM, kFirstGearSpeed);
    const float spread = first / ratioFor(kFlatOut, topSpeed);
    const int steps = std::max(1, int(std::lround(std::log(spread) / std::log(kStep))));
    std::vector<float> ratios;
    for (int gear = 0; gear <= steps; ++gear)
        ratios.push_back(first / std::pow(spread, float(gear) / float(steps)));
    return ratios;
}

void addLayers(GearedEngineSound& engine, CarSlot voice, const SoundEmitter& settings) {
    for (int layer = 0; layer < EngineLayers::kCount; ++layer)
        engine.layers.Audio[layer] = addLoop(engine.object(), engineLayerClip(voice, layer), settings);
}

void addElectricMotor(Object& parent, const SoundEmitter& settings) {
    Object& object = parent.addChild("ElectricMotor");
    const auto loop = [&](Sound sound) -> AudioSource& { return addLoop(object, soundClip(sound), settings); };
    object.add<ElectricMotorSound>().layers = {
        {loop(Sound::ElectricHum), {{0, 0.55f}, {40, 0.8f}, {140, 0.3f}}, {{0, 1}, {400, 3}}},
        {loop(Sound::ElectricMotor), {{0, 0}, {25, 0.55f}, {200, 1}}, {{0, 0.35f}, {400, 3.6f}}},
        {loop(Sound::Wind), {{20, 0}, {260, 1}}, {{0, 0.7f}, {400, 1.7f}}},
    };
}

/// `lead` is how far the motor sounds ahead of the car under power, in speed units.
template <class Simulator>
Simulator& addSimulator(Object& object, DrivenCar& car, const Ref<ui::Control>& accelerator, float lead) {
    auto& simulator = object.add<Simulator>(car);
    simulator.accelerationSpeed = lead;
    simulator.decelerationSpeed = lead / 10;
    if (accelerator) {
        accelerator->onDown.subscribe(simulator, &Simulator::onPointerDownRaceButton);
        accelerator->onUp.subscribe(simulator, &Simulator::onPointerUpRaceButton);
    }
    return simulator;
}

constexpr float kMotorLead = 45;

} // namespace

Ref<Object> addRunningSound(Object& parent, CarControleScriptAndroid& car, CarSlot slot,
                            const Accelerators& accelerators) {
    if (!isElectric(slot) && !hasLayeredEngine(slot))
        return {};
    Object& object = parent.addChild("EngineSound");
    object.hide();
    if (isElectric(slot)) {
        using Quendal::CarSimulatorSample;
        addElectricMotor(object, kPlayerEngine);
        auto& controller = object.add<Quendal::DemoController>();
        // The keyboard works both simulators, and two equal speeds are not passed on: so they differ a little.
        controller.carSimulator = addSimulator<CarSimulatorSample>(object, car, accelerators.touch, kMotorLead);
        controller.carSimulator2 = addSimulator<CarSimulatorSample>(object, car, accelerators.slide, kMotorLead - 5);
    } else {
        auto& engine = object.add<EngineSound>(car);
        addLayers(engine, slot, kPlayerEngine);
        engine.gearRatio = gearRatios(engine, carSetup(slot).drive.carspeed, carDimensions(slot).wheelRadius);
    }
    return object;
}

AeroplaneAudio& addTurbineSound(CarControleScriptAndroid& car, CarSlot slot, Ref<Object> spoiler) {
    auto& turbine = car.object().add<AeroplaneAudio>();
    turbine.m_EngineSound = soundClip(Sound::JetEngine);
    turbine.m_WindSound = soundClip(Sound::JetWind);
    // At road speeds planeSpeed stays below 60, so pitch and volume get their whole range within that.
    turbine.m_WindSpeedPitchFactor = 0.012f;
    turbine.m_WindMaxSpeedVolume = 14;
    turbine.m_AdvancedSetttings.windMasterVolume = 0.6f;
    turbine.setEnabled(slot == CarSlot::Ion);
    if (slot == CarSlot::Ion)
        turbine.SianSpoiler = std::move(spoiler);
    return turbine;
}

Object& addTrafficEngineSound(Object& car, const TrafficEngine& settings) {
    Object& object = car.addChild("EngineSound");
    auto& engine = object.add<EngineSoundAI>();
    addLayers(engine, settings.voice, kTrafficEngine);
    engine.Fly = settings.wheels;
    engine.gearRatio = gearRatios(engine, settings.topSpeed, settings.wheels.at(1)->settings.radius);
    return object;
}

Object& addTrafficMotorSound(DrivenCar& car, Ref<ui::Control> accelerator) {
    Object& object = car.object().addChild("EngineSound");
    addElectricMotor(object, kTrafficEngine);
    auto& simulator = addSimulator<Quendal::CarSimulatorSampleAI>(object, car, accelerator, kMotorLead);
    // Below zero it would wait for an accelerator, which a car that drives itself never presses.
    simulator.decelerationSpeed = 0;
    object.add<Quendal::DemoControllerAI>().carSimulatorAI = simulator;
    return object;
}

} // namespace rw::content
