// Vectors, rotations and the small functions that rules are written in.
//
// Space is left-handed: x right, y up, z forward, in metres. Angles are degrees. Euler angles apply z, then x, then
// y; positive yaw turns right and positive pitch looks down.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace rw {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

using glm::cross;
using glm::distance;
using glm::dot;
using glm::length;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

constexpr float radians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float degrees(float radians) {
    return radians * (180 / kPi);
}
constexpr float clamp01(float x) {
    return std::clamp(x, 0.0f, 1.0f);
}
/// -1 below zero, otherwise +1.
constexpr float sign(float x) {
    return x < 0 ? -1.0f : 1.0f;
}
/// The nearest whole number, halves to even.
inline float roundHalfEven(float x) {
    return std::nearbyint(x);
}

/// Blends from a to b; t is clamped to 0..1, here and in every other lerp.
constexpr float lerp(float a, float b, float t) {
    return a + (b - a) * clamp01(t);
}
inline Vec2 lerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * clamp01(t);
}
inline Vec3 lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * clamp01(t);
}
/// Where x lies between a and b, clamped to 0..1; 0 when they are equal.
constexpr float inverseLerp(float a, float b, float x) {
    return a == b ? 0 : clamp01((x - a) / (b - a));
}
constexpr float smoothStep(float from, float to, float x) {
    const float t = inverseLerp(from, to, x);
    return t * t * (3 - 2 * t);
}
/// Wraps x into 0..period, the end excluded.
float wrap(float x, float period);
/// The shortest turn from one angle to another, -180..180.
float deltaAngle(float from, float to);
float lerpAngle(float from, float to, float t);
float moveTowards(float from, float to, float maxStep);
Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep);
/// A critically damped spring that reaches its target in about `smoothTime`; `velocity` is its state.
float smoothDamp(float from, float to, float& velocity, float smoothTime, float dt);
float smoothDampAngle(float from, float to, float& velocity, float smoothTime, float dt);
Vec3 smoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float dt);
/// Smooth gradient noise, 0..1, 0.5 at whole coordinates.
float perlinNoise(float x, float y);

inline float lengthSquared(Vec3 v) {
    return dot(v, v);
}
/// The unit vector, or zero for a vector too short to have a direction.
Vec3 normalized(Vec3 v);
Vec2 normalized(Vec2 v);
Vec3 clampLength(Vec3 v, float maxLength);
Vec3 projectOnPlane(Vec3 v, Vec3 normal);
/// The unsigned angle, 0..180; 0 when either vector has no length.
float angleBetween(Vec3 a, Vec3 b);
float angleBetween(Vec2 a, Vec2 b);
/// The angle from a to b, positive in the sense of `angleAxis` about `axis`.
float signedAngle(Vec3 a, Vec3 b, Vec3 axis);
/// The yaw that looks along a direction, 0..360.
float headingOf(Vec3 direction);

Quat euler(float x, float y, float z);
inline Quat euler(Vec3 angles) {
    return euler(angles.x, angles.y, angles.z);
}
/// The Euler angles of a rotation, each 0..360.
Vec3 eulerAngles(Quat rotation);
Quat angleAxis(float angle, Vec3 axis);
/// The rotation whose z axis is `forward`; no rotation for a zero vector.
Quat lookRotation(Vec3 forward, Vec3 up = kUp);
Quat fromToRotation(Vec3 from, Vec3 to);
Quat slerp(Quat a, Quat b, float t);
float angleBetween(Quat a, Quat b);
Quat rotateTowards(Quat from, Quat to, float maxAngle);
Mat4 composeMatrix(Vec3 position, Quat rotation, Vec3 scale = Vec3(1));

struct Pose {
    Vec3 position;
    Quat rotation;
};

/// An axis-aligned rectangle, given by its least corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    bool contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    /// Whether the two share any area; touching edges do not count.
    bool overlaps(const Rect& o) const {
        return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
    }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box; empty until a point is included.
struct Bounds {
    Vec3 min{kInfinity};
    Vec3 max{-kInfinity};

    bool empty() const { return min.x > max.x; }
    Vec3 centre() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }
    bool contains(Vec3 p) const { return glm::min(min, p) == min && glm::max(max, p) == max; }
    void include(Vec3 p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    /// The box around this one after a transformation.
    Bounds transformed(const Mat4& matrix) const;
};

} // namespace rw
