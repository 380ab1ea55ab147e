// The finished meshes of one body at one grain, shared by every model built from it.
#pragma once

#include "content/cars/car_draft.hpp"

namespace rw::content::cars {

/// A mesh and the coat of each of its parts.
struct CoatedMesh {
    MeshPtr mesh;
    std::vector<Coat> coats;
};

/// What one object of the model shows, about its own origin.
struct CarPiece {
    static constexpr int kLeft = -1, kBoth = 0, kRightSide = 1;

    CarPart part = CarPart::Shell;
    int side = kBoth;
    int segment = 0; ///< Of a turn signal, from the inside.
    Hinge hinge;     ///< For its own side; `at` is the piece's origin above the road.
    CoatedMesh look;
};

struct CarMeshes {
    std::vector<CarPiece> pieces; ///< In the order of CarPart, so a door comes before its window.
    std::array<CoatedMesh, 4> wheels, calipers;
    MeshPtr shadow, wheelShadow;
};

inline constexpr std::array<const char*, 4> kWheelCorners{"FL", "FR", "RL", "RR"};

/// The name that a piece has unless its record gives it a path.
std::string usualName(CarPart part, int side);
PartPath pathOf(const CarShape& shape, const std::string& usualName);
/// Above the road, in the order of kWheelCorners.
Vec3 hubPosition(const CarShape& shape, std::size_t corner);

const CarMeshes& carMeshes(const CarShape& shape, Grain grain);

} // namespace rw::content::cars
