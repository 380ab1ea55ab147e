/*
 * Sorts the visible mesh parts into opaque and laid-over surfaces and draws them with shader
 * variants fitted to their material, lamps and shadows. prepare() stores the quality and chooses
 * the lamps, then fills both lists through addParts() and surfaceOf(); draw() later sends one
 * surface to the device. variantOf() reads the shadow pass's state, so the shadows have to be
 * settled before prepare(). The lists point at placed meshes and materials and hold only while
 * those stay in place.
 */
#include "engine/render/gl/surface_pass.hpp"

#include <bit>
#include <unordered_set>

namespace rw::gl {
namespace {

/// Below this a reflection would not be seen, and the much cheaper matt shader is used.
constexpr float kLeastGloss = 0.3f;
// Without anisotropic filtering, finer mip levels keep textures sharp at grazing angles.
constexpr float kGroundMipBias = -1.5f;
constexpr float kWallMipBias = -0.5f;

std::uint32_t featuresOf(const Material& material) {
    std::uint32_t features = (material.texture ? kTexture : 0u) | (material.emissionTexture ? kEmissionMap : 0u);
    if (isBlended(material))
        features |= kBlend;
    else if (material.blend == Blend::Cutout)
        features |= kCutout;

    switch (material.shading) {
    case Shading::Lit:
        // Either value alone is enough: a smoothness of 0.31 takes the glossy shader even with no
        // metallic, while exactly 0.3 stays matt.
        return features | (material.smoothness > kLeastGloss || material.metallic > kLeastGloss ? kGloss : 0u);
    case Shading::Paint: return features | kGloss | kPaint;
    case Shading::Glass: return features | kGloss | kGlass;
    case Shading::Water: return features | kGloss | kWater;
    case Shading::Unlit: break;
    }
    return features | kUnlit;
}

/// The pattern of a water's long ripples is 48 m across, in world x and z.
const Mat4 kDefaultWavesBase{Vec4(0.021f, 0, 0, 0), Vec4(0), Vec4(0, 0.021f, 0, 0), Vec4(0, 0, 0, 1)};

bool isPolishedFloor(const Material& material) {
    return material.floorReflection > 0 && material.shading == Shading::Lit;
}

/// The ground lies behind all that stands on it, so it goes last, from its top layer down. The rest goes from near to
/// far in coarse steps, within which equal shaders stay together.
std::uint64_t opaqueOrderOf(const Surface& surface) {
    const int layer = std::clamp(surface.material->decalLayer, -100, 100);
    // Layer 2 gives stage 254 and layer 0 gives 256, so the marking is drawn first and hides the
    // ground beneath it from shading. The clamp keeps ground stages within 156 to 356, above the 0
    // of all else.
    const int stage = surface.isGround ? 256 - layer : 0;
    // Steps double in width: 3 m falls in step 1, 10 m in step 3 and 100 m in step 6. The cap
    // keeps the conversion to unsigned in range, and the step well below the stage's bits.
    const int step = std::bit_width(unsigned(std::min(surface.distance, 1e6f) / 2));
    return std::uint64_t(stage) << 40 | std::uint64_t(step) << 32 | surface.variant.key();
}

/// Transforms normals under any scale, without an inverse that a scale of zero would break.
Mat3 normalMatrixOf(const PlacedMesh& placed) {
    const Mat3 m(*placed.matrix);
    // Cross products of the columns give the inverse transpose times the determinant. A scale of
    // (2, 1, 1) yields (1, 2, 2), which points the same way as (0.5, 1, 1). A mirroring matrix has
    // a negative determinant, which would turn the normals inwards, so the sign is put back.
    return Mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1])) * (placed.isMirrored() ? -1.0f : 1.0f);
}

void setColorWave(const Program& program, const Material& material, Color bodyColor) {
    const Vec4 scale = material.getVector("_WaveScale", {0, 1, 0, 0});
    // An offset of 5 with a scale of (2, 3) gives a radius of 9. Without an offset the material
    // falls back to scale.x, so the radius is 0 and is sent as -1, like any other that is not
    // positive.
    const float radius = (material.getFloat("_WaveOffset", scale.x) - scale.x) * scale.y;
    program.set(Uniform::Wave, Vec4(Vec3(material.getVector("_StartPos")), radius > 0 ? radius : -1));
    program.set(Uniform::WaveColor, toVector(material.getColor("_TargetColor", bodyColor)));
}

