/*
 * Gets the driver out of the car, walks them about and brings them back, using the on-screen stick
 * and buttons. All walking goes through walkAfter, which steers afresh towards a goal that may
 * move; walkTo and getIn build on it with fixed points. The walker belongs to the driver's seat,
 * so the cockpit must exist even while nobody sits in it.
 */
#include "cockpit/driver_seat.hpp"
#include "playtest/pilots/motorist.hpp"
#include "world/walking/cgui.hpp"
#include "world/walking/character.hpp"
#include "world/walking/character_camera.hpp"

namespace rw::playtest {
namespace {

constexpr int kWalkingFinger = 94;
constexpr float kArrived = 0.4f;   // m
constexpr float kLongestWalk = 90; // s

} // namespace

Character& Motorist::walker() {
    return *cockpit().parts.seat->driver;
}

Play Motorist::getOut() {
    co_await until([this] { return cockpit().PersonBtnOn; }, 5, "the driver to sit");
    co_await select(Lever::P);
    setFoot(Foot::Off);
    if (cockpit().safebeltsw)
        co_await tap("safebeltswf");
    co_await tap("PersonChk");
    co_await until([this] { return walker().gui->controls->active(); }, 4, "the controls on foot");
}

Play Motorist::walkTo(Vec3 goal) {
    co_await walkAfter(
        [this, goal]() -> std::optional<Vec3> {
            if (length(projectOnPlane(goal - walker().object().position(), kUp)) < kArrived)
                return {};
            return goal;
        },
        kLongestWalk);
}

Play Motorist::walkAfter(std::function<std::optional<Vec3>()> goal, float timeout) {
    // This condition does the steering as well: each time until polls it, it moves the finger, and
    // it turns true when there is no goal left or the walker is inactive.
    const auto arrived = [this, goal = std::move(goal)] {
        const std::optional<Vec3> aim = walker().object().active() ? goal() : std::nullopt;
        if (!aim)
            return true;
        const Vec3 way = projectOnPlane(*aim - walker().object().position(), kUp);
        const Rect stick = walker().gui->controls->child("MoveBtn")->get<ui::Box>()->screenRect();
        // Sideways the stick turns the camera, and forwards it walks where the camera looks.
        const float turn = deltaAngle(walker().cameraController->angleH, headingOf(way));
        // Being 10 degrees off puts the stick 30 degrees to the side. From 30 degrees off it
        // points fully sideways, so the walker turns without going forwards, and it never points
        // back.
        const float angle = radians(std::clamp(turn * 3, -90.0f, 90.0f));
        touch(kWalkingFinger, stick.centre() + Vec2(std::sin(angle), std::cos(angle)) * stick.width * 0.49f);
        return false;
    };
    co_await until(arrived, timeout, "the end of the walk");
    lift(kWalkingFinger);
    co_await nextFrame();
}

Play Motorist::getIn() {
    if (!cockpit().onFoot)
        co_return;
    co_await until([this] { return walker().gui->controls->active(); }, 4, "the controls on foot");
    const Object& body = car().object();
    const Vec3 from = body.toLocalPoint(walker().object().position());
    const float side = -1.8f, end = sign(from.z) * 3.4f;
    // The walker boards from 1.8 m left of the car's middle. Anyone not clearly on that side first
    // goes round the nearer end: from x = 2, z = 1 the way is (1.8, 3.4), (-1.8, 3.4), then (-1.8,
    // 0), which keeps clear of the body.
    if (from.x > side / 2) {
        co_await walkTo(body.toWorldPoint({std::min(from.x, -side), 0, end}));
        co_await walkTo(body.toWorldPoint({side, 0, end}));
    }
    co_await walkTo(body.toWorldPoint({side, 0, 0}));
    co_await tap("Interact");
    co_await until([this] { return !cockpit().onFoot; }, 8, "the driver to sit");
}

} // namespace rw::playtest
