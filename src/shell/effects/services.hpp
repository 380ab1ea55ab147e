// What the showroom's effects share.
#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/lighting.hpp"
#include "engine/scene/script.hpp"
#include "engine/ui/graphics.hpp"

namespace rw {

/// A script that others reach through T::Instance(scene). Of several, the one created last answers.
template <class T>
class SceneService : public Script {
public:
    static T& Instance(Scene& scene) { return *scene.shared<Current>().service; }

    void onCreate() override { scene().template shared<Current>().service = static_cast<T*>(this); }

private:
    struct Current {
        Ref<T> service;
    };
};

/// One effect sound at a time.
class SoundManager final : public SceneService<SoundManager> {
public:
    Ref<AudioSource> audioSource;
    AudioClipPtr lightOpen, lightClose, explode, colorWheel, carColorChange;

    void Play() { audioSource->play(); }
    void PlayLightOpen() { play(lightOpen); }
    void PlayLightClose() { play(lightClose); }
    void PlayExplode() { play(explode); }
    void PlayColorWheelShow() { play(colorWheel); }
    void PlayCarColorChange() { play(carColorChange); }

private:
    void play(const AudioClipPtr& clip);
};

/// Keeps fingers off the interface while an effect plays.
class MouseLock final : public SceneService<MouseLock> {
public:
    static constexpr float kLockTime = 4; ///< s

    Ref<ui::Canvas> raycaster;
    Ref<ui::Group> dimmed; ///< Shows the player that the buttons are resting.

    void Lock();
    void SetActive() { setLocked(false); }
    void SetDeactive() { setLocked(true); }

private:
    void setLocked(bool locked);
};

class Global final : public SceneService<Global> {
public:
    Ref<Camera> mainCamera;

    Object& mainCameraTransform() const { return mainCamera->object(); }
};

/// The screen's size in units of a canvas that keeps its reference height.
class ScreenResize final : public SceneService<ScreenResize> {
public:
    Ref<ui::Canvas> canvasScaler;

    int activeWidth() const { return size_.x; }
    int activeHeight() const { return size_.y; }

    void onStart() override;

private:
    Int2 size_{0, 0};
};

/// Cross-fades a text to another.
class TweenText final : public Script {
public:
    Ref<ui::Text> uiText; ///< Unset: the one on this object.
    float duration = 1;   ///< s

    /// A term, or else a text as it stands.
    void TweenTo(std::string text);

    void onStart() override;
};

/// Sets the surroundings that every surface of the scene reflects.
class SetGlobalShaderValue final : public Script {
public:
    /// The surroundings blurred until only above and below remain.
    struct Blur {
        Color above, below;
    };

    std::optional<Environment::Sky> cubeMap; ///< For polished surfaces.
    std::optional<Blur> cubeMapBlur;         ///< For matt ones.

    void SetMaterial();

    void onStart() override { SetMaterial(); }
};

} // namespace rw
