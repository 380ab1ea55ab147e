/*
 * Shows three ways to film a test car: a boom that trails it and two roadside cameras with
 * different lenses. The roadside ones share one template, which builds a stand and a lens that
 * refer to each other, and hands back the stand so that each exhibit can set its limits.
 */
#include "content/rig/chase_view.hpp"
#include "content/scenes/practice/test_car.hpp"
#include "vehicle/cameras/follow_cameras.hpp"
#include "vehicle/cameras/roadside_camera.hpp"
#include "vehicle/extras/gauges.hpp"

namespace rw::content::exhibit {
namespace {

template <class Stand, class Lens>
RoadsideCamera& addRoadsideCamera(const Stage& stage, const TestCar& car) {
    // In the car's own axes this is 7 m to the left and 24 m ahead. The object belongs to the
    // stage, so the car drives past it instead of carrying it along.
    Object& object = stage.root.addChild("RoadsideCamera", car.object.toWorldPoint({-7, 0.8f, 24}));
    auto& lens = object.addChild("Lens").add<Lens>();
    // The chain is stand, lens, pivot, camera, so a turn of any of them also turns what hangs
    // below it.
    lens.pivot = lens.object().addChild("Pivot");
    lens.thisCam = addViewCamera(lens.pivot->addChild("Camera"));

    auto& stand = object.add<Stand>();
    stand.playerCar = car.script;
    stand.playerCarT = stand.target = car.object;
    // Stand and lens each need the other, so they are linked once both exist.
    stand.PlayerCamera = lens;
    lens.fixedCam = stand;
    return stand;
}

void addShadow(const Stage& stage, const TestCar& car) {
    Object& object = stage.root.addChild("Shadow");
    auto& patch = object.add<SpriteRenderer>();
    patch.color = kBlack.withAlpha(0.6f);
    patch.blend = Blend::Alpha;
    patch.size = {4.5f, 8};
    // The sprite keeps its object's own orientation instead of turning to the viewer, as a patch
    // on the ground must.
    patch.facesCamera = false;
    auto& shadow = object.add<CarShadow>();
    shadow.car = car.object;
    shadow.heightS = 0.04f;
}

} // namespace

void trailingCamera(const Stage& stage) {
    const TestCar car = addTestCar(stage, CarSlot::Talon, stage.grounds.start);
    addSkidmarks(car);
    addShadow(stage, car);
    Object& boom = stage.root.addChild("TrailingCamera", car.object.position(), car.object.rotation());
    boom.add<CarCamera>().cameraRotationSpeed = 2.5f;
    // The camera looks down by 12 degrees, which is a drop of 1.28 m over 6 m, so its line of
    // sight passes about 0.8 m above the boom's origin.
    addViewCamera(boom.addChild("Camera", {0, 2.1f, -6}, euler(12, 0, 0)));
}

void roadsideCamera(const Stage& stage) {
    const TestCar car = addTestCar(stage, CarSlot::Pulse, stage.grounds.start);
    addSkidmarks(car);
    addRoadsideCamera<Vantor_FixedCamera, Vantor_CameraT>(stage, car).maximumFOV = 45;
}

void longLens(const Stage& stage) {
    const TestCar car = addTestCar(stage, CarSlot::Ridgeway, stage.grounds.start);
    addSkidmarks(car);
    RoadsideCamera& camera = addRoadsideCamera<Vantor_FixedCameraAI, Vantor_CameraTAI>(stage, car);
    // A smaller field of view magnifies more, so the low minimum lets this lens fill the picture
    // with a car that is far off.
    camera.maxDistance = 80;
    camera.minimumFOV = 8;
    camera.maximumFOV = 30;
}

} // namespace rw::content::exhibit
