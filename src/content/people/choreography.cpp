/*
 * Turns sparse notes into whole poses, and samples those into a clip. poseAt works from the hips
 * outwards, because a bone's place and local angles depend on its parent: first the trunk, then
 * the legs and arms, whose knees and elbows are solved from where ankles and wrists should be.
 * bake runs through the notes in either direction and adds tracks for the figure's size and its
 * shadow.
 */
#include "content/people/choreography.hpp"

namespace rw::content {
namespace {

constexpr float kSamplesPerSecond = 30;

Vec3 offsetOf(Bone bone) {
    return joint(bone).position - joint(joint(bone).parent).position;
}

/// Builds a pose from the hips outwards, in the figure's space.
class Poser {
public:
    Poser(Vec3 hips, float size) : size_(size) { pose.hips = hips; }

    // Climbs to the hips, so the bones above this one must have been turned already.
    Vec3 positionOf(Bone bone) const {
        const Bone parent = joint(bone).parent;
        return bone == Bone::Hips ? pose.hips : positionOf(parent) + rotationOf(parent) * offsetOf(bone) * size_;
    }
    Quat rotationOf(Bone bone) const { return rotations_[std::size_t(bone)]; }

    // Takes a rotation in the figure's space and stores it relative to the parent. Turning the
    // parent afterwards would carry this bone along and leave its kept rotation wrong.
    void turn(Bone bone, Quat rotation) {
        pose[bone] = eulerAngles(bone == Bone::Hips ? rotation : conjugate(rotationOf(joint(bone).parent)) * rotation);
        rotations_[std::size_t(bone)] = rotation;
    }

    /// `front` is where the limb's front faces. A knee bends that way (`bendSign` 1) and an elbow the other (-1).
    void reach(Bone end, Vec3 target, Vec3 front, float bendSign) {
        const Bone lower = joint(end).parent, upper = joint(lower).parent;
        const float a = length(offsetOf(lower)) * size_, b = length(offsetOf(end)) * size_;
        const Vec3 root = positionOf(upper), along = normalized(target - root);
        // A target out of reach is approached, not met. Stopping just short of full length keeps a
        // slight bend.
        const float span = std::clamp(distance(root, target), 0.1f, (a + b) * 0.9995f);
        // The law of cosines gives how far along the line the joint lies. With both bones 0.45 and
        // a span of 0.72 it is 0.36, and the joint stands 0.27 off the line.
        const float centre = (span * span + a * a - b * b) / (2 * span);
        const Vec3 facing = normalized(projectOnPlane(front, along)), hinge = cross(-along, facing);
        // Bones of unequal length cannot fold to the shortest span; the root would then be of a
        // negative number.
        const Vec3 middle = along * centre + facing * bendSign * std::sqrt(std::max(a * a - centre * centre, 0.0f));
        const auto lay = [&](Bone bone, Bone next, Vec3 direction) {
            const Vec3 up = -normalized(direction);
            turn(bone, lookRotation(cross(hinge, up), up) * fromToRotation(offsetOf(next), -kUp));
        };
        // The upper bone goes first, as the lower one's angles are relative to it.
        lay(upper, lower, middle);
        lay(lower, end, along * span - middle);
    }

    BodyPose pose;

private:
    float size_;
    std::array<Quat, kSkeleton.size()> rotations_{};
};

/// Where a foot is, and its yaw.
std::pair<Vec3, float> footAt(const std::vector<Choreography::Step>& steps, Side side, float time) {
    Vec3 ankle = joint(onSide(Bone::FootL, side)).position;
    float yaw = 0;
    // Each step starts from where the one before left the foot, so they must be in order of time.
    // The lift is a half sine: a step from 0.88 to 1.24 s is highest at 1.06.
    for (const Choreography::Step& step : steps) {
        const float share = smoothStep(step.from, step.to, time);
        ankle =
            lerp(ankle, step.ankle, share) + kUp * step.lift * std::sin(kPi * inverseLerp(step.from, step.to, time));
        yaw = lerp(yaw, step.yaw, share);
    }
    return {ankle, yaw};
}

} // namespace

BodyPose Choreography::poseAt(float time) const {
    using enum Interpolation;
    const float scale = sampleKeys(size, time, Eased);
    const Vec3 bend = sampleKeys(trunk, time, Spline);
    const Quat facing = euler(0, bend.y, 0);
    // The shares are of the whole bend and do not add up along the spine: of 50 degrees the hips
    // take 30 and the chest 57.5.
    const auto bent = [&](float share) { return facing * euler(bend.x * share, 0, bend.z * share); };

    Poser body(sampleKeys(hips, time, Spline), scale);
    body.turn(Bone::Hips, bent(0.6f));
    body.turn(Bone::Spine, bent(0.95f));
    body.turn(Bone::Chest, bent(1.15f));
    body.turn(Bone::Neck, bent(0.7f));
    // Only a forward bend tips the head, so it stays level when the trunk leans back.
    body.turn(Bone::Head, facing * euler(std::max(bend.x, 0.0f) * 0.5f + sampleKeys(nod, time, Eased), 0, 0));

    for (const Side side : kSides) {
        const auto [ankle, yaw] = footAt(steps[std::size_t(side)], side, time);
        const Quat toes = euler(0, yaw, 0);
        body.reach(onSide(Bone::FootL, side), ankle, toes * Vec3(outward(side) * 0.12f, 0.7f, 1), 1);
        body.turn(onSide(Bone::FootL, side), toes);

        const Hand& hand = hands[std::size_t(side)];
        const Vec3 offset = hand.fromShoulder.empty() ? hanging(side) : sampleKeys(hand.fromShoulder, time, Eased);
        // The offset turns with the body's yaw but not with its bend.
        const Vec3 loose = body.positionOf(onSide(Bone::UpperArmL, side)) + facing * offset * scale;
        body.reach(onSide(Bone::HandL, side), lerp(loose, hand.hold, sampleKeys(hand.holding, time, Eased)),
                   facing * Vec3(-outward(side) * 0.35f, 0.9f, 0.6f), -1);
    }
    return body.pose;
}

AnimationClip Choreography::bake(float from, float to) const {
    const float duration = std::abs(to - from);
    // Must come to at least 1, as the loop divides by it. A clip of 1.5 s gets 45 steps and 46
    // keys.
    const int samples = int(duration * kSamplesPerSecond);
    AnimationClip clip = bakeClip(duration, samples, [&](float t) { return poseAt(lerp(from, to, t)); });
    AnimationClip::Track sizes{bonePath(Bone::Hips), AnimationClip::Channel::Scale, {}, Interpolation::Linear};
    for (int sample = 0; sample <= samples; ++sample) {
        const float t = float(sample) / float(samples);
        sizes.keys.push_back({t * duration, Vec3(sampleKeys(size, lerp(from, to, t), Interpolation::Eased))});
    }
    clip.tracks.push_back(std::move(sizes));
    AnimationClip::Track shadow{"Shadow", AnimationClip::Channel::Position, {}, Interpolation::Linear};
    // Counts on the places lying right after as many tracks as there are bones. The size track was
    // appended behind them, so it does not shift the index.
    for (const auto& [time, place] : clip.tracks[kSkeleton.size()].keys)
        shadow.keys.push_back({time, projectOnPlane(place, kUp)});
    clip.tracks.push_back(std::move(shadow));
    // The feet are where the notes put them, not on whatever lies below.
    clip.curves = {{"leftFootWeight", {{0, 0}}}, {"rightFootWeight", {{0, 0}}}};
    return clip;
}

} // namespace rw::content
