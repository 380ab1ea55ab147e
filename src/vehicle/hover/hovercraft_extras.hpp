// What a hovercraft that is no car needs besides its controller: buttons, a camera, rudders and a sound.
#pragma once

#include "engine/audio/audio_source.hpp"
#include "vehicle/hover/hovercraft_controller.hpp"

namespace rw {

class Animator;
class Camera;

/// A button whose value swells while it is pressed and fades afterwards. Whoever knows of presses calls OnPress.
class Pelvo_HovercraftMirloButton : public Script {
public:
    float sensitivity = 3; ///< 1/s

    void OnPress(bool pressed) { pressing = pressed; }
    /// 0..1
    float value() const { return input_; }

    void onFrame() override { input_ = moveTowards(input_, pressing ? 1.0f : 0.0f, sensitivity * deltaTime()); }

private:
    bool pressing = false;
    float input_ = 0;
};

/// The same, listening by itself to the control on its object.
class Pelvo_HovercraftUIButton final : public Pelvo_HovercraftMirloButton {
public:
    void onCreate() override;
};

/// Feeds four buttons to every hovercraft of the scene that takes its inputs from outside.
class Pelvo_HovercraftMobileButtons final : public Script {
public:
    Ref<Pelvo_HovercraftMirloButton> accelerateButton, reverseButton, leftButton, rightButton;

    void onEnable() override;
    void onStart() override { findControllers(); }
    void onFrame() override;
    void onDisable() override;

private:
    void findControllers();

    std::vector<Ref<Pelvo_HovercraftController>> hoverControllers;
};

/// Gives the animator on a hovercraft its float "steer".
class Pelvo_HovercraftAnimator final : public Script {
public:
    void onCreate() override;
    void onFrame() override;

private:
    Ref<Pelvo_HovercraftController> hoverController;
    Ref<Animator> animator;
};

class Pelvo_FlyingTower final : public Script {
public:
    float rotatespeed = 0.2f; ///< Degrees/s

    void onFrame() override { object().rotate(kUp * (rotatespeed * deltaTime())); }
};

/// Trails a hovercraft, widening with speed and leaning as it slides.
class Pelvo_HovercraftCamera final : public Script {
public:
    Ref<Object> player;         ///< Unset: any hovercraft of the scene.
    float distance = 6;         ///< m
    float height = 2;           ///< m
    float heightOffset = 0.75f; ///< m above the craft at which it looks
    float heightDamping = 5;    ///< 1/s
    float rotationDamping = 5;  ///< 1/s
    bool useSmoothRotation = true;
    float minimumFOV = 50, maximumFOV = 80; // Degrees

    void onStart() override;
    void onPhysicsStep() override;
    void onFrame() override;

private:
    Vec3 localVelocity() const;

    Ref<Body> playerRigid;
    Ref<Camera> cam;
    float tiltAngle = 0; ///< Degrees
};

/// Makes sound sources that sit at an object. As a script it gives its own object a loop.
class Pelvo_CreateAudioSource final : public Script {
public:
    AudioClipPtr loopClip;

    static AudioSource& NewAudioSource(Object& go, std::string audioName, float minDistance, float volume,
                                       AudioClipPtr audioClip, bool loop, bool playNow, bool destroyAfterFinished);

    void onStart() override;
};

} // namespace rw
