/*
 * Two plain drives, each with a test car, skid marks and a chase camera. The second adds a
 * steering wheel picture to the HUD and a component on the car that links it to the wheels.
 */
#include "content/scenes/practice/test_car.hpp"
#include "content/screens/driving_screen.hpp"
#include "vehicle/extras/direksiyon_android.hpp"

namespace rw::content::exhibit {

void testDrive(const Stage& stage) {
    const TestCar car = addTestCar(stage, kDefaultCar, stage.grounds.start);
    addSkidmarks(car);
    addChaseCamera(stage, car);
}

void touchWheel(const Stage& stage) {
    const TestCar car = addTestCar(stage, CarSlot::Pip, stage.grounds.start);
    addSkidmarks(car);
    addChaseCamera(stage, car);

    auto& picture = stage.hud.add<DireksiyonAndroid>();
    picture.direksiyonTexture = steeringWheelPicture(car.slot);
    picture.maksimumDonusAcisi = 240;
    auto& steering = car.object.add<PictureSteering>();
    steering.picture = picture;
    // Only wheels 0 and 1 are handed over, so the picture steers that pair and leaves the others
    // alone.
    steering.steered = {car.wheels[0], car.wheels[1]};
}

} // namespace rw::content::exhibit
