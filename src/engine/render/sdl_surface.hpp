#pragma once

#include "engine/render/bitmap.hpp"

struct SDL_Surface;

namespace rw {

/// Copies a surface of any format and frees it. Null gives an empty bitmap.
Bitmap takeSurface(SDL_Surface* surface);

} // namespace rw
