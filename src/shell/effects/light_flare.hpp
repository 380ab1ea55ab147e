#pragma once

#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/tween.hpp"
#include "shell/effects/shape_animations.hpp"

namespace rw {

namespace LensFlareExtension {
Tween& DoBrightness(Flare& flare, float endValue, float duration);
}

/// The flares below its object fly in round the car and light up, or fly out and go dark.
class LightFlare final : public Script {
public:
    float positionMultiply = 2.5f; ///< How much further from the origin they wait.
    float sizeMultiply = 20;       ///< m; the camera's distance at which their brightness is 1

    bool isOpened() const { return opened; }
    void LightFlareEvent(bool on);
    void ExplodeEvent(bool on);

    void onStart() override;
    void onFrame() override;

private:
    struct Lamp {
        Ref<Flare> flare;
        Vec3 home; ///< World space
    };

    void turnOn();
    void turnOff();
    /// Flies on a curve, since the vertical has another easing than the horizontal. Returns the vertical tween.
    Tween& fly(Object& lamp, Vec3 to, Ease horizontal, Ease vertical, float delay);

    std::vector<Lamp> lamps_;
    bool opened = false; ///< On, or still flying out.
};

/// The button that switches the flares.
class UILightFlare final : public Script {
public:
    Ref<ButtonAnim> anim;

    void ClickButton();

private:
    bool isOpened = false;
};

} // namespace rw
