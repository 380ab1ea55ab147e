/*
 * Runs a car wash that starts when the player enters and stops when he leaves. WashSW switches the
 * rays, rotors, water and camera together, and starts the sound with a delay. While switched on,
 * each carwashray casts a ray every frame and moves its target to where the ray meets the car.
 * WashSW1 separately fits a window to the windscreen of the selected car, once at the start.
 */
#include "world/car_wash/car_wash.hpp"

#include "common/pref_keys.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/services/preferences.hpp"

namespace rw {
namespace {

/// In the car's space. The motorbike has none.
struct Windscreen {
    int slot;
    Vec3 position, angles, scale;
};

// The search compares `slot` alone, so the order of rows is free, but each slot should appear
// once, as the first match wins. Slots 0 to 23 are listed except 12.
constexpr Windscreen kWindscreens[] = {
    {0, {-0.066f, 0.482f, 0.623f}, {-55.405f, -0.026f, 0}, {0.79f, 0.79f, 0.79f}},
    {1, {-0.043f, 0.999f, 1.648f}, {-37.402f, -0.007f, 0}, {0.936288f, 0.936288f, 0.936288f}},
    {2, {-0.252f, 1.344f, 2.425f}, {-2.102f, -0.005f, 0}, {1.053792f, 1.053792f, 1.053788f}},
    {3, {-0.049f, 0.287f, 0.941f}, {-58.644f, -0.005f, 0}, {0.9011219f, 0.9011219f, 0.901118f}},
    {4, {-0.049f, 0.449f, 0.584f}, {-58.644f, -0.005f, 0}, {0.8129234f, 0.8129234f, 0.8129234f}},
    {5, {-0.072f, 0.216f, 0.854f}, {-68.297f, -0.005f, 0}, {0.823436f, 0.964315f, 0.908956f}},
    {6, {-0.114f, 0.626f, 1.269f}, {-57.155f, -0.045f, 0}, {0.9832474f, 1.506925f, 0.9832433f}},
    {7, {-0.045f, 0.187f, 0.867f}, {-67.646f, -0.045f, 0}, {0.7942808f, 1.217315f, 0.7942775f}},
    {8, {-0.083f, 0.211f, 0.817f}, {-61.39f, 0, 0}, {0.706153f, 1.08225f, 0.70615f}},
    {9, {-0.057f, 0.446f, 0.806f}, {-61.39f, 0, 0}, {0.8580465f, 1.08225f, 0.70615f}},
    {10, {0, 0.239f, 0.767f}, {-64.663f, 0, 0}, {0.7595382f, 1.08225f, 0.70615f}},
    {11, {0, 0.233f, 0.761f}, {-61.39f, 0, 0}, {0.706153f, 0.95725f, 0.70615f}},
    {13, {-0.041f, 0.302f, 0.784f}, {-64.737f, -0.009f, 0}, {0.8888f, 1.33156f, 0.88883f}},
    {14, {0, 0.67f, 0.985f}, {-61.39f, 0, 0}, {0.8888f, 1.33156f, 0.88883f}},
    {15, {0.043f, 0.243001f, 0.7669861f}, {-70.382f, 0.05f, -0.001f}, {0.706153f, 1.129668f, 0.706153f}},
    {16, {0.043f, 0.243001f, 0.7669861f}, {-70.382f, 0.05f, -0.001f}, {0.706153f, 1.129668f, 0.706153f}},
    {17, {0, 0.393f, 0.384f}, {-61.39f, 0, 0}, {0.706153f, 0.706153f, 0.706153f}},
    {18, {-0.042f, 0.369f, 0.4f}, {-61.39f, -0.011f, 0}, {0.7969642f, 0.706153f, 0.706153f}},
    {19, {0, 0.272f, 0.611f}, {-64.115f, -0.011f, 0}, {0.706153f, 0.706153f, 0.706153f}},
    {20, {0, 0.292f, 0.569f}, {-70.27901f, 0, 0}, {0.9143886f, 1.038469f, 0.706153f}},
    {21, {-0.203f, 0.186f, 0.543f}, {-70.279f, 0, 0}, {1.163938f, 1.321882f, 0.8988719f}},
    {22, {-0.037f, 0.353f, 0.437f}, {-65.204f, 0.174f, -0.177f}, {0.766f, 1.356f, 1.024f}},
    {23, {-0.028f, 0.375f, 0.328f}, {-65.204f, 0.174f, -0.177f}, {0.766f, 1.356f, 1.024f}},
};

} // namespace

void carwashray::onFrame() {
    constexpr float kSideReach = 2.4f; // m
    if (!mainsw)
        return;
    const Vec3 direction = sw == Direction::Down ? -kUp : sw == Direction::Left ? -kRight : kRight;
    const auto hit = physics().raycast(object().position(), direction);
    // With nothing in the ray's way, the target stays where it was last put.
    if (!hit)
        return;
    // A downward ray counts at any distance, a sideways one only below 2.4 m: a tagged car 3 m to
    // the side leaves the target at `pot`.
    const bool touches =
        hit->collider->hasTag(tag::FreeJuhang) && (sw == Direction::Down || hit->distance < kSideReach);
    pt->setPosition(touches ? hit->point : pot);
}

// Entering and leaving both go through here, so whatever is switched on is also switched off. The
// camera is optional; the water is not.
void WashSW::setRunning(bool running) {
    for (const Ref<carwashray>& head : cr)
        head->mainsw = running;
    for (const Ref<Carwash>& rotor : cw)
        rotor->startsw = running;
    waters->setActive(running);
    // The nearer clip plane lets the camera draw things between 0.1 and 0.17 away while the wash
    // runs.
    if (DownCamera)
        DownCamera->nearClip = running ? 0.1f : 0.17f;
}

void WashSW::onPlayerEnter() {
    setRunning(true);
    after(1, "carwindowivk", [this] {
        // The player may have left during the delay. If he goes after half a second, the switch is
        // off by now and the sound does not start behind him.
        if (cw.front()->startsw)
            CarWashSound->play();
    });
}

void WashSW::onPlayerExit() {
    setRunning(false);
    CarWashSound->stop();
}

void WashSW1::onStart() {
    const auto fit = std::ranges::find(kWindscreens, prefs().getInt(pref::carnum), &Windscreen::slot);
    // A car without a row, such as number 12, leaves the window as it was placed; reading `fit`
    // would run past the table.
    if (fit == std::end(kWindscreens))
        return;
    // The values are relative to the window's parent, so the fit holds wherever the car stands.
    carwindow->setLocalPosition(fit->position);
    carwindow->setLocalEulerAngles(fit->angles);
    carwindow->setLocalScale(fit->scale);
}

} // namespace rw
