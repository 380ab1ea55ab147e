#pragma once

#include "engine/render/gl/resources.hpp"
#include "engine/render/gl/shaders.hpp"
#include "engine/render/renderer.hpp"

namespace rw::gl {

/// What the driver can do.
struct Capabilities {
    bool hasGpu = true;
    int maxSamples = 0;
    int maxTextureSize = 2048; ///< px
    float anisotropy = 1;

    static Capabilities query();
};

/// How the triangles of one draw meet what is already there.
struct DrawState {
    enum class Depth { Ignore, Test, TestAndWrite };

    Depth depth = Depth::Ignore;
    bool blend = false; ///< Of premultiplied colours.
    bool twoSided = true;
    bool flipped = false; ///< Front faces wind anticlockwise.
    int decalLayer = 0;   ///< Pulls the depth towards the eye; below 0, pushes it away.
};

/// What all passes share: the driver's state, shaders and resources, and the count of what was drawn.
class Device {
public:
    Device();

    const Capabilities capabilities = Capabilities::query();
    ShaderLibrary shaders;
    Resources resources{capabilities.anisotropy};
    RenderStats stats;
    std::uint64_t frame = 0; ///< Counts the frames drawn.

    /// Tells the driver only what differs from the last call.
    void apply(const DrawState& state);
    void bind(Sampler sampler, unsigned texture);
    /// `across` is about how many pixels across the texture will cover, if that is known.
    void bind(Sampler sampler, const TexturePtr& texture, float across = kInfinity);
    /// Clears depth, and colour if one is given, within the scissor.
    void clear(std::optional<Color> color);

    void drawIndexed(unsigned layout, std::uint32_t firstIndex, std::uint32_t indexCount);
    void drawVertices(unsigned layout, std::uint32_t firstVertex, std::uint32_t vertexCount);
    /// For the shaders that use screen.vert.
    void fillViewport() { drawVertices(noVertices_, 0, 3); }

private:
    void count(std::uint32_t vertices);

    std::optional<DrawState> state_;
    int trianglesInHand_ = 0; ///< Sent since the driver was last flushed.
    Handle noVertices_{Handle::Kind::VertexArray};
};

} // namespace rw::gl