/// Where a box may show in a view, 0..1 on both axes, as the corners of a flat box.
Bounds areaInView(const Bounds& box, const View& view) {
    Bounds area;
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the counter pick the corner: 5 is binary 101 and takes max.x, min.y
        // and max.z.
        const Vec3 point(corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                         corner & 4 ? box.max.z : box.min.z);
        const Vec4 clip = view.viewProjection * Vec4(point, 1);
        // A corner behind the eye may project anywhere.
        if (clip.w < 1e-3f)
            return {Vec3(0), Vec3(1, 1, 0)};
        // Dividing by w gives -1..1, which is then moved to 0..1: x = 1 with w = 4 becomes 0.625.
        area.include(Vec3(Vec2(clip) / clip.w * 0.5f + 0.5f, 0));
    }
    return {glm::clamp(area.min, Vec3(0), Vec3(1)), glm::clamp(area.max, Vec3(0), Vec3(1))};
}

} // namespace

void SurfacePass::prepare(const Scene& scene, const View& view, const Daylight& daylight, const Quality& quality,
                          bool hasFloorImage) {
    // These two and the lamps have to be set before addParts(), since surfaceOf() and variantOf()
    // read them for each surface.
    quality_ = quality;
    hasFloorImage_ = hasFloorImage;
    lamps_.choose(scene, view, daylight, quality.lamps);
    opaque_.clear();
    laidOver_.clear();
    for (const PlacedMesh& placed : meshes_.all())
        if (const MeshPtr* mesh = view.frustum.touches(placed.bounds) ? placed.meshFor(view) : nullptr)
            addParts(placed, *mesh, view);

    // Ties are broken by what never changes, or coplanar surfaces would swap from frame to frame.
    const auto identity = [](const Surface& s) { return std::pair(s.placed->renderer->order(), s.part.firstIndex); };
    std::ranges::sort(opaque_, {}, [&](const Surface& s) { return std::pair(s.order, identity(s)); });
    // Negating the distance puts the farthest first, as blending needs. Surfaces set to an
    // infinite distance lead, and among them the lower decal layer goes first.
    std::ranges::sort(laidOver_, {},
                      [&](const Surface& s) { return std::tuple(-s.distance, s.material->decalLayer, identity(s)); });
}

void SurfacePass::addParts(const PlacedMesh& placed, const MeshPtr& mesh, const View& view) {
    const GpuMesh& copy = device_.resources.mesh(mesh);
    const TexturePtr& target = view.camera->target;
    for (std::size_t p = 0; p < mesh->partCount(); ++p) {
        const Material& material = placed.materialOf(p);
        // Sampling a texture while drawing into it is undefined in OpenGL, so a screen does not
        // appear in its own picture.
        const bool showsOwnPicture = target && (material.texture == target || material.emissionTexture == target);
        if (mesh->part(p).indexCount == 0 || showsOwnPicture)
            continue;
        const Bounds bounds = placed.boundsOf(copy, p);
        // In a view with a floor height, the mirroring floor and whatever lies below it would
        // cover the image. With the floor at 0, a rug whose top is at 0.015 m goes too, while one
        // at 0.05 m stays.
        const bool isFloor =
            view.floorHeight && (isPolishedFloor(material) || bounds.max.y < *view.floorHeight + 0.02f);
        if (isFloor || !view.frustum.touches(bounds) || view.detailDistance(bounds) > material.drawDistance)
            continue;
        const Surface surface = surfaceOf(placed, mesh, p, material, bounds, view);
        (surface.isLaidOver ? laidOver_ : opaque_).push_back(surface);
    }
}

