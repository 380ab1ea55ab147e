/*
 * Keeps the rider on his bike, and moves him between an animated and a limp state. Each frame
 * looks ahead for an obstacle; a crash detaches him, sets the bike's crash flag and starts a
 * timer, and when that runs out he is put back in the local pose saved at creation. While the
 * animator is on, it is fed from the bike, and its posed event then pulls the limbs to their
 * grips.
 */
#include "vehicle/bike/bike_animation.hpp"

#include "common/tags.hpp"
#include "engine/physics/physics_world.hpp"

namespace rw::Zorvik2 {
namespace {

constexpr float kCrashSpeed = 50, kLeaningSpeed = 50, kFeetUpSpeed = 30;
constexpr float kCrashReach = 1;      // m
constexpr float kUnseenTime = 0.025f; // s by which the bike may be ahead of where a frame shows it
constexpr float kRidableSlope = 0.7f; // Cosine
constexpr float kRemountPush = 10000; // N
constexpr float kFastestThrow = 14;   // m/s
constexpr float kThrowLift = 4;       // m/s
constexpr float kToppleSpeed = 3;     // rad/s
constexpr tag::Tag kZones[] = {tag::ArrowLigStart,
                               tag::AICarLightCol31,
                               tag::AICarLightCol33,
                               tag::AICarLightCol41,
                               tag::AICarLightCol44,
                               tag::AIStopWall,
                               "COL"};

} // namespace

void BikeAnimation::onCreate() {
    BikeScript = myBike->get<BikeControl>();
    animator = object().get<Animator>();
    ragdoll_ = object().get<Ragdoll>();
    myPosition = object().localPosition();
    myRotation = object().localRotation();
    animator->onPosed.subscribe(*this, &BikeAnimation::holdOn);
}

void BikeAnimation::onFrame() {
    timer = moveTowards(timer, 0, deltaTime());
    if (aboutToCrash())
        throwOff();
    if (timer == 0 && ragdoll_->limp())
        remount();
    if (animator->enabled())
        animate();
}

// Speeds up to 50, about 18.5 m/s, are no crash. Above that the ray is at least 1 m long: at 30
// m/s and a frame of 0.02 s it is 30 * 0.045 = 1.35 m.
bool BikeAnimation::aboutToCrash() const {
    if (BikeScript->speed <= kCrashSpeed)
        return false;
    // At full speed the bike covers more than the usual reach between two looks.
    const float reach = std::max(kCrashReach, BikeScript->body().speed() * (deltaTime() + kUnseenTime));
    // In the air the ray dips by a quarter of its forward part, about 14 degrees, to meet the
    // ground that the bike is falling towards.
    const Vec3 direction = eventPoint->toWorldDirection(normalized(Vec3(0, BikeScript->grounded ? 0 : -0.25f, 1)));
    const std::optional<RayHit> hit = physics().raycast(eventPoint->position(), direction, reach);
    if (!hit || hit->collider->isTrigger() || hit->object->isInside(*myBike))
        return false;
    // The longer ray also meets slopes that can be ridden. A normal above 0.7, under about 45
    // degrees, is let pass, but within the usual 1 m even a slope counts.
    const bool rampAhead = hit->distance > kCrashReach && hit->normal.y > kRidableSlope;
    return !rampAhead && std::ranges::none_of(kZones, [&](tag::Tag zone) { return hit->object->hasTag(zone); });
}

void BikeAnimation::throwOff() {
    // A further hit while he lies skips the throw and just starts the rest time again.
    if (!ragdoll_->limp()) {
        crashSound->play();
        object().setParent(myBike->parent());
        DisableRagdoll(true);
        BikeScript->body().setAngularVelocity(myBike->forward() * sign(BikeScript->MotorRotation) * kToppleSpeed);
    }
    BikeScript->crash = true;
    timer = RestTime;
}

void BikeAnimation::remount() {
    DisableRagdoll(false);
    object().setParent(BikeScript->bikeSetting.MainBody.get());
    object().setLocalPosition(myPosition);
    object().setLocalRotation(myRotation);
    // The heading is read after he is back in his saved pose; before that it would be the way he
    // lay.
    if (std::exchange(BikeScript->crash, false))
        BikeScript->setUpright(object().eulerAngles().y, kRemountPush);
}

void BikeAnimation::DisableRagdoll(bool active) {
    animator->setEnabled(!active);
    // He gets half the bike's velocity, capped, plus the lift: at 40 m/s the half is 20, cut to
    // 14, with 4 upwards added.
    if (active)
        ragdoll_->goLimp(clampLength(BikeScript->body().velocity() / 2.0f, kFastestThrow) + kUp * kThrowLift);
    else
        ragdoll_->recover();
}

void BikeAnimation::animate() {
    const BikeControl& bike = *BikeScript;
    const float step = deltaTime() * 10;
    steer = bike.speed > kLeaningSpeed && grounded ? bike.steer : moveTowards(steer, 0, step);
    // From 2, falling by 10 a second, this lasts 0.2 s, so short hops do not start the airborne
    // animation. The steering line above still uses the last frame's grounded.
    groundedTime = bike.grounded ? 2 : moveTowards(groundedTime, 0, step);
    grounded = groundedTime > 0;
    speed = bike.reversing() ? -bike.speed : bike.speed;

    animator->setFloat("speed", bike.local ? speed : bike.speed);
    animator->setFloat("right", steer);
    animator->setBool("grounded", grounded);
}

void BikeAnimation::holdOn() const {
    if (!ikActive)
        return;
    place(IKPoints.leftHand);
    // Going backwards, he keeps just the left hand on its grip and leaves the other limbs to the
    // animation.
    if (speed <= -1)
        return;
    place(IKPoints.rightHand);
    place(IKPoints.rightFoot);
    if (speed > kFeetUpSpeed)
        place(IKPoints.leftFoot);
}

void BikeAnimation::place(const IKPoint& grip) const {
    if (!grip.point)
        return;
    const Vec3 target = grip.point->position();
    // The joint is aimed at the middle between the limb's root and the grip, shifted by bend,
    // which settles the side it folds to.
    solveTwoBone(grip.limb, target,
                 (grip.limb.upper->position() + target) / 2.0f + object().toWorldDirection(grip.bend));
    grip.limb.end->setRotation(grip.point->rotation());
}

} // namespace rw::Zorvik2
