/*
 * Seats the officer on a motorbike by solving his limbs onto the grips, pegs or road, one stance
 * at a time, and records each result as a still clip. All stances are posed on the same figure, so
 * each solve starts by resetting the limbs. The clips feed an animator that chooses between
 * riding, leaning and jumping by the parameters speed, right and grounded. The poses are worked
 * out while the figure still hangs from the model's root; only afterwards is it moved to the
 * bike's MainBody and given its ragdoll parent, grips and pegs.
 */
#include "content/bike/rider.hpp"

#include "content/people/person_clips.hpp"
#include "content/people/person_ragdoll.hpp"
#include "content/sounds/sounds.hpp"
#include "vehicle/bike/bike_animation.hpp"

namespace rw::content {
namespace {

// In the model's space; the right one of each pair.
constexpr Vec3 kSaddle{0, 0.9f, -0.27f};
constexpr Vec3 kWrist{0.3f, 1.135f, 0.22f};
constexpr Vec3 kAnkleOnPeg{0.25f, 0.43f, -0.24f}, kAnkleOnRoad{0.36f, 0.085f, -0.2f};
constexpr Vec3 kElbowBend{0.5f, -0.4f, -0.2f}, kKneeBend{0.42f, 0.3f, 0.6f};

// What tells one riding pose from another. The defaults give the plain riding pose, back bent 22
// degrees and both feet on the pegs, so a caller names just what differs.
struct Stance {
    Vec3 shift;        ///< m from the saddle
    float crouch = 22; ///< Degrees
    float lean = 0;    ///< Degrees of the back, to the right
    bool leftFootDown = false, rightFootDown = false;
};

// Mirrors a right-hand point or direction across the model's centre plane: for the left side
// kWrist becomes (-0.3, 1.135, 0.22).
Vec3 towards(Side side, Vec3 right) {
    return right * Vec3(outward(side), 1, 1);
}

Quat handRotation(Side side) {
    return euler(-72, 0, 0) * euler(0, -90 * outward(side), 0);
}

Quat footRotation(Side side, bool down) {
    return euler(down ? 0 : 14, 8 * outward(side), 0);
}

/// Poses the figure, whose parent's space is the model's, and takes the pose down as a clip.
AnimationClipPtr clipOf(const Person& person, const Stance& stance) {
    // Wrist and ankle places are given in the space of the root's parent, so the figure must still
    // be a child of the model here.
    const Object& space = *person.root->parent();
    seat(person, {.hips = kSaddle + stance.shift, .recline = -stance.crouch});
    person.bone(Bone::Spine).rotate({0, 0, -stance.lean});
    for (const Side side : kSides) {
        const auto reach = [&](const Limb& limb, Vec3 place, Vec3 bend, float swing, Quat rotation) {
            // The previous stance is still in the joints. Swinging the upper bone forward and
            // straightening the lower one gives the solver the same start every time.
            limb.upper->setLocalEulerAngles({swing, 0, 0});
            limb.lower->setLocalRotation({});
            const Vec3 target = space.toWorldPoint(towards(side, place));
            // The last argument is a point to bend towards: halfway from the joint to the target,
            // then pushed out by the bend direction. It keeps elbows and knees from folding
            // inwards.
            solveTwoBone(limb, target,
                         (limb.upper->position() + target) / 2.0f + space.toWorldDirection(towards(side, bend)));
            // Set after the solve, and in world space, so the hand or foot keeps its angle
            // whatever the limb above it had to do.
            limb.end->setRotation(space.rotation() * rotation);
        };
        const bool down = side == Side::Left ? stance.leftFootDown : stance.rightFootDown;
        reach(person.arm(side), kWrist, kElbowBend, -60, handRotation(side));
        reach(person.leg(side), down ? kAnkleOnRoad : kAnkleOnPeg, kKneeBend, -50, footRotation(side, down));
    }

    BodyPose pose;
    // The shift is in metres of the model's space; dividing by the figure's scale turns it into
    // the figure's own units.
    pose.hips += stance.shift / person.root->localScale();
    for (std::size_t i = 0; i < pose.angles.size(); ++i)
        pose.angles[i] = person.bones[i]->localEulerAngles();
    // The sampler ignores the time it is given, so the clip holds one pose; looping keeps it valid
    // for as long as the state lasts.
    AnimationClip clip = bakeClip(1, 1, [&](float) { return pose; });
    clip.loop = true;
    return std::make_shared<const AnimationClip>(std::move(clip));
}

void addStances(const Person& person) {
    const auto clip = [&](const Stance& stance) { return clipOf(person, stance); };
    const auto hangingOff = [&](float side) {
        return clip({.shift = {0.07f * side, 0, 0}, .crouch = 34, .lean = 9 * side});
    };
    const AnimationClipPtr resting = clip({.shift = {-0.02f, -0.01f, 0}, .leftFootDown = true});
    auto& animator = person.root->add<Animator>();
    // The same clip at -1 and 2 keeps the left foot planted over that whole range. From 2 to 14
    // the foot moves up to its peg, so a speed of 8 is halfway. Below -1 the right foot comes down
    // as well.
    animator.addState({.name = "Ride",
                       .blendParameter = "speed",
                       .blend = {{-3, clip({.leftFootDown = true, .rightFootDown = true})},
                                 {-1, resting},
                                 {2, resting},
                                 {14, clip({})},
                                 {60, clip({.crouch = 26})},
                                 {150, clip({.shift = {0, 0, -0.05f}, .crouch = 46})}}});
    animator.addState({.name = "Lean",
                       .blendParameter = "right",
                       .blend = {{-1, hangingOff(-1)}, {0, clip({.crouch = 32})}, {1, hangingOff(1)}}});
    animator.addState("Jump", clip({.shift = {0, 0.14f, 0.06f}, .crouch = 38}));

    using enum AnimatorTransition::Condition::Test;
    constexpr float kFade = 0.3f, kBend = 0.2f;
    animator.addTransition({"Ride", "Lean", {{"right", Above, kBend}}, {}, kFade});
    animator.addTransition({"Ride", "Lean", {{"right", Below, -kBend}}, {}, kFade});
    // Both conditions have to hold, so the rider sits up again when right is between -0.2 and 0.2:
    // at 0.1 he returns, at 0.5 he stays leaning.
    animator.addTransition({"Lean", "Ride", {{"right", Above, -kBend}, {"right", Below, kBend}}, {}, kFade});
    for (const char* state : {"Ride", "Lean"})
        animator.addTransition({state, "Jump", {{"grounded", False}}, {}, kFade});
    // A landing leads to Ride even in a bend; the transitions from Ride to Lean then take over.
    animator.addTransition({"Jump", "Ride", {{"grounded", True}}, {}, kFade});
    // Each clip carries its own shift from the saddle, so the figure goes back to the plain saddle
    // after the last stance, the jump.
    seat(person, {.hips = kSaddle});
}

Zorvik2::IKPointsClass addGripsAndPegs(const Person& person, const BikeModel& model) {
    const auto hand = [&](Side side) {
        // Placed in the model's space, where kWrist is measured, and then hung on the steering so
        // that the hands follow the handlebars. The pegs stay on the root.
        Object& grip = model.root->addChild("Grip", towards(side, kWrist), handRotation(side));
        grip.setParent(model.steering.get());
        return Zorvik2::IKPoint{person.arm(side), grip, towards(side, kElbowBend)};
    };
    const auto foot = [&](Side side) {
        Object& peg = model.root->addChild("Peg", towards(side, kAnkleOnPeg), footRotation(side, false));
        return Zorvik2::IKPoint{person.leg(side), peg, towards(side, kKneeBend)};
    };
    // Matched by position: right hand, left hand, right foot, left foot.
    return {hand(Side::Right), hand(Side::Left), foot(Side::Right), foot(Side::Left)};
}

} // namespace

void addStillRider(const BikeModel& model) {
    const Person person = buildPerson(*model.root, "officer");
    const AnimationClipPtr riding = clipOf(person, Stance{});
    person.root->add<Animator>().addState("Riding", riding);
}

void addRider(Zorvik2::BikeControl& bike, const BikeModel& model) {
    const Person person = buildPerson(*model.root, "officer");
    // Has to come before the change of parent below, because the stances are measured in the space
    // of the figure's parent.
    addStances(person);
    addRagdoll(person);
    person.root->setName("BikerMan");
    person.root->setParent(bike.bikeSetting.MainBody.get());
    bike.bikeSetting.bikerMan = person.bone(Bone::Hips);

    auto& script = person.root->add<Zorvik2::BikeAnimation>();
    script.IKPoints = addGripsAndPegs(person, model);
    script.myBike = bike.object();
    script.eventPoint = bike.object().addChild("EventPoint", {0, 0.2f, 0.98f});
    script.crashSound = addSound(*script.eventPoint, Sound::Crash4);
}

} // namespace rw::content