Surface SurfacePass::surfaceOf(const PlacedMesh& placed, const MeshPtr& mesh, std::size_t part,
                               const Material& material, const Bounds& bounds, const View& view) {
    const Vec3 size = bounds.size();
    // Ground is flat and wide: a slab of 20 by 0.5 by 10 m passes, as 0.5 * 12 = 6 is less than 20
    // and 20 + 10 is more than 4. A plate 1 m square fails the second test however thin it is.
    Surface surface{.placed = &placed,
                    .mesh = &device_.resources.mesh(mesh),
                    .material = &material,
                    .part = mesh->part(part),
                    .lamps = material.shading == Shading::Unlit ? 0 : lamps_.reaching(bounds),
                    .isGround = size.y * 12 < std::max(size.x, size.z) && size.x + size.z > 4,
                    .distance = distance(view.eye, bounds.centre()),
                    .across = view.pixelsAcross(bounds)};
    // The order matters: variantOf() reads the lamps set above, and opaqueOrderOf() reads the
    // variant's key.
    surface.variant = variantOf(surface, view);
    surface.order = opaqueOrderOf(surface);
    // Markings of one layer often overlap. Without depth of their own, the later simply covers the earlier.
    const bool isGroundDecal = surface.isGround && material.decalLayer > 0;
    surface.isLaidOver = isBlended(material) || (isGroundDecal && !material.texture);
    // Infinity sorts these to the front of the laid-over list, so that glass or smoke standing
    // above the ground blends over them and not the reverse.
    if (surface.isLaidOver && (isGroundDecal || material.shading == Shading::Water))
        surface.distance = kInfinity;
    return surface;
}

// Draws a single triangle for each material, so that shaders are compiled and textures bound
// before they are needed in earnest. It relies on the quality, lamps and floor flag that prepare()
// stored.
void SurfacePass::warmUp(const View& view) {
    std::optional<View> image;
    if (hasFloorImage_) {
        image = view;
        // variantOf() asks only whether a floor height is set, so any value serves here.
        image->floorHeight = view.eye.y;
    }
    std::unordered_set<const Material*> done;
    for (const PlacedMesh& placed : meshes_.all()) {
        const MeshPtr& mesh = placed.renderer->mesh;
        const auto drawOnce = [&](std::size_t part, const Material& material) {
            // The empty part is tested first, so that it does not mark the material as done and
            // keep a later part from drawing it.
            if (mesh->part(part).indexCount == 0 || !done.insert(&material).second)
                return;
            const Bounds bounds = placed.boundsOf(device_.resources.mesh(mesh), part);
            Surface surface = surfaceOf(placed, mesh, part, material, bounds, view);
            surface.part.indexCount = 3;
            draw(surface, view);
            // Polished floors are left out of what they mirror.
            if (image && surface.variant.features & kShadow && !isPolishedFloor(material)) {
                // Shadows are what a mirrored view drops from a variant, so a surface without them
                // would only repeat the draw above.
                surface.variant = variantOf(surface, *image);
                draw(surface, view);
            }
        };
        for (std::size_t p = 0; p < mesh->partCount(); ++p)
            drawOnce(p, placed.materialOf(p));
        // Spare materials belong to no part, so they borrow the first one's triangle.
        for (const MaterialPtr& spare : placed.renderer->spareMaterials)
            if (spare)
                drawOnce(0, *spare);
    }
}

// Variant::key() keeps the lamp count in five bits below the features, so quality_.lamps has to
// stay under 32 or two variants would share a key.
Variant SurfacePass::variantOf(const Surface& surface, const View& view) const {
    Variant variant{.features = featuresOf(*surface.material)};
    if (surface.placed->isSkinned(*surface.mesh))
        variant.features |= kSkin;
    // What a polished floor mirrors it smears, so that shadows in it would not be seen.
    if (!(variant.features & kUnlit) && shadows_.isOn() && !view.floorHeight)
        variant.features |=
            kShadow | (quality_.softShadows ? kSoftShadow : 0u) | (shadows_.hasFarMap() ? kFarShadow : 0u);
    if (hasFloorImage_ && isPolishedFloor(*surface.material))
        variant.features |= kGloss | kFloor;
    // One size, since every new variant stalls the frame that compiles it; the shader takes only the lamps that
    // reach.
    if (surface.lamps != 0)
        variant.lamps = quality_.lamps;
    return variant;
}

