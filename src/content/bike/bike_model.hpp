// The police motorbike, as an object to look at.
#pragma once

#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/object.hpp"

namespace rw::content {

/// In the model's space, whose origin is on the road half way between the wheels.
namespace bike {
inline constexpr float kWheelRadius = 0.33f;
inline constexpr Vec3 kFrontHub{0, kWheelRadius, 0.78f}, kBackHub{0, kWheelRadius, -0.76f};
inline constexpr float kRake = 25;                    ///< Degrees that the fork leans back.
inline constexpr Vec3 kExhaust{0.19f, 0.35f, -1.04f}; ///< The right one's mouth.
inline constexpr Vec2 kFootprint{0.8f, 2.2f};
inline constexpr float kHeight = 1.37f; ///< To the top of the screen.
inline constexpr float kSeatHeight = 0.8f;
} // namespace bike

struct BikeModel {
    Ref<Object> root;     ///< "Bike". Its child "Body00" has the paint as its first material.
    Ref<Object> steering; ///< Turns about its own y axis, along which the front axle slides.
    Ref<Object> frontAxle, backAxle;
    Ref<Object> frontWheel, backWheel;           ///< They spin about x.
    Ref<Object> redLamps, blueLamps;             ///< The lit forms; hidden at first.
    std::vector<Ref<SpriteRenderer>> brakeGlows; ///< Clear at first.
};

BikeModel buildBikeModel(Object& parent, std::optional<Color> paint = {});
/// On its stand, with its lamps lit.
void addParkedBike(Object& parent);

} // namespace rw::content
