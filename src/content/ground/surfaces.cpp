/*
 * Builds the table of materials that Scenery hands to its renderers, one entry per Surface and
 * indexed by its value. The ground and facade textures are asked for by function, while colour is
 * left to the mesh's vertices.
 */
#include "content/ground/surfaces.hpp"

#include "content/ground/textures.hpp"

namespace rw::content {
namespace {

Material tiled(std::string name, TexturePtr texture, float tileSize, int decalLayer = 0) {
    // Texture coordinates in metres are scaled to repeats: a tile of 7 m gives 1/7, so 14 m shows
    // the texture twice.
    return {.name = std::move(name),
            .texture = std::move(texture),
            .textureScale = Vec2(1 / tileSize),
            .decalLayer = decalLayer};
}

Material facade(std::string name, Surface style, bool night) {
    Material material = tiled(std::move(name), facadeTexture(style), kFacadeTile);
    if (night) {
        material.emission = kWhite;
        material.emissionTexture = litWindowsTexture(style);
    }
    return material;
}

} // namespace

std::vector<MaterialPtr> makeSurfaceMaterials(bool night) {
    using namespace surface;
    // A new Surface needs an entry here, or its slot keeps an empty pointer.
    std::vector<MaterialPtr> materials(Count);
    materials[Plain] = makeMaterial({.name = "Plain"});
    materials[Gloss] = makeMaterial({.name = "Gloss", .smoothness = 0.7f});
    materials[Glow] = makeMaterial({.name = "Glow", .shading = Shading::Unlit});
    materials[Concrete] = makeMaterial(tiled("Concrete", concreteTexture(), 4));
    materials[Paving] = makeMaterial(tiled("Paving", pavingTexture(), 3.2f));
    materials[Grass] = makeMaterial(tiled("Grass", grassTexture(), 9));
    // Higher decal layers are drawn over lower ones in one plane: asphalt 1, coloured surfacing 2,
    // paint 3, stains and lettering 4.
    materials[Asphalt] = makeMaterial(tiled("Asphalt", asphaltTexture(), 7, 1));
    materials[Surfacing] = makeMaterial(tiled("Surfacing", asphaltTexture(), 7, 2));
    materials[Marking] = makeMaterial({.name = "Marking", .decalLayer = 3});
    // The texture takes the bar's share of a pitch: 0.14 / 1.2 is about 0.117 here, and 0.14 / 4.5
    // about 0.031 for the crossed kind.
    materials[Hatching] = makeMaterial({.name = "Hatching",
                                        .blend = Blend::Alpha,
                                        .texture = hatchTexture(kHatchWidth / kHatchPitch, false),
                                        .decalLayer = 3});
    materials[CrossHatching] = makeMaterial({.name = "CrossHatching",
                                             .blend = Blend::Alpha,
                                             .texture = hatchTexture(kHatchWidth / kCrossHatchPitch, true),
                                             .decalLayer = 3});
    materials[Stain] = makeMaterial({.name = "Stain", .blend = Blend::Alpha, .decalLayer = 4});
    // Has no texture yet; Scenery::finish() passes it to its Lettering once the texts are written.
    materials[Lettering] = makeMaterial({.name = "Lettering", .blend = Blend::Alpha, .decalLayer = 4});
    materials[Windows] = makeMaterial(facade("Windows", Windows, night));
    materials[RibbonWindows] = makeMaterial(facade("RibbonWindows", RibbonWindows, night));
    materials[CurtainWall] = makeMaterial(facade("CurtainWall", CurtainWall, night));
    materials[ShopFront] = makeMaterial(facade("ShopFront", ShopFront, night));
    return materials;
}

} // namespace rw::content
