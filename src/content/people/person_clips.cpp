#include "content/people/person_clips.hpp"

#include "engine/core/assets.hpp"

namespace rw::content {
namespace {

constexpr float kAnkleHeight = joint(Bone::FootL).position.y;
constexpr float kThighLength = joint(Bone::ThighL).position.y - joint(Bone::ShinL).position.y;
constexpr float kShinLength = joint(Bone::ShinL).position.y - kAnkleHeight;
constexpr float kHipDrop = joint(Bone::Hips).position.y - joint(Bone::ThighL).position.y;

/// A way of going. One cycle is two steps, and begins as the left heel lands.
struct Gait {
    float speed;     ///< m/s
    float cycle;     ///< s
    float stance;    ///< Share of the cycle that a foot is on the ground.
    float lift;      ///< m that the swinging foot rises
    float hipHeight; ///< m
    float bob;       ///< m that the hips rise over the standing foot; a runner sinks there
    float lean;      ///< Degrees
    float armSwing;  ///< Degrees
    float elbowBend; ///< Degrees
};

constexpr Gait kWalk{kWalkSpeed, 1.04f, 0.6f, 0.05f, 0.935f, 0.018f, 3, 22, 16};
constexpr Gait kRun{kRunSpeed, 0.7f, 0.34f, 0.22f, 0.92f, -0.03f, 10, 38, 82};

struct FootPose {
    Vec2 ankle; ///< (z, y)
    float pitch = 0;
};

/// A foot on the ground lands on its heel, lies flat and leaves from its toe. Whatever touches the ground moves back
/// at exactly the gait's speed, which is why nothing slides.
FootPose standingFoot(const Gait& gait, float t) {
    const float flatAnkle = gait.speed * gait.cycle * gait.stance * (0.42f - t);
    const float pitch = -16 * (1 - smoothStep(0, 0.2f, t)) + 48 * std::pow(inverseLerp(0.55f, 1, t), 2.0f);
    const float pivot = pitch < 0 ? kHeel : kToe;
    const Vec3 fromPivot = euler(pitch, 0, 0) * Vec3(0, kAnkleHeight, -pivot);
    return {{flatAnkle + pivot + fromPivot.z, fromPivot.y}, pitch};
}

FootPose footAt(const Gait& gait, float phase) {
    if (phase < gait.stance)
        return standingFoot(gait, phase / gait.stance);
    const float t = inverseLerp(gait.stance, 1, phase);
    const FootPose from = standingFoot(gait, 1), to = standingFoot(gait, 0);
    const float travelled = smoothStep(0, 1, t);
    const float rise = gait.lift * std::sin(kPi * std::pow(t, 0.75f));
    return {lerp(from.ankle, to.ankle, travelled) + Vec2(0, rise), lerp(from.pitch, to.pitch, travelled)};
}

BodyPose goingPose(const Gait& gait, float phase) {
    BodyPose pose;
    const float leftAhead = std::cos(2 * kPi * phase);
    pose.hips.y = gait.hipHeight + gait.bob * std::cos(4 * kPi * (phase - gait.stance / 2));
    pose[Bone::Spine] = {gait.lean, 0, 0};
    pose[Bone::Chest] = {0, -leftAhead * gait.armSwing / 4, 0};
    pose[Bone::Head] = {-gait.lean * 0.7f, leftAhead * gait.armSwing / 4, 0};

    const std::array feet{footAt(gait, wrap(phase, 1)), footAt(gait, wrap(phase + 0.5f, 1))};
    // The hips come down as far as the legs need to reach both feet.
    constexpr float kReach = (kThighLength + kShinLength) * 0.995f;
    for (const auto& [ankle, pitch] : feet)
        pose.hips.y = std::min(pose.hips.y, kHipDrop + ankle.y + std::sqrt(kReach * kReach - ankle.x * ankle.x));

    for (const Side side : kSides) {
        pose.plant(side, feet[std::size_t(side)].ankle, feet[std::size_t(side)].pitch);
        const float ahead = leftAhead * outward(side);
        pose[onSide(Bone::UpperArmL, side)] = {gait.elbowBend / 5 - ahead * gait.armSwing, 0, 0};
        pose[onSide(Bone::ForearmL, side)] = {-gait.elbowBend - ahead * 10, 0, 0};
    }
    return pose;
}

AnimationClip gaitClip(const Gait& gait) {
    AnimationClip clip = bakeClip(gait.cycle, 40, [&](float phase) { return goingPose(gait, phase); });
    clip.loop = true;
    clip.rootPosition = {{0, {}}, {gait.cycle, kForward * gait.speed * gait.cycle}};
    const auto at = [&](float phase, float value) { return Keyframe<float>{phase * gait.cycle, value}; };
    clip.curves.push_back({"FootstepCurve", {at(0, -0.1f), at(0.25f, 1), at(0.5f, 0.1f), at(0.75f, -1), at(1, -0.1f)}});
    return clip;
}

BodyPose idlePose(float phase) {
    const float breath = std::sin(4 * kPi * phase), glance = std::sin(2 * kPi * phase);
    BodyPose pose;
    pose.hips.y -= 0.006f + 0.002f * breath;
    pose[Bone::Chest] = {-breath, 2 * glance, 0};
    pose[Bone::Head] = {breath, 14 * glance * glance * glance, 0};
    for (const Side side : kSides) {
        pose.plant(side, {0.03f * outward(side), kAnkleHeight});
        pose[onSide(Bone::UpperArmL, side)] = {3 + breath, 0, 0};
        pose[onSide(Bone::ForearmL, side)] = {-12, 0, 0};
    }
    return pose;
}

BodyPose cheerPose(float phase) {
    const float beat = std::sin(4 * kPi * phase), sway = std::sin(2 * kPi * phase);
    BodyPose pose;
    pose.hips.y -= 0.03f - 0.02f * beat;
    pose[Bone::Chest] = {-3, 0, 4 * sway};
    for (const Side side : kSides) {
        pose.plant(side, {0, kAnkleHeight});
        pose[onSide(Bone::UpperArmL, side)] = {-20, 0, outward(side) * (128 + 14 * beat)};
        pose[onSide(Bone::ForearmL, side)] = {0, 0, outward(side) * (32 - 18 * beat)};
    }
    return pose;
}

/// The angle of a triangle between sides a and b, by the law of cosines.
float cornerAngle(float a, float b, float opposite) {
    return degrees(std::acos(std::clamp((a * a + b * b - opposite * opposite) / (2 * a * b), -1.0f, 1.0f)));
}

AnimationClipPtr loopingClip(const char* name, float length, BodyPose (*poseAt)(float)) {
    return cached<AnimationClip>(name, [&] {
        AnimationClip clip = bakeClip(length, 28, poseAt);
        clip.loop = true;
        return clip;
    });
}

/// Keys are interpolated as numbers, so of all the ways to write a rotation this takes the nearest to the last key.
void appendAngles(std::vector<Keyframe<Vec3>>& keys, float time, Vec3 angles) {
    const Vec3 last = keys.empty() ? Vec3() : keys.back().value;
    const auto turnTo = [&](Vec3 to) {
        return Vec3(deltaAngle(last.x, to.x), deltaAngle(last.y, to.y), deltaAngle(last.z, to.z));
    };
    const Vec3 direct = turnTo(angles), flipped = turnTo({180 - angles.x, angles.y + 180, angles.z + 180});
    keys.push_back({time, last + (length(direct) <= length(flipped) ? direct : flipped)});
}

} // namespace

// A positive x angle swings a hanging bone backwards.
void BodyPose::plant(Side side, Vec2 ankle, float pitch) {
    const Vec2 reach = ankle - Vec2(hips.z, hips.y - kHipDrop);
    const float span = length(reach);
    const float thigh = -degrees(std::atan2(reach.x, -reach.y)) - cornerAngle(kThighLength, span, kShinLength);
    const float knee = 180 - cornerAngle(kThighLength, kShinLength, span);
    (*this)[onSide(Bone::ThighL, side)] = {thigh - (*this)[Bone::Hips].x, 0, 0};
    (*this)[onSide(Bone::ShinL, side)] = {knee, 0, 0};
    (*this)[onSide(Bone::FootL, side)] = {pitch - thigh - knee, 0, 0};
}

AnimationClip bakeClip(float length, int samples, const std::function<BodyPose(float)>& poseAt) {
    using Channel = AnimationClip::Channel;
    AnimationClip clip{.length = length};
    for (std::size_t i = 0; i < kSkeleton.size(); ++i)
        clip.tracks.push_back({bonePath(Bone(i)), Channel::Rotation, {}, Interpolation::Linear});
    clip.tracks.push_back({bonePath(Bone::Hips), Channel::Position, {}, Interpolation::Linear});

    for (int sample = 0; sample <= samples; ++sample) {
        const float t = float(sample) / float(samples);
        const BodyPose pose = poseAt(t);
        for (std::size_t i = 0; i < kSkeleton.size(); ++i)
            appendAngles(clip.tracks[i].keys, t * length, pose.angles[i]);
        clip.tracks.back().keys.push_back({t * length, pose.hips});
    }
    return clip;
}

AnimationClipPtr idleClip() {
    return loopingClip("people/idle", 7, idlePose);
}

AnimationClipPtr cheerClip() {
    return loopingClip("people/cheer", 1.2f, cheerPose);
}

AnimationClipPtr walkClip() {
    return cached<AnimationClip>("people/walk", [] { return gaitClip(kWalk); });
}

AnimationClipPtr runClip() {
    return cached<AnimationClip>("people/run", [] { return gaitClip(kRun); });
}

} // namespace rw::content
