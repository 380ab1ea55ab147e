#pragma once

#include <vector>

#include "vehicle/car/car_controle_script_android.hpp"

namespace rw {

namespace ui {
class Image;
}

class Animator;

/// Turns the presses and releases of the three pedals into the car's drive inputs. Accelerator and brake exclude
/// each other: pressing one releases the other.
class Pedals final : public CarPart {
public:
    using CarPart::CarPart;

    using Pictures = std::vector<Ref<ui::Image>>;
    Pictures acceleratorPictures, brakePictures, clutchPictures; ///< Tinted while their pedal is down.
    std::vector<Ref<Object>> touchPedals, slidePedals;
    Ref<Object> SliderTBack2; ///< Covers the gear stick while the clutch is up.
    Ref<Animator> spoiler;    ///< From a model that has an air brake.

    void pressAccelerator();
    void releaseAccelerator();
    void pressBrake();
    void releaseBrake();
    void pressClutch();
    void releaseClutch();
    /// Each frame: braking to a stop works the clutch of the truck and bus, so that they never stall.
    void declutchWhenStopping();

    void restoreStyle();
    void choose(PedalStyle style);

private:
    void openThrottle();
    void engageGear();
    void show(PedalStyle style);
    /// The engine runs and the parking brake is off.
    bool freeToMove() const;
    bool readyToLaunch() const;
    void raiseAirBrake();
    void lowerAirBrake();

    bool airBrakeUp_ = false;
};

} // namespace rw
