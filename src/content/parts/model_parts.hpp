// Which movable parts each model has, and the buttons that work them. See docs/car_parts.md.
#pragma once

#include "content/cars/car_model.hpp"
#include "content/screens/driving_screen.hpp"
#include "vehicle/parts/part_toggle.hpp"

namespace rw::content {

enum class Feature {
    Doors,
    Windows,
    Sunroof,
    Targa,        ///< A roof panel that slides away.
    HardTop,      ///< It stows under the engine cover.
    SoftTop,      ///< It stows under the trunk's lid, and roll hoops rise.
    RoofForHoops, ///< It sinks, and roll hoops rise.
    LiftOffRoof,  ///< It is there or not.
    Trunk,
    EngineBay,
    Spoiler,
    BoostingSpoiler, ///< On the road it stands in for a nitro button.
    Neon,
    LightBar,
    Gun,
};

enum class Venue { Road, Showroom };

/// What one button works.
struct PartControl {
    Feature feature;
    /// The first shows its state on the button. Of two doors, it is the driver's.
    std::vector<Ref<PartToggle>> toggles;
};

/// Gives a full model the scripts, animators, sounds and accessories of its parts. In the order of the button row.
std::vector<PartControl> addModelParts(const CarModel& model, CarSlot slot, Venue venue);

/// A button named after the class of the first toggle. A control may have any number of them.
SwitchButton addPartButton(Object& parent, const PartControl& control, const Placement& placement,
                           bool labelled = false);

} // namespace rw::content
