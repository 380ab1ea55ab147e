// Surfaces whose textures move: surf, and scrolling roads.
#pragma once

#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/script.hpp"

namespace rw {

/// Washes a texture up a shore and back, fading as it ebbs, and moves the pattern of a water's ripples.
class WaveAnimation final : public Script {
public:
    std::vector<Ref<Object>> siblings; ///< More water, whose renderers are switched with this one's.
    int index = 0;                     ///< Of the material; it also shifts one layer against the next.
    float offset = 0;                  ///< Of the phase.
    float slideMin = -0.1f, slideMax = 0.4f, slideSpeed = 0.5f, slideSharpness = 1;
    float scaleMin = 1, scaleMax = 0.4f, scaleSpeed = 0.5f, scaleSharpness = 0.5f;
    float fadeSpeed = 0;               ///< 1/s
    Vec3 baseScroll{0.1f, 0, 0.3547f}; ///< Of the ripples' pattern, in its own units a second
    float baseRotation = 0;            ///< degrees
    Vec3 baseScale{10, 10, 10};        ///< m of the world to one of the pattern

    void onStart() override;
    void onFrame() override;

private:
    void switchRenderers();

    /// Follows a swing between 0 and 1, smoothed twice.
    struct Swell {
        float inertia = 0, value = 0;
        void follow(float phase, float share);
    };

    MaterialPtr material_;
    Color color;
    Swell slide, scale;
    float fade = 1;
    Vec3 basePos{};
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
