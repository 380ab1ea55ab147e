#pragma once

#include "engine/render/gl/device.hpp"
#include "engine/render/view.hpp"

namespace rw::gl {

/// The sky behind the world, and the map of it that glossy surfaces mirror. Both read the view's uniforms.
class SkyPass {
public:
    explicit SkyPass(Device& device);

    /// Paints the reflection map if the environment has changed, which leaves another framebuffer bound.
    void updateReflections(const Environment& environment);
    /// Fills what is still empty, so it comes after the opaque surfaces and shades no pixel in vain.
    void draw(const View& view, const Environment& environment);

private:
    Device& device_;
    Handle noise_;
    Framebuffer reflections_;
    std::optional<Environment> reflected_;
};

} // namespace rw::gl
