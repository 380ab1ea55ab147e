#pragma once

#include "engine/render/gl/device.hpp"
#include "engine/render/quad_list.hpp"

namespace rw::gl {

/// Draws pictures that take no light: a view's quads, and the overlay.
class QuadPass {
public:
    explicit QuadPass(Device& device);

    void upload(const QuadList& quads);
    /// A batch of the list that was last uploaded.
    void draw(const QuadList::Batch& batch, const Mat4& projection, DrawState::Depth depth);
    /// Into the bound framebuffer, which is `size` pixels large.
    void drawOverlay(const Overlay& overlay, Int2 size);
    /// Replaces the viewport's pixels by a texture.
    void copy(unsigned texture);

private:
    void use(bool textured, const Mat4& projection, bool additive);

    Device& device_;
    Handle quadLayout_{Handle::Kind::VertexArray}, quadVertices_{Handle::Kind::Buffer};
    Handle overlayLayout_{Handle::Kind::VertexArray}, overlayVertices_{Handle::Kind::Buffer};
    Handle overlayIndices_{Handle::Kind::Buffer};
    QuadList wholeViewport_;
};

} // namespace rw::gl
