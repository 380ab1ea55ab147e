/*
 * Streams quads and overlay triangles to the driver and draws them with the quad shader. A view's
 * quads take two steps, upload() and then draw() for each batch, while drawOverlay() does both
 * itself. There is one quad buffer, so each upload replaces the last.
 */
#include "engine/render/gl/quad_pass.hpp"

#include <cstddef>

#include <GLES3/gl3.h>
#include <glm/ext/matrix_clip_space.hpp>

namespace rw::gl {
namespace {

template <class Vertex>
void declareLayout(unsigned layout, unsigned buffer) {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // The count of components comes from the vertex type, so one template serves both layouts.
    setFloatAttribute(kPosition, decltype(Vertex::position)::length(), sizeof(Vertex), offsetof(Vertex, position));
    setFloatAttribute(kUv, 2, sizeof(Vertex), offsetof(Vertex, uv));
    setFloatAttribute(kColor, 4, sizeof(Vertex), offsetof(Vertex, color));
}

template <class T>
void stream(GLenum binding, unsigned buffer, const std::vector<T>& values) {
    glBindBuffer(binding, buffer);
    glBufferData(binding, GLsizeiptr(values.size() * sizeof(T)), values.data(), GL_STREAM_DRAW);
}

} // namespace

QuadPass::QuadPass(Device& device) : device_(device) {
    declareLayout<QuadList::Vertex>(quadLayout_, quadVertices_);
    declareLayout<Overlay::Vertex>(overlayLayout_, overlayVertices_);
    wholeViewport_.begin({});
    // Reaches one unit each way from the centre, which under the identity matrix in copy() is the
    // whole of clip space.
    wholeViewport_.add({}, kRight, kUp, kWhite);
}

void QuadPass::upload(const QuadList& quads) {
    if (!quads.vertices.empty())
        stream(GL_ARRAY_BUFFER, quadVertices_, quads.vertices);
}

void QuadPass::draw(const QuadList::Batch& batch, const Mat4& projection, DrawState::Depth depth) {
    use(batch.texture != nullptr, projection, batch.additive);
    if (batch.texture)
        device_.bind(Sampler::Texture, batch.texture);
    device_.apply({.depth = depth, .blend = true, .decalLayer = batch.decalLayer});
    device_.drawVertices(quadLayout_, batch.firstVertex, batch.vertexCount);
}

void QuadPass::drawOverlay(const Overlay& overlay, Int2 size) {
    if (overlay.batches.empty())
        return;
    // The index buffer's binding is recorded in the bound vertex array, so this comes before the
    // streaming.
    glBindVertexArray(overlayLayout_);
    stream(GL_ARRAY_BUFFER, overlayVertices_, overlay.vertices);
    stream(GL_ELEMENT_ARRAY_BUFFER, overlayIndices_, overlay.indices);
    const Mat4 projection = glm::ortho(0.0f, float(size.x), 0.0f, float(size.y));
    glViewport(0, 0, size.x, size.y);
    device_.apply({.blend = true});
    for (const Overlay::Batch& batch : overlay.batches) {
        const Int2 from = glm::round(glm::clamp(batch.clip.min(), Vec2(0), Vec2(size)));
        // Clamping the far corner to `from` keeps the size from going negative, which glScissor
        // rejects. In a width of 800, a clip from 900 to 950 becomes 800 to 800, and nothing is
        // drawn.
        const Int2 to = glm::round(glm::clamp(batch.clip.max(), Vec2(from), Vec2(size)));
        use(batch.texture != nullptr, projection, false);
        if (batch.texture)
            device_.bind(Sampler::Texture, batch.texture);
        glEnable(GL_SCISSOR_TEST);
        glScissor(from.x, from.y, to.x - from.x, to.y - from.y);
        device_.drawIndexed(overlayLayout_, batch.firstIndex, batch.indexCount);
        // Left on, the scissor would also cut later clears and copies.
        glDisable(GL_SCISSOR_TEST);
    }
}

void QuadPass::copy(unsigned texture) {
    // Overwrites the quads that were uploaded before; upload them again before drawing more of
    // their batches.
    upload(wholeViewport_);
    use(true, Mat4(1), false);
    device_.bind(Sampler::Texture, texture);
    device_.apply({});
    device_.drawVertices(quadLayout_, 0, QuadList::kQuadVertices);
}

void QuadPass::use(bool textured, const Mat4& projection, bool additive) {
    const Program& program = device_.shaders.use({Shader::Quad, textured ? kTexture : 0u});
    program.set(Uniform::Projection, projection);
    // Premultiplied blending keeps 1 - alpha of what is there. With alpha 0 all of it stays and
    // the colour is added: 0.3 over 0.5 gives 0.8.
    program.set(Uniform::Color, Vec4(1, 1, 1, additive ? 0 : 1));
}

} // namespace rw::gl
