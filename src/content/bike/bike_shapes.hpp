// Turns the pieces of assets/bike/patrol.json, which says what each kind means, into meshes.
#pragma once

#include "engine/core/data.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"

namespace rw::content {

/// `origin` is the pose, in the record's space, of the object that will carry the mesh.
Mesh buildBikeMesh(const Data& pieces, const Pose& origin);
/// One for each part of such a mesh.
std::vector<MaterialPtr> bikeMaterials(MaterialPtr paint);

} // namespace rw::content
