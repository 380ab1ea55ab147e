/*
 * Flies a set of lens flares to their lamps and away again, one shortly after another. Events
 * start both directions, and taking the car apart sends lit flares away as well. Tweens drive the
 * flights and the glow, while onFrame keeps adjusting the brightness to the camera's distance for
 * as long as the flares are out. The flag for that stays set until the last flight away has ended.
 */
#include "shell/effects/light_flare.hpp"

#include "shell/effects/event_center.hpp"

namespace rw {
namespace {

constexpr float kFlightTime = 0.7f; // s
constexpr float kGlowTime = 0.2f;   // s
constexpr float kStagger = 0.05f;   // s from one flare to the next

} // namespace

Tween& LensFlareExtension::DoBrightness(Flare& flare, float endValue, float duration) {
    const auto get = [&flare] { return flare.brightness; };
    const auto set = [&flare](float brightness) { flare.brightness = brightness; };
    return tweenValue(flare, get, set, endValue, duration);
}

using LensFlareExtension::DoBrightness;

void LightFlare::onStart() {
    // The homes must be read before the loop below moves the flares out, since both directions are
    // computed from them.
    for (const auto& flare : object().getAllInTree<Flare>())
        lamps_.push_back({flare, flare->object().position()});
    object().hide();
    auto& events = scene().shared<EventCenter::UIEvent>();
    events.LightFlareEvent.subscribe(*this, &LightFlare::LightFlareEvent);
    events.ExplodeEvent.subscribe(*this, &LightFlare::ExplodeEvent);
    for (const Lamp& lamp : lamps_)
        lamp.flare->object().setPosition(lamp.home * positionMultiply);
}

void LightFlare::LightFlareEvent(bool on) {
    if (on)
        turnOn();
    else
        turnOff();
}

void LightFlare::ExplodeEvent(bool on) {
    if (on && opened)
        turnOff();
}

void LightFlare::turnOn() {
    opened = true;
    object().show();
    float delay = 0;
    for (const Lamp& lamp : lamps_) {
        fly(lamp.flare->object(), lamp.home, Ease::InCubic, Ease::OutSine, delay);
        // The glow starts 0.1 s before the flare's flight of 0.7 s ends: the second flare sets off
        // at 0.05 s and glows from 0.65 s.
        DoBrightness(*lamp.flare, 1, kGlowTime).delay(delay + 0.6f);
        delay += kStagger;
    }
}

void LightFlare::turnOff() {
    // Starting at kGlowTime leaves room for the glow before the flight. The first flare brightens
    // from 0 to 0.2 s, flies until 0.9 s and then fades.
    float delay = kGlowTime;
    for (const Lamp& lamp : lamps_) {
        Tween& flight = fly(lamp.flare->object(), lamp.home * positionMultiply, Ease::OutSine, Ease::InCubic, delay);
        // The last flare has the longest delay, so the end of its flight is the end of them all;
        // hiding any earlier would cut flights short.
        if (&lamp == &lamps_.back())
            flight.onComplete([this] {
                opened = false;
                object().hide();
            });
        DoBrightness(*lamp.flare, 1, kGlowTime).delay(delay - kGlowTime);
        DoBrightness(*lamp.flare, 0, kGlowTime).delay(delay + kFlightTime);
        delay += kStagger;
    }
}

// Moves each axis by a tween of its own, so that height can ease differently from the ground plane
// and the path bends. The three share delay and duration, so the returned vertical one can stand
// for the whole flight.
Tween& LightFlare::fly(Object& lamp, Vec3 to, Ease horizontal, Ease vertical, float delay) {
    const auto along = [&](int axis, Ease ease) -> Tween& {
        const auto get = [lamp = Ref(lamp), axis] { return lamp->position()[axis]; };
        const auto set = [lamp = Ref(lamp), axis](float value) {
            // Reads the current position and replaces one component, so the three tweens do not
            // undo each other's work.
            Vec3 position = lamp->position();
            position[axis] = value;
            lamp->setPosition(position);
        };
        return tweenValue(*this, get, set, to[axis], kFlightTime).ease(ease).delay(delay);
    };
    along(0, horizontal);
    along(2, horizontal);
    return along(1, vertical);
}

void LightFlare::onFrame() {
    if (!opened)
        return;
    // The camera sits at a negative local z, hence the sign. Twice the distance gives half the
    // brightness: a sizeMultiply of 2 gives 0.5 at z = -4 and 0.25 at z = -8.
    const float brightness = -sizeMultiply / Global::Instance(scene()).mainCameraTransform().localPosition().z;
    for (const Lamp& lamp : lamps_)
        lamp.flare->brightness = lerp(lamp.flare->brightness, brightness, 10 * Clock::kPhysicsStep);
}

void UILightFlare::ClickButton() {
    isOpened = !isOpened;
    scene().shared<EventCenter::UIEvent>().RaiseLightFlare(isOpened);
    SoundManager& sounds = SoundManager::Instance(scene());
    if (isOpened) {
        anim->Open();
        sounds.PlayLightOpen();
    } else {
        anim->Close();
        sounds.PlayLightClose();
    }
    MouseLock::Instance(scene()).Lock();
}

} // namespace rw
