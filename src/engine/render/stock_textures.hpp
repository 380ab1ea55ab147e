// The pictures that the renderer itself needs.
#pragma once

#include "engine/render/texture.hpp"

namespace rw::stock {

/// Tiles. Red is the density of clouds, green the same without its fine detail; blue and alpha are ripples' slopes.
Bitmap noise();

// White, with the shape in alpha.
TexturePtr glow();
TexturePtr puff();
TexturePtr flare();
TexturePtr contactShadow();

} // namespace rw::stock
