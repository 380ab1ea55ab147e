#pragma once

#include "content/ground/scenery.hpp"

namespace rw::content {

/// Things that a car knocks about.
enum class Loose { Cone, Barrel, Crate, Ball, Skittle };

/// A body standing on the spot, with a draw of its own. Without a colour it has its kind's usual one.
Object& addLooseProp(Scenery& scenery, Loose kind, const Spot& spot, std::optional<Color> color = {});

} // namespace rw::content
