/*
 * The controller puts the agent's destination a little ahead of it in onFrame(), and the agent
 * turns and steps towards it in onLateFrame(), so a key press acts in the same frame. Without keys
 * the destination is the agent's own position, and it stands.
 */
#include "world/navigator/example_player_controller.hpp"

#include "common/layers.hpp"
#include "engine/animation/animator.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/physics_world.hpp"

namespace rw::Orlandex::Wayloom::Misc {
namespace {

// This must exceed kArrived, or the keys would never start a walk. An axis at 0.2 leads by 0.4 m,
// which still counts as arrived.
constexpr float kLead = 2;          // m
constexpr float kArrived = 0.5f;    // m
constexpr float kStepHeight = 0.4f; // m
constexpr float kClearance = 0.6f;  // m

} // namespace

void WalkAgent::onLateFrame() {
    const Vec3 way = projectOnPlane(destination - object().position(), kUp);
    bool walking = false;
    if (length(way) > kArrived) {
        const float heading = headingOf(object().forward()), turn = angularSpeed * deltaTime();
        object().setRotation(euler(0, heading + std::clamp(deltaAngle(heading, headingOf(way)), -turn, turn), 0));
        walking = stepAhead();
    }
    body->setBool("WALK", walking);
}

bool WalkAgent::stepAhead() {
    const LayerMask solid{layer::Default};
    const Vec3 knee = object().position() + kUp * kStepHeight, ahead = object().forward();
    if (physics().raycast(knee, ahead, kClearance, solid))
        return false;
    // The ray starts at knee height and ends 0.4 m below the feet, so steps up or down of that
    // size are followed, and a deeper drop gives no ground.
    const auto ground = physics().raycast(knee + ahead * speed * deltaTime(), -kUp, 2 * kStepHeight, solid);
    if (ground)
        object().setPosition(ground->point);
    return ground.has_value();
}

void ExamplePlayerController::onFrame() {
    const Vec3 wish{input().axis(Axis::Horizontal), 0, input().axis(Axis::Vertical)};
    agent->destination = object().position() + object().rotation() * wish * kLead;
}

} // namespace rw::Orlandex::Wayloom::Misc
