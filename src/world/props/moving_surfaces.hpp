// Surfaces whose textures move: surf, and scrolling roads.
#pragma once

#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/script.hpp"

namespace rw {

/// Washes a texture up a shore and back; it fades as it ebbs.
class WaveAnimation final : public Script {
public:
    int index = 0;    ///< Of the material; it also shifts one layer against the next.
    float offset = 0; ///< Of the phase.
    float slideMin = -0.1f, slideMax = 0.4f, slideSpeed = 0.5f, slideSharpness = 1;
    float scaleMin = 1, scaleMax = 0.4f, scaleSpeed = 0.5f, scaleSharpness = 0.5f;
    float fadeSpeed = 0; ///< 1/s

    void onStart() override;
    void onFrame() override;

private:
    /// Follows a swing between 0 and 1, smoothed twice.
    struct Swell {
        float inertia = 0, value = 0;
        void follow(float phase, float share);
    };

    MaterialPtr material_;
    Color color;
    Swell slide, scale;
    float fade = 1;
};

/// Scrolls its renderer's texture along u, once a second.
class WayAni : public Script {
public:
    float mytimerSign = 0; ///< The texture's offset.

    void onStart() override { WalkR = object().get<MeshRenderer>(); }
    void onFrame() override { scroll(1, {1, 0}); }

protected:
    void scroll(float speed, Vec2 axis);

    Ref<MeshRenderer> WalkR;
};

class WayAni3 : public WayAni {
public:
    float SpeedT = 1; ///< 1/s

    void onFrame() override { scroll(SpeedT, {1, 0}); }
};

/// Scrolls along v, and changes colour.
class WayAni2 final : public WayAni3 {
public:
    int chkW = 1; ///< 1 up, 0 down; with any other value it stands.

    void UpdateMaskInfoNew(int colorNumber);
    void onFrame() override { scroll(chkW == 1 ? SpeedT : chkW == 0 ? -SpeedT : 0, {0, 1}); }
};

} // namespace rw