void SurfacePass::draw(const Surface& surface, const View& view) {
    // Has to come first, since uniforms are set on the program in use.
    const Program& program = device_.shaders.use(surface.variant);
    meshes_.place(program, *surface.placed);
    program.set(Uniform::NormalMatrix, normalMatrixOf(*surface.placed));
    setMaterial(program, surface);
    if (surface.lamps != 0) {
        const LampSet::Selection lamps = lamps_.select(surface.lamps);
        const int count = std::popcount(surface.lamps);
        // Each lamp is passed as three Vec4 starting at its place, so the selection has to be
        // tightly packed with the chosen lamps in front. A mask of binary 1011 has three lamps and
        // sends nine vectors.
        program.set(Uniform::Lamps, std::span(&lamps[0].place, std::size_t(3 * count)));
        program.set(Uniform::LampCount, count);
    }
    // Laid-over surfaces are tested against depth but do not write it, so they hide nothing drawn
    // after them. Blending is decided apart from that, because an untextured ground marking is
    // laid over and yet opaque.
    device_.apply({.depth = surface.isLaidOver ? DrawState::Depth::Test : DrawState::Depth::TestAndWrite,
                   .blend = isBlended(*surface.material),
                   .twoSided = surface.material->twoSided,
                   .flipped = view.flipped != surface.placed->isMirrored(),
                   .decalLayer = surface.material->decalLayer});
    device_.drawIndexed(surface.mesh->layout, surface.part.firstIndex, surface.part.indexCount);
}

void SurfacePass::setMaterial(const Program& program, const Surface& surface) {
    const Material& material = *surface.material;
    Color color = material.color;
    if (material.shading == Shading::Paint) {
        // Paint takes its body colour from this property if it is there, and the wave falls back
        // to the same colour when it has no target of its own.
        color = material.getColor("_MainColor", color);
        setColorWave(program, material, color);
    }
    if (material.shading == Shading::Water)
        program.set(Uniform::WavesBase, material.wavesBase.value_or(kDefaultWavesBase));
    // The bias makes up for missing anisotropic filtering, so it is zero where that is available.
    // Ground is seen at flatter angles than walls and gets the stronger one.
    const float mipBias = device_.capabilities.anisotropy > 1 ? 0 : (surface.isGround ? kGroundMipBias : kWallMipBias);
    program.set(Uniform::Color, toVector(color));
    program.set(Uniform::Emission, Vec4(toLinear(material.emission) * material.emissionStrength,
                                        material.blend == Blend::Additive ? 0 : 1));
    program.set(Uniform::Finish, Vec4(material.smoothness, material.metallic, material.floorReflection, mipBias));
    program.set(Uniform::UvTransform, Vec4(material.textureScale, material.textureOffset));
    if (material.texture)
        device_.bind(Sampler::Texture, material.texture, surface.across);
    if (material.emissionTexture)
        device_.bind(Sampler::EmissionMap, material.emissionTexture, surface.across);
}

// Joins the screen areas of the polished floors in view and finds the height to mirror at. There
// is no result if none of them lies below the eye, even when some are in view.
std::optional<SurfacePass::PolishedFloor> SurfacePass::findPolishedFloor(const View& view) {
    std::optional<float> highest;
    Bounds area;
    for (const PlacedMesh& placed : meshes_.all()) {
        const MeshPtr& mesh = placed.renderer->mesh;
        if (!view.camera->layers.has(placed.layer) || !view.frustum.touches(placed.bounds))
            continue;
        for (std::size_t p = 0; p < mesh->partCount(); ++p) {
            if (!isPolishedFloor(placed.materialOf(p)) || mesh->part(p).indexCount == 0)
                continue;
            const Bounds bounds = placed.boundsOf(device_.resources.mesh(mesh), p);
            if (!view.frustum.touches(bounds))
                continue;
            const Bounds shown = areaInView(bounds, view);
            area.include(shown.min);
            area.include(shown.max);
            // A floor above the eye shows only its underside and cannot set the height. With
            // floors at 0 and 3 m, an eye at 1.7 m gets 0 and one at 5 m gets 3.
            if (bounds.max.y < view.eye.y)
                highest = std::max(highest.value_or(bounds.max.y), bounds.max.y);
        }
    }
    if (!highest)
        return std::nullopt;
    // The area is given as a corner and a size: from (0.2, 0.1) to (0.7, 0.5) it is {0.2, 0.1,
    // 0.5, 0.4}.
    return PolishedFloor{*highest, {area.min.x, area.min.y, area.size().x, area.size().y}};
}

} // namespace rw::gl
