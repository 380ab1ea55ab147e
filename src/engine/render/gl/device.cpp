#include "engine/render/gl/device.hpp"

#include <GLES3/gl3.h>
#include <malloc.h>

namespace rw::gl {
namespace {

/// Textures are made and changed on a unit that no shader reads.
constexpr GLenum kWorkUnit = GL_TEXTURE0 + GLenum(Sampler::Count);

// One decal layer, in pixels' worth of a surface's slope and in steps of the depth buffer.
constexpr float kDecalSlope = 0.4f;
constexpr float kDecalSteps = 6;

/// A software renderer's threads start on a picture only once it is flushed, which the driver does by itself only when
/// the picture is done or another is begun. Flushed every so many triangles, the threads fill in what has been sent
/// while the rest is still being shaded and sorted, and a busy frame takes a tenth to a sixth less.
constexpr int kTrianglesPerHandOver = 8000;

bool mentions(GLenum name, std::string_view word) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text && std::string_view(text).find(word) != std::string_view::npos;
}

void setEnabled(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

/// A software renderer takes and frees tens of megabytes in every frame. Handing them back to the system each time, as
/// the C library would, costs more in page faults than all of the frame's triangles.
void keepFreedMemory() {
#ifdef __GLIBC__
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
#endif
}

} // namespace

Capabilities Capabilities::query() {
    Capabilities capabilities;
    capabilities.hasGpu = !mentions(GL_RENDERER, "llvmpipe") && !mentions(GL_RENDERER, "softpipe");
    glGetIntegerv(GL_MAX_SAMPLES, &capabilities.maxSamples);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &capabilities.maxTextureSize);
    // A software renderer offers it too, at many times the cost of a frame.
    if (capabilities.hasGpu && mentions(GL_EXTENSIONS, "GL_EXT_texture_filter_anisotropic"))
        capabilities.anisotropy = 8;
    return capabilities;
}

Device::Device() {
    if (!capabilities.hasGpu)
        keepFreedMemory();
    glActiveTexture(kWorkUnit);
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

void Device::apply(const DrawState& state) {
    if (!state_ || state.depth != state_->depth) {
        setEnabled(GL_DEPTH_TEST, state.depth != DrawState::Depth::Ignore);
        glDepthMask(state.depth == DrawState::Depth::TestAndWrite);
    }
    if (!state_ || state.blend != state_->blend)
        setEnabled(GL_BLEND, state.blend);
    if (!state_ || state.twoSided != state_->twoSided)
        setEnabled(GL_CULL_FACE, !state.twoSided);
    if (!state_ || state.flipped != state_->flipped)
        glFrontFace(state.flipped ? GL_CCW : GL_CW);
    if (!state_ || state.decalLayer != state_->decalLayer) {
        setEnabled(GL_POLYGON_OFFSET_FILL, state.decalLayer != 0);
        glPolygonOffset(-kDecalSlope * float(state.decalLayer), -kDecalSteps * float(state.decalLayer));
    }
    state_ = state;
}

void Device::bind(Sampler sampler, unsigned texture) {
    glActiveTexture(GL_TEXTURE0 + GLenum(sampler));
    glBindTexture(GL_TEXTURE_2D, texture);
    glActiveTexture(kWorkUnit);
}

void Device::bind(Sampler sampler, const TexturePtr& texture, float across) {
    GpuTexture& copy = resources.texture(texture);
    copy.shownAcross = std::max(across, std::exchange(copy.shownIn, frame) == frame ? copy.shownAcross : 0.0f);
    bind(sampler, copy.name());
}

void Device::clear(std::optional<Color> color) {
    apply({.depth = DrawState::Depth::TestAndWrite});
    if (color)
        glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
    // With the stencil, which may share its memory, the driver can overwrite depth without reading it.
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void Device::drawIndexed(unsigned layout, std::uint32_t firstIndex, std::uint32_t indexCount) {
    glBindVertexArray(layout);
    glDrawElements(GL_TRIANGLES, GLsizei(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
    count(indexCount);
}

void Device::drawVertices(unsigned layout, std::uint32_t firstVertex, std::uint32_t vertexCount) {
    glBindVertexArray(layout);
    glDrawArrays(GL_TRIANGLES, GLint(firstVertex), GLsizei(vertexCount));
    count(vertexCount);
}

void Device::count(std::uint32_t vertices) {
    ++stats.drawCalls;
    stats.triangles += int(vertices / 3);
    if (capabilities.hasGpu)
        return;
    trianglesInHand_ += int(vertices / 3);
    if (trianglesInHand_ >= kTrianglesPerHandOver) {
        glFlush();
        trianglesInHand_ = 0;
    }
}

} // namespace rw::gl
