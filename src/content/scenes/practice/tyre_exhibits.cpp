/*
 * Shows two ways of marking the road with tyres. In one, each rear wheel carries its own skidding
 * script, while in the other all four wheels record into a single shared mesh. Both start from
 * addTestCar and leave out addSkidmarks, since their own scripts draw the marks.
 */
#include "content/rig/tyre_effects.hpp"
#include "content/scenes/practice/test_car.hpp"
#include "content/sounds/sounds.hpp"
#include "vehicle/tyres/skidding_script1.hpp"
#include "vehicle/tyres/skidmarks.hpp"
#include "world/effects/destroy_timer_script.hpp"

namespace rw::content::exhibit {
namespace {

// Plays as soon as a copy is made and removes itself after 0.25, so whoever makes one has nothing
// to stop or clear up.
void buildScreech(Object& root) {
    AudioSource& sound = addSound(root, Sound::TyreSqueal);
    sound.playOnEnable = true;
    sound.spatialBlend = 1;
    sound.volume = 0.12f;
    root.add<DestroyTimerScript>().destroyAfter = 0.25f;
}

} // namespace

void burnout(const Stage& stage) {
    const TestCar car = addTestCar(stage, CarSlot::Bruiser, stage.grounds.skidPad);
    addChaseCamera(stage, car);
    car.drive.driveType = DriveType::RearWheelDrive;
    car.drive.maxTorque = 1500;

    const auto screech = std::make_shared<ObjectTemplate>(ObjectTemplate{"Screech", buildScreech});
    // Wheels 2 and 3 are the rear pair, the ones driven here.
    for (const Ref<Wheel>& wheel : {car.wheels[2], car.wheels[3]}) {
        // Slippery behind, so that the tail swings out.
        wheel->settings.sidewaysFriction.stiffness = 1;
        auto& script = wheel->object().add<SkiddingScript1>();
        script.skidAt = 0.25f;
        script.markWidth = 0.25f;
        script.skidSound = screech;
        script.skidMaterial = skidMaterial();
    }
}

void tyreTracks(const Stage& stage) {
    const TestCar car = addTestCar(stage, CarSlot::Meridian, stage.grounds.skidPad);
    addChaseCamera(stage, car);

    Object& tracks = stage.root.addChild("Tracks");
    tracks.add<MeshRenderer>(std::make_shared<Mesh>(), skidMaterial()).castsShadow = false;
    auto& marks = tracks.add<Skidmarks_Ori>();
    marks.markWidth = 0.45f;
    // One limit for all four wheels together, as they write to the same Skidmarks_Ori.
    marks.maxMarks = 2048;
    for (const Ref<Wheel>& wheel : car.wheels)
        wheel->object().add<TrackRecorder>().marks = marks;
}

} // namespace rw::content::exhibit
