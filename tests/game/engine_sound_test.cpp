/*
 * Drives cars with different kinds of engine and checks what is heard, partly by measuring the
 * mixed output and partly by reading the gears, revs, volumes and pitches that the sound
 * components keep. The robot driver works the pedals and lever, and the sound has to follow from
 * what the car then does. A spoiler and a backfire flame are covered here too, as they move with
 * the same state.
 */
#include "vehicle/sound/engine_sound.hpp"

#include "car_game.hpp"
#include "content/rig/engine_sound_rig.hpp"
#include "vehicle/car/car_setup.hpp"
#include "vehicle/car/exhaust_flames.hpp"
#include "vehicle/sound/aeroplane_audio.hpp"
#include "vehicle/sound/electric_drivers.hpp"

namespace rw {
namespace {

using Foot = playtest::Motorist::Foot;

/// RMS, 0..1.
float loudness(CarGame& game) {
    // Dividing by 32768 brings a 16-bit sample into -1..1, so a steady 16384 would give 0.5. The
    // mix must not be empty, as the mean would then be 0 divided by 0.
    const std::vector<std::int16_t> mix = game.listen(0.3f);
    float energy = 0;
    for (const std::int16_t sample : mix)
        energy += std::pow(float(sample) / 32768, 2.0f);
    return std::sqrt(energy / float(mix.size()));
}

TEST(EngineSound, EveryKindOfCarIsHeardOnlyWhileItRuns) {
    for (const CarSlot slot : {CarSlot::Lumo, CarSlot::Talon, CarSlot::Ion, CarSlot::Pulse, CarSlot::Maverick}) {
        SCOPED_TRACE(number(slot));
        CarGame game(slot);
        game.run(1);
        // Exact silence is expected, so no other sound may be playing in the scene at this point.
        EXPECT_EQ(loudness(game), 0);
        game.getReady();
        game.run(4);
        EXPECT_GT(loudness(game), 0.015f);
        game.perform(game.robot->select(Lever::P));
        game.tap("keysw");
        // Gives the engine time to die away after the key is turned; the check that follows again
        // wants exact silence.
        game.run(2.5f);
        EXPECT_EQ(loudness(game), 0);
    }
}

TEST(EngineSound, RisesThroughItsGearsWithoutHuntingAndComesBackDown) {
    CarGame game(CarSlot::Maverick);
    game.getReady();
    const auto& engine = game.the<EngineSound>();
    game.robot->setFoot(Foot::Accelerator);
    int gear = 0;
    const float topSpeed = carSetup(CarSlot::Maverick).drive.carspeed;
    game.timeUntil([&] {
        // Between two looks the gear may stay or go up by one. A step of -1 would be hunting, and
        // 2 a gear left out.
        EXPECT_THAT(engine.currentGear - gear, testing::AnyOf(0, 1));
        gear = engine.currentGear;
        return game.speed() > topSpeed * 0.75f;
    });
    EXPECT_GE(gear, 4);
    // Above the threshold for changing down, so the gear just reached is not about to be lost
    // again.
    EXPECT_GT(engine.engineRPM, engine.gearDownRPM);

    game.perform(game.robot->stop());
    game.run(0.5f);
    EXPECT_FLOAT_EQ(engine.layers.Audio[0]->volume, 0.7f);
    game.drive(4, 20);
    EXPECT_EQ(engine.currentGear, 0);
}

TEST(EngineSound, RevsInNeutralAndFallsBack) {
    CarGame game(CarSlot::Maverick);
    game.getReady();
    game.perform(game.robot->select(Lever::N));
    const auto& engine = game.the<EngineSound>();
    game.robot->setFoot(Foot::Accelerator);
    game.run(0.5f);
    // Equality, where the other readings have a tolerance: the revs have to be resting at their
    // ceiling by now, not passing through.
    EXPECT_EQ(engine.engineRPM, 600);
    game.robot->setFoot(Foot::Off);
    game.run(1);
    // From 600 to about 300 in one second. At that rate another 1.1 s would lead below zero, so
    // the final value of 1 is the floor at which the fall has to stop.
    EXPECT_NEAR(engine.engineRPM, 300, 15);
    game.run(1.1f);
    EXPECT_EQ(engine.engineRPM, 1);
}

TEST(EngineSound, NeighbouringLayersCrossfade) {
    CarGame game(CarSlot::Maverick);
    EngineLayers& layers = game.the<EngineSound>().layers;
    // Called directly with a fixed value, with no frame run afterwards that could mix the layers
    // anew. At 61 the first layer has just faded out, slightly past zero, the second is at half
    // volume and the third has not come in.
    layers.mix(61);
    EXPECT_NEAR(layers.Audio[0]->volume, -0.026f, 0.001f);
    EXPECT_FLOAT_EQ(layers.Audio[1]->volume, 0.5f);
    EXPECT_FLOAT_EQ(layers.Audio[1]->pitch, 0.94f);
    EXPECT_EQ(layers.Audio[2]->volume, 0);
}

TEST(EngineSound, AGearChangeBackfiresOnlyUnderNitro) {
    for (const bool nitro : {false, true}) {
        CarGame game(CarSlot::Maverick);
        game.getReady();
        game.car().NitroChk = nitro;
        game.robot->setFoot(Foot::Accelerator);
        // Stops at the first change up, from gear 0 to 1. The flame is looked at without another
        // frame, while the change is still fresh.
        game.timeUntil([&] { return game.the<EngineSound>().currentGear == 1; });
        EXPECT_EQ(game.car().parts.flames->backfireFlame->active(), nitro);
    }
}

TEST(EngineSound, AnElectricMotorFollowsTheCarByTouchOrKey) {
    for (const bool byKey : {false, true}) {
        CarGame game(CarSlot::Pulse);
        game.getReady();
        const auto& motor = game.the<ElectricMotorSound>();
        // The motor sound has to respond to the accelerator however it is pressed, so the same
        // drive is done once by touch and once by key.
        byKey ? game.key(Key::A, true) : game.robot->setFoot(Foot::Accelerator);
        game.run(6);
        EXPECT_GT(game.speed(), 30);
        EXPECT_GT(motor.currentSpeed, game.speed());
        // The key has to come up before the stop, or it would go on asking for drive against the
        // brake.
        game.key(Key::A, false);
        game.perform(game.robot->stop());
        game.run(5);
        EXPECT_LT(motor.currentSpeed, 1);
    }
}

TEST(EngineSound, TheIonSpoolsUpAndItsSpoilerRisesWithSpeedAndBrakes) {
    CarGame game(CarSlot::Ion);
    game.getReady();
    const auto& turbine = game.the<AeroplaneAudio>();
    game.drive(20, 100);
    // The angle that belongs to a steady 100. Braking has to raise the spoiler well beyond it, to
    // over 18 within 0.3 s.
    EXPECT_NEAR(turbine.SianSpoiler->localEulerAngles().x, 10, 1.5f);
    game.robot->setFoot(Foot::Accelerator);
    game.run(2);
    EXPECT_GT(turbine.planeSpeed, 15);
    game.robot->setFoot(Foot::Brake);
    game.run(0.3f);
    EXPECT_GT(turbine.SianSpoiler->localEulerAngles().x, 18);
    game.perform(game.robot->stop());
    game.run(3);
    EXPECT_LT(turbine.SpoilerRot, 0.3f);
    // The turbine does not fall to 0 at rest: 5 is the value that it idles at.
    EXPECT_EQ(turbine.planeSpeed, 5);
}

TEST(EngineSound, TheTrafficTwinsFollowTheCarThatTheyAreGiven) {
    CarGame game(CarSlot::Lumo);
    CarControleScriptAndroid& car = game.car();
    game.scene().construct([&] {
        // Both sounds are attached to the player's car, which shows that they follow the car
        // handed to them and need no traffic around it.
        content::addTrafficEngineSound(car.object(), {.wheels = {car.wheelFL, car.wheelFR}});
        content::addTrafficMotorSound(car);
    });
    game.getReady();
    game.drive(15, 70);
    // Gears count from 0, so this is the third or higher.
    EXPECT_GE(game.the<EngineSoundAI>().currentGear, 2);
    EXPECT_GT(game.the<ElectricMotorSound>().currentSpeed, 60);
}

} // namespace
} // namespace rw
