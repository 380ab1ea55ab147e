/*
 * Gives a hovercraft touch inputs, a steering animation, a chase camera and a sound. Button values
 * go into the controller's gasInput and steerInput, which its physics step uses and the animator
 * script reads. The camera works in two parts: onFrame eases the tilt and field of view, and
 * onPhysicsStep uses that tilt when it places the camera.
 */
#include "vehicle/hover/hovercraft_extras.hpp"

#include "engine/animation/animator.hpp"
#include "engine/physics/body.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/controls.hpp"
#include "vehicle/cameras/camera_tuning.hpp"

namespace rw {

void Pelvo_HovercraftUIButton::onCreate() {
    ui::Control& control = *object().get<ui::Control>();
    control.onDown.subscribe(*this, [this](const ui::Pointer&) { OnPress(true); });
    control.onUp.subscribe(*this, [this](const ui::Pointer&) { OnPress(false); });
}

void Pelvo_HovercraftMobileButtons::onEnable() {
    // Together with the search in onStart, this finds craft whether they start before or after the
    // buttons.
    scene().shared<HovercraftEvents>().OnPelvoSpawned.subscribe(*this, &Pelvo_HovercraftMobileButtons::findControllers);
}

void Pelvo_HovercraftMobileButtons::onDisable() {
    scene().shared<HovercraftEvents>().OnPelvoSpawned.unsubscribe(*this);
}

void Pelvo_HovercraftMobileButtons::findControllers() {
    hoverControllers = scene().findComponents<Pelvo_HovercraftController>();
}

void Pelvo_HovercraftMobileButtons::onFrame() {
    for (const Ref<Pelvo_HovercraftController>& craft : hoverControllers) {
        // The list may still hold craft that are gone. Craft in keyboard mode are left out because
        // they read their inputs from the car.
        if (!craft || craft->_controllerType == ControllerType::KeyboardController || !craft->canControl)
            continue;
        // Opposite buttons held together cancel out, and each result stays within -1..1.
        craft->gasInput = accelerateButton->value() - reverseButton->value();
        craft->steerInput = rightButton->value() - leftButton->value();
    }
}

void Pelvo_HovercraftAnimator::onCreate() {
    hoverController = object().get<Pelvo_HovercraftController>();
    animator = object().get<Animator>();
}

void Pelvo_HovercraftAnimator::onFrame() {
    animator->setFloat("steer", hoverController->steerInput);
}

void Pelvo_HovercraftCamera::onStart() {
    cam = object().get<Camera>();
    // A player that is already set takes precedence over the search.
    if (const auto craft = scene().findComponent<Pelvo_HovercraftController>(); craft && !player)
        player = craft->object();
    if (player)
        playerRigid = player->get<Body>();
}

Vec3 Pelvo_HovercraftCamera::localVelocity() const {
    return player->toLocalDirection(playerRigid->velocity());
}

void Pelvo_HovercraftCamera::onFrame() {
    constexpr float kMostSlide = 35; // m/s
    constexpr float kWidestAt = 150; // km/h
    if (!player)
        return;
    // The player may be exchanged while running, so the body is fetched again when it belongs to
    // another object.
    if (!playerRigid || &playerRigid->object() != player.get())
        playerRigid = player->get<Body>();
    tiltAngle = lerp(tiltAngle, std::clamp(localVelocity().x, -kMostSlide, kMostSlide), 2 * deltaTime());
    // At 75 km/h the target is halfway, 65 degrees with the default limits.
    const float wanted = lerp(minimumFOV, maximumFOV, playerRigid->speed() * kKmhPerMps / kWidestAt);
    cam->fieldOfView = lerp(cam->fieldOfView, wanted, 5 * deltaTime());
}

void Pelvo_HovercraftCamera::onPhysicsStep() {
    constexpr float kTurnsRoundAt = -10, kTightestAt = 100; // km/h
    constexpr float kMostLean = 10;                         // Degrees
    if (!player || !playerRigid)
        return;
    // Moving backward faster than 10 km/h swings the camera round to the other end, so that it
    // looks where the craft is going.
    const float wantedYaw = player->eulerAngles().y + (localVelocity().z * kKmhPerMps < kTurnsRoundAt ? 180 : 0);
    // A standing craft gives 0, which keeps the camera from turning at all; at 50 km/h the rate is
    // 2.5. This overwrites the configured rotationDamping.
    if (useSmoothRotation)
        rotationDamping = lerp(0, 5, playerRigid->speed() * kKmhPerMps / kTightestAt);
    const float yaw = lerpAngle(object().eulerAngles().y, wantedYaw, rotationDamping * deltaTime());

    const Vec3 craft = player->position();
    // Only yaw enters the offset, so the craft's pitch and roll do not throw the camera about.
    Vec3 position = craft - euler(0, yaw, 0) * kForward * distance;
    // Height is eased from the camera's present one, which softens the craft's bobbing.
    position.y = lerp(object().position().y, craft.y + height, heightDamping * deltaTime());
    // The tilt can reach 35, but the view leans by 10 degrees at most.
    const Quat lean = euler(0, 0, std::clamp(tiltAngle, -kMostLean, kMostLean));
    object().setPose({position, lookRotation(craft + kUp * heightOffset - position) * lean});
}

AudioSource& Pelvo_CreateAudioSource::NewAudioSource(Object& go, std::string audioName, float minDistance, float volume,
                                                     AudioClipPtr audioClip, bool loop, bool playNow,
                                                     bool destroyAfterFinished) {
    Object& holder = go.addChild(std::move(audioName));
    auto& source = holder.add<AudioSource>(audioClip);
    source.minDistance = minDistance;
    source.volume = volume;
    source.loop = loop;
    source.spatialBlend = 1;
    if (playNow)
        source.play();
    // The holder lasts for one clip length even if the source loops, or goes without delay if
    // there is no clip, so the returned reference must not be kept beyond that.
    if (destroyAfterFinished)
        holder.destroy(audioClip ? audioClip->length() : 0);
    return source;
}

void Pelvo_CreateAudioSource::onStart() {
    constexpr float kFullWithin = 8; // m
    NewAudioSource(object(), "Loop", kFullWithin, 1, loopClip, true, true, false);
}

} // namespace rw
