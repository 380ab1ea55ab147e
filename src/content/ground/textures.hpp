// The repeating textures of ground and walls. All are light and nearly colourless, to be tinted by the vertices.
#pragma once

#include "content/ground/surfaces.hpp"

namespace rw::content {

TexturePtr asphaltTexture();
TexturePtr concreteTexture();
TexturePtr pavingTexture();
TexturePtr grassTexture();
/// Bars along one diagonal of the tile, or both, through its corners, `width` of the tile wide; clear between them.
TexturePtr hatchTexture(float width, bool crossed);

/// A facade's texture holds this many bays and storeys, so that not every window is the same.
inline constexpr int kFacadeTile = 4;
/// `style` is one of the facade surfaces.
TexturePtr facadeTexture(Surface style);
TexturePtr litWindowsTexture(Surface style);

} // namespace rw::content
