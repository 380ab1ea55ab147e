/*
 * Flies the camera endlessly round a ring of viewpoints. A routine covers a share of the remaining
 * way each frame, while onFrame measures the distance left, raises the fade near the goal and then
 * picks the next one. The two share the goal's index and the flight's timer.
 */
#include "shell/cameras/menu_flight.hpp"

#include "common/pref_keys.hpp"
#include "engine/input/input.hpp"
#include "engine/services/platform.hpp"

namespace rw {
namespace {

constexpr float kFadeWithin = 0.15f;   // m
constexpr float kArrivedWithin = 0.1f; // m
constexpr float kFadeTime = 2;         // s

} // namespace

void cameraMoveTest::onEnable() {
    FadeShowAni->hide();
    startRoutine(fly());
    if (prefs().getInt(pref::FreeJuhang1) == 1)
        Driverlicense1->show();
    if (prefs().getInt(pref::FreeJuhang2) == 1)
        Driverlicense2->show();
}

void cameraMoveTest::startCouR() {
    i = 0;
    after(1.2f, "StartCoInvo", &cameraMoveTest::StartCoInvo);
}

Routine cameraMoveTest::fly() {
    // The share of the remaining way grows with time, so a flight sets off gently and also arrives gently.
    for (;;) {
        currentLerptime = std::min(currentLerptime + deltaTime(), LerpTime);
        // With LerpTime at 100, five seconds of flight give 0.05 of the remaining way a frame.
        // While time stands still the share is 0, or the camera would creep on.
        const float t = deltaTime() > 0 ? currentLerptime / LerpTime : 0;
        const Object& goal = *ToCamera[i];
        const Vec3 from = object().eulerAngles(), to = goal.eulerAngles();
        object().setPosition(lerp(object().position(), goal.position(), t));
        object().setEulerAngles({lerpAngle(from.x, to.x, t), lerpAngle(from.y, to.y, t), lerpAngle(from.z, to.z, t)});
        co_await nextFrame();
    }
}

void cameraMoveTest::onFrame() {
    if (kPlatform == Platform::Android && input().pressed(Key::Escape))
        game().quit();
    const float remaining = distance(object().position(), ToCamera[i]->position());
    // SWvar makes one approach schedule a single CamFade, however many frames it spends this near.
    if (remaining < kFadeWithin && !SWvar) {
        FadeShowAni->show();
        SWvar = true;
        after(kFadeTime, "CamFade", &cameraMoveTest::CamFade);
    }
    if (remaining <= kArrivedWithin) {
        i = (i + 1) % ToCamera.size();
        currentLerptime = 0;
    }
}

void cameraMoveTest::CamFade() {
    FadeShowAni->hide();
    SWvar = false;
}

} // namespace rw
