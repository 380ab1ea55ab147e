#pragma once

#include <memory>

#include "engine/render/overlay.hpp"

namespace rw {

class Scene;

struct RenderStats {
    int drawCalls = 0; ///< All passes.
    int triangles = 0;
    int resources = 0; ///< Meshes and textures that the driver holds.
};

/// Draws scenes with OpenGL ES 3.0. A context must be current for as long as it lives.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Draws the scene's cameras as the game's Display asks, then the overlay, into the window.
    RenderStats draw(Scene& scene, const Overlay& overlay);
    /// Waits until the drawing is done.
    void finish();
    /// What was last drawn.
    Bitmap readScreen();

private:
    class State;
    std::unique_ptr<State> state_;
};

} // namespace rw
