/*
 * Restores the slider values for the current car, applies them to its wheels, handling and smoke,
 * and then listens for changes. The sliders are filled before anything subscribes, so restoring
 * them does not write the preferences again. Motorbikes are left out altogether.
 */
#include "cockpit/tyre_tuning.hpp"

#include "engine/physics/wheel.hpp"
#include "engine/render/particles.hpp"
#include "engine/ui/controls.hpp"
#include "vehicle/car/car_controle_script_android.hpp"

namespace rw {
namespace {

constexpr float kUntunedSmoke = 0.2f;
constexpr auto kAllWheels = float(DrivenWheels::All);

} // namespace

void TyreTuning::onStart() {
    if (isMotorbike(cockpit().SaveData2))
        return;
    restoreSliders();
    // Apart from reset, this is where the class gives the car its driven wheels; a later move of
    // the slider is only stored.
    car().TireWD = DrivenWheels(TireSliderWD->value());
    setHandling(TireSliderR1->value());
    setSmoke(TireSliderSM->value());
    // Cars that cannot be tuned stop here: they keep the grip and ride height they came with, and
    // their sliders are not listened to.
    if (!tunable())
        return;

    setGrip(TireSliderF1->value());
    setRideHeight(TireSliderHi->value());
    listen(*TireSliderF1, pref::TireF, &TyreTuning::setGrip);
    listen(*TireSliderR1, pref::Handle, &TyreTuning::setHandling);
    listen(*TireSliderHi, pref::TireHi, &TyreTuning::setRideHeight);
    listen(*TireSliderSM, pref::TireSM, &TyreTuning::setSmoke);
    // The car reads this one when the accelerator is next pressed.
    TireSliderWD->onChange.subscribe(
        *this, [this](float value) { prefs().setInt(pref::TireWD(cockpit().SaveData2), int(value)); });
}

/// A value that was never stored leaves its slider as it is.
void TyreTuning::restoreSliders() {
    // Comes before the check, so cars that cannot be tuned get all-wheel drive too. For the others
    // it is the default that a stored value replaces.
    TireSliderWD->setValue(kAllWheels);
    if (!tunable())
        return TireSliderSM->setValue(kUntunedSmoke);

    const CarSlot slot = cockpit().SaveData2;
    const auto restore = [](ui::Slider& slider, float stored) {
        if (stored != 0)
            slider.setValue(stored);
    };
    restore(*TireSliderF1, prefs().getFloat(pref::TireF(slot)));
    restore(*TireSliderR1, prefs().getFloat(pref::Handle(slot)));
    restore(*TireSliderWD, float(prefs().getInt(pref::TireWD(slot))));
    restore(*TireSliderHi, prefs().getFloat(pref::TireHi(slot)));
    restore(*TireSliderSM, prefs().getFloat(pref::TireSM(slot)));
}

void TyreTuning::listen(ui::Slider& slider, pref::SlotKey key, void (TyreTuning::*apply)(float)) {
    slider.onChange.subscribe(*this, [this, key, apply](float value) {
        (this->*apply)(value);
        // The key is built from the slot at the moment of the change, so the value goes to the car
        // in use then, not to the one at the time of subscribing.
        prefs().setFloat(key(cockpit().SaveData2), value);
    });
}

void TyreTuning::reset() {
    TireSliderWD->setValue(kAllWheels);
    // Set directly, because this slider's listener stores its value without applying it.
    car().TireWD = DrivenWheels::All;
    // Must come before setGrip: on a tunable car the move runs the listener, which applies and
    // stores 3 and would overwrite the 2.
    TireSliderF1->setValue(3);
    setGrip(2); // Until the slider moves or the scene starts again, the tyres are softer than it shows.
    TireSliderR1->setValue(100);
    TireSliderHi->setValue(0.1f);
    TireSliderSM->setValue(0);
}

void TyreTuning::setGrip(float stiffness) {
    for (Wheel* wheel : car().wheels())
        wheel->settings.sidewaysFriction.stiffness = stiffness;
}

void TyreTuning::setHandling(float speed) {
    car().speedFactorN = speed;
}

void TyreTuning::setRideHeight(float travel) {
    for (Wheel* wheel : car().wheels())
        wheel->settings.suspensionDistance = travel;
}

void TyreTuning::setSmoke(float opacity) {
    TireSmoke->settings.material->setColor("_TintColor", kWhite.withAlpha(opacity));
}

} // namespace rw
