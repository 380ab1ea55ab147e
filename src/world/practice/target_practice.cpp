/*
 * Lobs balls at a character, takes health for hard hits and shows what is left on a bar.
 */
#include "world/practice/target_practice.hpp"

#include "engine/physics/physics_world.hpp"
#include "vehicle/fuel/progress_bars.hpp"
#include "world/walking/character_ragdoll.hpp"
#include "world/walking/skill.hpp"

namespace rw {
namespace {

constexpr float kFullHealth = 100, kHarm = 34;
constexpr float kHarmfulSpeed = 6;                  // m/s
constexpr float kFlightTime = 0.9f, kBallLife = 12; // s

} // namespace

void TargetPractice::throwBall() {
    const Vec3 chest = object().position() + kUp * 1.2f;
    const Vec3 from = chest + euler(0, random().range(-25, 25), 0) * object().forward() * 10.0f;
    Object& thrown = scene().instantiate(ball, Pose{from, {}}, court.get());
    // Solves chest = from + v*t + g*t*t/2 for v, so the ball arrives after 0.9 s; over 10 m that
    // is about 11.1 m/s along the ground.
    thrown.get<Body>()->setVelocity((chest - from) / kFlightTime - kGravity * kFlightTime / 2.0f);
    thrown.destroy(kBallLife);
}

void TargetPractice::onFrame() {
    bar->m_FillAmount = life->health / kFullHealth;
}

void TargetPractice::onCollisionEnter(const Collision& collision) {
    // A Bullet that merely rolls against the character is too slow to count. Three harmful hits
    // use up 100.
    if (collision.otherObject.get<Bullet>() && length(collision.relativeVelocity) > kHarmfulSpeed)
        life->health -= kHarm;
}

} // namespace rw
