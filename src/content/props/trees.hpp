#pragma once

#include "content/ground/scenery.hpp"

namespace rw::content {

enum class Tree { Oak, Poplar, Pine, Cherry, Maple, Bush, FloweringBush };

/// How close a tree is seen from. A town has too many to afford the finest.
enum class TreeDetail { Close, Street, Background };

/// Each kind comes in this many shapes and shades.
inline constexpr int kTreeVariants = 3;

const Prop& treeProp(Tree kind, int variant, TreeDetail detail = TreeDetail::Close);
/// A tree as one of a distant wood: a crown of a few triangles that reaches down to the ground.
const Mesh& canopyMesh(Tree kind, int variant);

/// Picks a variant, a size and a turn.
void plantTree(Scenery& scenery, Tree kind, Vec3 position, float scale = 1, TreeDetail detail = TreeDetail::Close);
/// Plants about one tree every `spacing` metres inside an outline, clear of what has been paved so far.
void plantGrove(Scenery& scenery, const Outline& area, const std::vector<Tree>& kinds, float spacing);

} // namespace rw::content
