#pragma once

#include "content/ground/scenery.hpp"

namespace rw::content {

enum class Tree { Oak, Poplar, Pine, Cherry, Maple, Bush, FloweringBush };

/// Each kind comes in this many shapes and shades.
inline constexpr int kTreeVariants = 3;

const Prop& treeProp(Tree kind, int variant);
/// A tree as one of a distant wood: a crown of a few triangles that reaches down to the ground.
const Mesh& canopyMesh(Tree kind, int variant);

/// Picks a variant, a size and a turn.
void plantTree(Scenery& scenery, Tree kind, Vec3 position, float scale = 1);
/// Plants about one tree every `spacing` metres inside an outline, clear of what has been paved so far.
void plantGrove(Scenery& scenery, const Outline& area, const std::vector<Tree>& kinds, float spacing);

} // namespace rw::content
