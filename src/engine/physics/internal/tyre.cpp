#include "engine/physics/internal/tyre.hpp"

#include "engine/physics/internal/pair.hpp"
#include "engine/physics/physics_world.hpp"

namespace rw::physics {
namespace {

constexpr float kLeastSlant = 0.3f;       // Steeper faces are walls.
constexpr float kEdgeCosine = 0.96f;      // 16 degrees
constexpr float kLeastDroop = 0.015f;     // m
constexpr float kStopRecovery = 5;        // 1/s
constexpr float kGreatestStopRise = 0.3f; // m/s
// Slip is a ratio to the road speed, but to no less than these, in m/s.
constexpr float kForwardSlipSpeed = 4, kSidewaysSlipSpeed = 2;
/// The trailing tyres corner more stiffly, as on a real car, which keeps it from spinning at speed.
constexpr float kTrailingStiffness = 1.5f;
/// How much of a full friction circle applies: a locked or spinning tyre keeps most of its sideways grip.
constexpr float kGripCoupling = 0.4f;

float greatestFriction(const FrictionCurve& curve, float slip) {
    const float fall = smoothStep(curve.extremumSlip, curve.asymptoteSlip, std::abs(slip));
    return std::max(0.0f, lerp(curve.extremumValue, curve.asymptoteValue, fall) * curve.stiffness);
}

/// Friction over slip on the rising part, a parabola with its top at the extremum.
float frictionSlope(const FrictionCurve& curve, float slip) {
    const float extremum = std::max(curve.extremumSlip, 0.01f);
    const float rise = clamp01(std::abs(slip) / extremum);
    return std::max(curve.extremumValue * curve.stiffness * (2 - rise) / extremum, 1e-3f);
}

} // namespace

Chassis::Chassis(const BodyState& body)
    : centre(fromBullet(body.rigid.getCenterOfMassPosition())), velocity(body.velocity()),
      angularVelocity(fromBullet(body.rigid.getAngularVelocity())),
      inverseMass(fromBullet(body.rigid.getLinearFactor()) * body.rigid.getInvMass()),
      inverseInertia(fromBullet(body.rigid.getInvInertiaTensorWorld())) {
    const Vec3 freedom = fromBullet(body.rigid.getAngularFactor());
    for (int axis = 0; axis < 3; ++axis)
        inverseInertia[axis] *= freedom * freedom[axis];
}

Tyre::Row::Row(const Chassis& chassis, Vec3 point, Vec3 direction, Vec3 groundVelocity)
    : direction(direction), arm(cross(point - chassis.centre, direction)),
      linearResponse(chassis.inverseMass * direction), angularResponse(chassis.inverseInertia * arm),
      response(std::max(dot(direction, linearResponse) + dot(arm, angularResponse), 1e-9f)),
      groundSpeed(dot(direction, groundVelocity)) {}

inline float Tyre::Row::speed(const Chassis& chassis) const {
    return dot(direction, chassis.velocity) + dot(arm, chassis.angularVelocity) - groundSpeed;
}

inline void Tyre::Row::set(Chassis& chassis, float total) {
    const float change = total - std::exchange(impulse, total);
    chassis.velocity += linearResponse * change;
    chassis.angularVelocity += angularResponse * change;
}

Tyre::Tyre(WheelState& wheel)
    : wheel_(wheel), settings_(wheel.owner.settings), mount_(wheel.owner.object().pose()), up_(mount_.rotation * kUp) {}

Ray Tyre::probe(const Chassis& chassis) const {
    // A falling wheel looks a step ahead, so that the bump stop catches it in time.
    const float fall = std::max(0.0f, -dot(chassis.velocity, up_)) * kStep;
    return {mount_.position, -up_, settings_.suspensionDistance + settings_.radius + fall};
}

void Tyre::begin(Chassis& chassis, const std::optional<ColliderHit>& ground, float sprungMass) {
    beginSpin();
    if (!ground || dot(ground->normal, up_) < kLeastSlant)
        return;
    ground_ = ground->collider;
    point_ = mount_.position - up_ * ground->distance;
    drop_ = ground->distance - settings_.radius;

    const BodyState* mover = moverOf(*ground_, wheel_.body);
    const Vec3 groundVelocity = mover ? mover->velocityAt(point_) : Vec3();
    const Vec3 normal = steadyNormal(ground->normal, length(chassis.velocity - groundVelocity));
    slant_ = std::max(dot(normal, up_), kLeastSlant);
    const float steer = radians(wheel_.owner.steerAngle);
    const Vec3 axle = mount_.rotation * Vec3(std::cos(steer), 0, -std::sin(steer));
    const Vec3 forward = normalized(cross(axle, normal));
    const Vec3 gripPoint = point_ + up_ * settings_.forceHeight;
    support_ = Row(chassis, point_, normal, groundVelocity);
    forward_ = {Row(chassis, gripPoint, forward, groundVelocity)};
    sideways_ = {Row(chassis, gripPoint, cross(normal, forward), groundVelocity)};
    beginSuspension(sprungMass);
    beginGrip(chassis, sprungMass);

    springImpulse_ = wheel_.impulses.spring;
    support_.set(chassis, springImpulse_);
    forward_.set(chassis, wheel_.impulses.forward);
    sideways_.set(chassis, wheel_.impulses.sideways);
}

// A ray that meets the bevel of a kerb would take it for a ramp and throw the car into the air. So a sudden change of
// slope counts only once the wheel has rolled its own radius on it.
Vec3 Tyre::steadyNormal(Vec3 faceNormal, float speed) {
    if (wheel_.contact && dot(wheel_.contact->normal, faceNormal) < kEdgeCosine &&
        dot(wheel_.contact->normal, up_) > dot(faceNormal, up_) && wheel_.edgeTravel < settings_.radius) {
        wheel_.edgeTravel += speed * kStep;
        return wheel_.contact->normal;
    }
    wheel_.edgeTravel = 0;
    return faceNormal;
}

void Tyre::beginSpin() {
    const float radius = settings_.radius;
    const float inertia = std::max(settings_.mass * radius * radius / 2, 1e-3f);
    // Damping acts on the spin that the step ends with, which is the same as a greater inertia.
    inverseInertia_ = 1 / (inertia + settings_.spinDamping * kStep);
    const float motor = std::isfinite(wheel_.owner.motorTorque) ? wheel_.owner.motorTorque : 0;
    freeSpin_ = (wheel_.spin * inertia + motor * kStep) * inverseInertia_;
    const float rolling = settings_.rollingResistance * wheel_.impulses.spring * radius;
    brakeSpin_ = (std::max(0.0f, wheel_.owner.brakeTorque) * kStep + rolling) * inverseInertia_;
}

void Tyre::beginSuspension(float sprungMass) {
    const float travel = settings_.suspensionDistance, rest = travel * settings_.restPosition;
    const float weight = sprungMass * -kGravity.y;
    const float frequency = 2 * kPi * settings_.springFrequency;
    const float stiffness = std::max(sprungMass * frequency * frequency, weight / std::max(travel - rest, kLeastDroop));
    const float damper = 2 * settings_.dampingRatio * std::sqrt(stiffness * sprungMass);
    // The damper feels the body's own speed, not the ground's height, so a step in the road gives no jolt.
    if (drop_ <= travel) {
        springPush_ = (weight + stiffness * (rest - std::max(drop_, 0.0f))) * kStep;
        springDamping_ = (damper + stiffness * kStep) * kStep;
    }
    leastRise_ = drop_ >= 0 ? -drop_ * slant_ / kStep : std::min(-drop_ * kStopRecovery, kGreatestStopRise);
}

void Tyre::beginGrip(const Chassis& chassis, float sprungMass) {
    const float forwardSlip = wheel_.contact ? wheel_.contact->forwardSlip : 0;
    const float sidewaysSlip = wheel_.contact ? wheel_.contact->sidewaysSlip : 0;
    forward_.friction = greatestFriction(settings_.forwardFriction, forwardSlip);
    sideways_.friction = greatestFriction(settings_.sidewaysFriction, sidewaysSlip);

    // A tyre's stiffness grows more slowly than its load.
    const float restingLoad = sprungMass * -kGravity.y * kStep;
    const float load = (restingLoad + wheel_.impulses.spring) / 2;
    const float roadSpeed = std::abs(wheel_.contact ? wheel_.roadSpeed : forward_.speed(chassis));
    const bool trailing = dot(mount_.position - chassis.centre, forward_.direction) * wheel_.roadSpeed < 0;
    forward_.compliance = roadSpeed / (frictionSlope(settings_.forwardFriction, forwardSlip) * load);
    sideways_.compliance = roadSpeed / (frictionSlope(settings_.sidewaysFriction, sidewaysSlip) * load *
                                        (trailing ? kTrailingStiffness : 1));
}

void Tyre::solveSuspension(Chassis& chassis) {
    if (!ground_)
        return;
    const float response = support_.response;
    const float unsupported = support_.speed(chassis) - response * support_.impulse;
    springImpulse_ = std::max(0.0f, (springPush_ - springDamping_ * unsupported) / (1 + springDamping_ * response));
    support_.set(chassis, std::max(springImpulse_, (leastRise_ - unsupported) / response));
}

float Tyre::spinAfter(float tyreImpulse) const {
    const float unbraked = freeSpin_ - tyreImpulse * settings_.radius * inverseInertia_;
    return std::abs(unbraked) <= brakeSpin_ ? 0 : unbraked - sign(unbraked) * brakeSpin_;
}

void Tyre::solveGrip(Chassis& chassis) {
    if (!ground_)
        return;
    // Brake and tyre are solved together, since the wheel is far too light to pass an impulse between them. First
    // suppose that the brake holds; if it cannot, it takes away all that it can.
    const float radius = settings_.radius;
    const float limit = forward_.friction * support_.impulse;
    const float ungripped = forward_.speed(chassis) - forward_.response * forward_.impulse;
    const float give = forward_.response + forward_.compliance;
    float push = std::clamp(-ungripped / give, -limit, limit);
    if (const float spin = spinAfter(push); spin != 0) {
        const float rimSpeed = (freeSpin_ - sign(spin) * brakeSpin_) * radius;
        push = std::clamp((rimSpeed - ungripped) / (give + radius * radius * inverseInertia_), -limit, limit);
    }
    forward_.set(chassis, push);

    const float used = limit > 0 ? push / limit : 0;
    const float sideLimit = sideways_.friction * support_.impulse * (1 - kGripCoupling / 2 * used * used);
    const float drift = sideways_.speed(chassis) - sideways_.response * sideways_.impulse;
    sideways_.set(chassis, std::clamp(-drift / (sideways_.response + sideways_.compliance), -sideLimit, sideLimit));
}

void Tyre::finish(const Chassis& chassis) {
    wheel_.before = wheel_.now;
    wheel_.roadSpeed = ground_ ? forward_.speed(chassis) : dot(chassis.velocity, mount_.rotation * kForward);
    finishSpin(wheel_.roadSpeed);
    wheel_.impulses = {springImpulse_, forward_.impulse, sideways_.impulse};

    const float travel = settings_.suspensionDistance;
    if (!ground_ || (drop_ > travel && support_.impulse <= 0)) {
        wheel_.now.drop = travel;
        wheel_.contact.reset();
        return;
    }
    wheel_.now.drop = std::min(drop_ + support_.speed(chassis) * kStep / slant_, travel);
    const float pace = std::abs(wheel_.roadSpeed);
    WheelContact& contact = wheel_.contact ? *wheel_.contact : wheel_.contact.emplace();
    contact.point = point_;
    contact.normal = support_.direction;
    contact.forwardDirection = forward_.direction;
    contact.sidewaysDirection = sideways_.direction;
    contact.force = support_.impulse / kStep;
    contact.forwardSlip = (wheel_.spin * settings_.radius - wheel_.roadSpeed) / std::max(pace, kForwardSlipSpeed);
    contact.sidewaysSlip = sideways_.speed(chassis) / std::max(pace, kSidewaysSlipSpeed);
    if (contact.collider.get() != &ground_->owner)
        contact.collider = ground_->owner;
    pushGround();
}

void Tyre::finishSpin(float roadSpeed) {
    // More spin than the curve's asymptote changes no force. It would only be stored, and drive the car on after the
    // pedal is let go.
    float spin = spinAfter(forward_.impulse);
    if (const float direction = sign(spin); wheel_.owner.motorTorque * direction > 0) {
        const float slipSpeed =
            settings_.forwardFriction.asymptoteSlip * std::max(std::abs(roadSpeed), kForwardSlipSpeed);
        spin = direction * std::min(std::abs(spin), (std::abs(roadSpeed) + slipSpeed) / settings_.radius);
    }
    wheel_.spin = spin;
    wheel_.before.angle = std::remainder(wheel_.before.angle, 2 * kPi);
    wheel_.now.angle = wheel_.before.angle + spin * kStep;
}

void Tyre::pushGround() const {
    if (!ground_->dynamic())
        return;
    // The wheel was solved as if the ground were immovable, so a light body gets only its share of the reaction.
    BodyState& ground = *ground_->body;
    const float share = std::min(1.0f, ground.settings.mass / wheel_.body->settings.mass);
    const Vec3 impulse = support_.direction * support_.impulse + forward_.direction * forward_.impulse +
                         sideways_.direction * sideways_.impulse;
    ground.rigid.applyImpulse(toBullet(impulse * -share), toBullet(point_) - ground.rigid.getCenterOfMassPosition());
    ground.wake();
}

} // namespace rw::physics
