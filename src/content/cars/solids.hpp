// Small shapes as faces: what is bolted on to a body or put inside it.
#pragma once

#include "content/cars/faces.hpp"

namespace rw::content::cars {

/// Joins a grid of corners, given row by row, leaving out what has no area.
void addGrid(Faces& faces, std::span<const Corner> grid, std::size_t columns, const Look& look);

/// A box with rounded edges.
struct Pad {
    Vec3 centre;
    Vec3 size;
    float radius = 0.02f; ///< m; 0 for a plain box
    Vec3 angles;          ///< Degrees
    float taper = 1;      ///< The top's width as a share of the bottom's.
};
void addPad(Faces& faces, const Pad& pad, const Look& look);

/// An outline of a view, drawn out between two depths along the view's `out`.
void addPrism(Faces& faces, const View& view, const Outline& outline, Vec2 depths, const Look& look);

/// A profile of (distance along the z axis, radius), turned about that axis. What is seen lies to the left of the
/// profile's direction; a point given twice is a sharp edge.
void addLathe(Faces& faces, const Mat4& frame, const Outline& profile, int sides, const Look& look);

void addTube(Faces& faces, const std::vector<Vec3>& path, float radius, int sides, const Look& look);

/// A rectangle that carries a whole texture, upright for someone who looks along the pose's z axis.
void addPicture(Faces& faces, const Pose& pose, Vec2 size, const Look& look, float cornerRadius = 0);

} // namespace rw::content::cars
