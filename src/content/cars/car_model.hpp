// The vehicles' bodies, as objects to look at. Nothing here drives, collides or follows a rule.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/car_slot.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/object.hpp"

namespace rw::content {

/// Front left, front right, rear left, rear right.
template <class T>
using PerWheel = std::array<T, 4>;
/// Left, right.
template <class T>
using PerSide = std::array<T, 2>;

/// The measures of a body, in the rig's own space. Cheap: no mesh is made for them.
struct CarDimensions {
    float groundHeight = 0; ///< m; the road's y with the car at rest, so below zero
    Bounds body;
    PerWheel<Vec3> hubs; ///< At rest.
    float wheelRadius = 0;
    float wheelWidth = 0;
    Vec3 driverHip;
    float doorFront = 0, doorRear = 0; ///< m; the z of the driver's door's edges
    bool doorHingedAtRear = false;
    std::vector<Vec3> exhausts;
};

const CarDimensions& carDimensions(CarSlot slot);

enum class CarDetail {
    Full,    ///< Separate panels, lamps and an interior: the player's car and the showroom.
    Traffic, ///< A few draws and levels of detail; wheels, brake lamps and signals still work.
    Parked,  ///< Shared materials and nothing that moves, ready for mergeStatic.
};

/// A panel whose object's origin lies on its hinge. Open, it has turned and slid this far from its closed pose.
struct CarPanel {
    enum class Kind { Door, Window, Trunk, Bonnet, Roof, Sunroof, Spoiler };
    enum class Side { Centre, Left, Right };

    Kind kind = Kind::Door;
    Side side = Side::Centre;
    Ref<Object> object;
    Vec3 openAngles;     ///< Degrees
    Vec3 openOffset;     ///< m
    Vec3 openScale{1};   ///< A roof folds up small as it stows.
    Vec3 closedPosition; ///< In its parent; closed, it is neither turned nor scaled.

    /// 0 is closed, 1 open.
    void pose(float openness) const;
};

/// One entry of a renderer's material list.
struct MaterialSlot {
    Ref<MeshRenderer> renderer;
    std::size_t index = 0;
};

/// The lit forms of the lamps, each laid over its unlit lens and hidden at first.
struct CarLamps {
    Ref<Object> daytime, head, tail, brake, reverse;
    /// Each has three children, inner to outer, that are its segments; they are shown, so that showing the parent
    /// lights them all.
    PerSide<Ref<Object>> frontSignal, rearSignal;
};

struct CarModel {
    Ref<Object> root;
    /// Origin on the hub, x along the axle, unrotated when straight: they can take a Wheel's pose as it is.
    PerWheel<Ref<Object>> wheels;
    PerWheel<Ref<Object>> calipers;
    std::vector<CarPanel> panels;
    CarLamps lamps;
    std::vector<MaterialSlot> paint; ///< All hold one material, this model's own, whose name begins with "Body".
    std::vector<MaterialSlot> glass;
    /// Seats and dashboard, as seen through the glass.
    Ref<Object> cabin;
    /// What only the driver's own view needs: instruments, trim, the inside of pillars and roof. Hidden at first.
    Ref<Object> cockpit;
    Ref<Object> steeringWheel; ///< Turns about its own z axis.
    Ref<Object> speedDisplay;  ///< Where a Text3D shows the speed to the driver.
    /// The faces of the mirrors, each with texture coordinates 0..1 and a material of its own.
    Ref<MeshRenderer> rearMirror;
    PerSide<Ref<MeshRenderer>> sideMirrors;
};

/// Builds a four-wheeled slot as a child of `parent`, in its own paint unless another is given.
CarModel buildCarModel(Object& parent, CarSlot slot, CarDetail detail, std::optional<Color> paint = {});

} // namespace rw::content
