// What the files that wire the rig share.
#pragma once

#include "cockpit/gear_swich.hpp"
#include "cockpit/indicator.hpp"
#include "content/screens/driving_screen.hpp"
#include "vehicle/car/car_controle_script_android.hpp"

namespace rw::content {

/// One rig under construction. All else is reached through the two controllers and their parts.
struct Rig {
    Ref<Object> root; ///< It never moves. The cockpit's scripts are on it.
    Ref<CarControleScriptAndroid> car;
    Ref<GearSwich> cockpit;
    DrivingScreen screen;
    Ref<Object> sounds; ///< For sound sources that are heard alike in every view.
    bool startsSeated = false;
    /// Of the three mirrors, by MirrorSide.
    std::array<TexturePtr, 3> mirrorPictures;
    Ref<Object> rearViewpoint; ///< Below the car's BackMirror.

    /// Adds a part of the cockpit or of the car, and enters it in its place.
    template <std::derived_from<CockpitPart> Part>
    Part& add(Ref<Part> GearSwich::Parts::*place) const {
        return *(cockpit->parts.*place = root->add<Part>(*cockpit));
    }
    template <std::derived_from<CarPart> Part>
    Part& add(Ref<Part> CarControleScriptAndroid::Parts::*place) const {
        return *(car->parts.*place = car->object().add<Part>(*car));
    }
};

using CarParts = CarControleScriptAndroid::Parts;
using CockpitParts = GearSwich::Parts;

inline Indicator indicatorOf(const SwitchButton& button) {
    return {button.image, button.on, button.off};
}

// In the order in which they run.
void wireCar(const Rig& rig);
void wireCockpit(const Rig& rig);
void wireViews(Rig& rig);
void wireInstruments(const Rig& rig);
void wireMenus(const Rig& rig);
void wireReferee(const Rig& rig);
/// A template that builds one model below the car, with its wheels, lamps and sounds, and wires it into this rig.
TemplatePtr defineModel(std::shared_ptr<const Rig> rig, CarSlot slot);

} // namespace rw::content
