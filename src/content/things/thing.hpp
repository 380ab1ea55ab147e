// Models that are described as data: shapes, moving parts, triggers and animations. docs/sights.md has the format.
#pragma once

#include "content/geometry/mesh_builder.hpp"
#include "engine/core/data.hpp"
#include "engine/scene/scene.hpp"

namespace rw::content {

/// Draws a list of shapes. The parts of `seen` are Surfaces; `solid` gets the shapes that are marked so.
void drawShapes(const Data& shapes, MeshBuilder& seen, MeshBuilder& solid);

/// Adds the object that a node describes, with all its parts.
Object& addThing(Object& parent, const Data& node);

} // namespace rw::content
