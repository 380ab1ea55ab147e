#pragma once

#include "common/car_slot.hpp"
#include "content/ui/widgets.hpp"

namespace rw {
class DemoManager;
}

namespace rw::content {

/// What the showroom's effects need of the selection view.
struct GarageScreen {
    Ref<ui::Group> controls; ///< Every button.
    Ref<Object> browsing;    ///< The buttons that change, paint or confirm the car.
    Ref<ui::Button> explode, lights;
    Ref<ui::Text> lightState;
    std::vector<Ref<Object>> uncovered; ///< What the labels of the parts must leave in sight.
};

/// The selection view: arrows, palette, locks and OK, wired to the showroom.
GarageScreen addGarageScreen(Object& canvas, DemoManager& showroom);

/// The name and class of whichever car is on the turntable, aligned to one side.
void addCarCaption(Object& parent, DemoManager& showroom, Vec2 corner, Vec2 offset);
std::string carNameTerm(CarSlot slot);

} // namespace rw::content
