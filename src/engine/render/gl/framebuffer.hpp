#pragma once

#include "engine/core/math.hpp"
#include "engine/render/gl/handle.hpp"

namespace rw::gl {

/// A picture to draw into and then read as a texture.
class Framebuffer {
public:
    enum class Kind {
        Color,
        ColorAndDepth,
        Shadow, ///< Depth alone, read by comparing.
    };

    /// Makes it anew, grey, unless it already has this shape.
    void reshape(Kind kind, Int2 size, int samples = 0);
    /// For drawing, with the viewport over all of it.
    void bind() const;
    /// Ends the drawing: the texture holds the picture afterwards.
    void resolve() const;

    Int2 size() const { return size_; }
    unsigned texture() const { return texture_; }

private:
    Int2 size_{0, 0};
    int samples_ = 0;
    Handle framebuffer_, texture_, depth_;
    Handle sampledFramebuffer_, sampledColor_;
};

} // namespace rw::gl
