/*
 * Drives an opponent's car after a target. Each physics step picks an aim point beside the target,
 * derives a desired speed from how much caution is due, and hands steering and pedals to the
 * CarController on the same object. Contact with another car of this kind sets a swerve and a
 * slowdown, which the following steps apply until their time runs out.
 */
#include "multiplayer/track/car_ai_control.hpp"

#include "multiplayer/track/opponent.hpp"

namespace rw::Fenwild::Vehicles::Car {
namespace {

constexpr float kAvoidTime = 1; // s
constexpr float kSlowdownBehind = 0.5f;
/// Of the top speed's figure, in m/s: above it the car's heading is the way it travels.
constexpr float kTravellingShare = 0.1f;

} // namespace

void CarAIControl::onCreate() {
    m_CarController = object().get<CarController>();
    m_Rigidbody = object().get<Body>();
    m_RandomPerlin = random().value() * 100;
    // Finding a tracker doesn't start the car: m_Driving stays as it was, while SetTarget sets
    // both.
    if (const Ref<Object> tracker = scene().find(std::string(AICarTrack::kPrefix) + object().name()))
        m_Target = tracker;
}

void CarAIControl::SetTarget(Object& target) {
    m_Target = target;
    m_Driving = true;
}

void CarAIControl::onPhysicsStep() {
    if (!m_Target || !m_Driving)
        return m_CarController->Move(0, 0, -1, 1);

    const bool avoiding = clock().time() < m_AvoidOtherCarTime;
    // Noise of 0..1 becomes -1..1 before scaling: 0.75 with a distance of 3 m aims 1.5 m to the
    // target's right.
    const float aside = avoiding ? m_AvoidPathOffset : (2 * noise(m_LateralWanderSpeed) - 1) * m_LateralWanderDistance;
    const Vec3 aim = m_Target->position() + m_Target->right() * aside;

    const float lack = desiredSpeed() * (avoiding ? m_AvoidOtherCarSlowdown : 1) - m_CarController->CurrentSpeed();
    // By default 10 mph too slow gives a pedal of 0.4, while 1 mph too fast already brakes fully.
    // The noise then scales this by 0.9 to 1.
    const float pedal = std::clamp(lack * (lack < 0 ? m_BrakeSensitivity : m_AccelSensitivity), -1.0f, 1.0f) *
                        lerp(1 - m_AccelWanderAmount, 1.0f, noise(m_AccelWanderSpeed));
    // The same pedal goes in twice: Move takes its positive part as throttle and its negative part
    // as foot brake, so the two never act together. At the default sensitivity, 20 degrees off
    // gives full steering.
    m_CarController->Move(bearingOf(aim) * m_SteerSensitivity, pedal, pedal, 0);

    if (m_StopWhenTargetReached && distance(aim, object().position()) < m_ReachTargetThreshold)
        m_Driving = false;
}

float CarAIControl::desiredSpeed() const {
    const float top = m_CarController->MaxSpeed();
    if (m_BrakeCondition == BrakeCondition::NeverBrake)
        return top;

    // At low speed the direction of travel says little, so the way the car faces is used.
    const Vec3 heading = m_Rigidbody->speed() > kTravellingShare * top ? m_Rigidbody->velocity() : object().forward();
    const float ofTarget =
        m_BrakeCondition == BrakeCondition::TargetDistance
            ? inverseLerp(m_CautiousMaxDistance, 0, distance(m_Target->position(), object().position()))
            : inverseLerp(0, m_CautiousMaxAngle, angleBetween(m_Target->forward(), heading));
    const float ofSpin =
        inverseLerp(0, m_CautiousMaxAngle, length(m_Rigidbody->angularVelocity()) * m_CautiousAngularVelocityFactor);
    // The greater caution wins. With a top speed of 200, a factor of 0.05 and a caution of 0.75,
    // the result is 57.5.
    return lerp(top, top * m_CautiousSpeedFactor, std::max(ofTarget, ofSpin));
}

void CarAIControl::onCollisionStay(const Collision& collision) {
    const Object& other = collision.otherObject;
    // Slows down only if the other car is ahead; one behind causes just the swerve.
    if (other.get<CarAIControl>())
        avoid(other, std::abs(bearingOf(other.position())) < 90 ? kSlowdownBehind : 1);
}

void CarAIControl::avoid(const Object& other, float slowdown) {
    // Renewed for as long as the contact lasts, so the swerve ends a second after the last touch.
    m_AvoidOtherCarTime = clock().time() + kAvoidTime;
    m_AvoidOtherCarSlowdown = slowdown;
    m_AvoidPathOffset = m_LateralWanderDistance * -sign(bearingOf(other.position()));
}

float CarAIControl::noise(float rate) const {
    return perlinNoise(float(clock().time()) * rate, m_RandomPerlin);
}

float CarAIControl::bearingOf(Vec3 point) const {
    const Vec3 local = object().toLocalPoint(point);
    return degrees(std::atan2(local.x, local.z));
}

} // namespace rw::Fenwild::Vehicles::Car
