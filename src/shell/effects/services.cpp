/*
 * Carries out the showroom's shared effects: one clip at a time on one source, a timed block on
 * pointer input, a text fade made of two tweens, and the surroundings the scene reflects.
 */
#include "shell/effects/services.hpp"

#include "engine/scene/tween.hpp"
#include "engine/services/display.hpp"
#include "engine/services/localisation.hpp"

namespace rw {

void SoundManager::play(const AudioClipPtr& clip) {
    audioSource->clip = clip;
    Play();
}

void MouseLock::Lock() {
    SetDeactive();
    // Drops the pending unlock first, so a second lock during the wait lasts its full time from
    // the latest call.
    cancelCalls("SetActive");
    after(kLockTime, "SetActive", &MouseLock::SetActive);
}

void MouseLock::setLocked(bool locked) {
    raycaster->receivesPointers = !locked;
    if (dimmed)
        dimmed->alpha = locked ? 0.55f : 1;
}

void ScreenResize::onStart() {
    const int height = int(canvasScaler->referenceSize.y);
    // A reference height of 720 on a 1920 by 1080 screen gives a width of 720 * 1920 / 1080 =
    // 1280.
    size_ = {height * display().size.x / display().size.y, height};
}

void TweenText::onStart() {
    if (!uiText)
        uiText = object().get<ui::Text>();
}

void TweenText::TweenTo(std::string text) {
    const float half = duration / 2;
    const auto setAlpha = [this](float alpha) { uiText->color.a = alpha; };
    const auto alpha = [this] { return uiText->color.a; };
    // The words change at zero opacity, so the swap itself is not seen.
    tweenValue(*this, alpha, setAlpha, 0.0f, half).onComplete([this, text = std::move(text)] {
        if (game().localisation().has(text))
            uiText->setTerm(text);
        else
            uiText->setText(text);
    });
    tweenValue(*this, alpha, setAlpha, 1.0f, half).delay(half);
}

void SetGlobalShaderValue::SetMaterial() {
    Environment& environment = scene().shared<Environment>();
    if (cubeMap)
        environment.sky = *cubeMap;
    if (cubeMapBlur) {
        environment.skyAmbient = cubeMapBlur->above;
        environment.groundAmbient = cubeMapBlur->below;
    }
}

} // namespace rw
