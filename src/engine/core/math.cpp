/*
 * Scalar, vector, rotation and box arithmetic on top of glm. Public functions take and return
 * angles in degrees and use radians only inside. Directions too short to have a direction become
 * the zero vector in normalized(), and angleAxis() and lookRotation() test for that before they
 * build a rotation. Heading and yaw count from +Z towards +X.
 */
#include "engine/core/math.hpp"

#include <cstdint>

namespace rw {
namespace {

constexpr float kTiny = 1e-6f;

template <class V>
V unitOrZero(V v) {
    const float size = length(v);
    return size > kTiny ? v / size : V();
}

template <class V>
V dampedSpring(V from, V to, V& velocity, float smoothTime, float dt) {
    // The exact solution of x'' = -2wx' - w²x over dt, so it is stable at any frame time.
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-omega * dt);
    const V offset = from - to;
    // Needs the old velocity, so it comes before the update. From 0 to 1 at rest, with smoothTime
    // 1 and dt 0.5, omega is 2 and decay 0.368; drift is -1, the velocity becomes 0.736 and the
    // result 0.264.
    const V drift = (velocity + offset * omega) * dt;
    velocity = (velocity - drift * omega) * decay;
    return to + (offset + drift) * decay;
}

float latticeSlope(int x, int y, Vec2 offset) {
    // The gradient depends on the corner alone, so neighbouring cells agree on the corners they
    // share and the noise has no seams.
    std::uint32_t hash = std::uint32_t(x) * 0x9e3779b1u ^ std::uint32_t(y) * 0x85ebca77u;
    hash = (hash ^ hash >> 15) * 0x2c1b3c6du;
    hash = (hash ^ hash >> 13) * 0x297a2d39u;
    constexpr float d = std::numbers::sqrt2_v<float> / 2;
    constexpr Vec2 kGradients[] = {{1, 0}, {d, d}, {0, 1}, {-d, d}, {-1, 0}, {-d, -d}, {0, -1}, {d, -d}};
    // The top three bits of the hash give an index from 0 to 7.
    return dot(kGradients[hash >> 29], offset);
}

} // namespace

float wrap(float x, float period) {
    const float wrapped = x - std::floor(x / period) * period;
    // -30 with period 360 gives 330. For a tiny negative x rounding can yield the period itself,
    // which becomes 0 to keep the result below it.
    return wrapped >= 0 && wrapped < period ? wrapped : 0;
}

float deltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20. An exact half turn comes out as +180.
    const float turn = wrap(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float lerpAngle(float from, float to, float t) {
    return from + deltaAngle(from, to) * clamp01(t);
}

float moveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + sign(to - from) * maxStep;
}

Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float gap = distance(from, to);
    // The test for 0 prevents a division by zero when maxStep is negative.
    return gap <= maxStep || gap == 0 ? to : from + (to - from) * (maxStep / gap);
}

float smoothDamp(float from, float to, float& velocity, float smoothTime, float dt) {
    return dampedSpring(from, to, velocity, smoothTime, dt);
}

float smoothDampAngle(float from, float to, float& velocity, float smoothTime, float dt) {
    // Aims at the nearest equivalent of the target and does not wrap the result: from 350 to 10 it
    // heads for 370.
    return dampedSpring(from, from + deltaAngle(from, to), velocity, smoothTime, dt);
}

Vec3 smoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float dt) {
    return dampedSpring(from, to, velocity, smoothTime, dt);
}

float perlinNoise(float x, float y) {
    const Vec2 cell = glm::floor(Vec2(x, y));
    const Vec2 f = Vec2(x, y) - cell;
    // This curve is flat at 0 and 1, so the slope does not jump between cells.
    const Vec2 fade = f * f * f * (f * (f * 6.0f - 15.0f) + 10.0f);
    const auto corner = [&](int dx, int dy) {
        return latticeSlope(int(cell.x) + dx, int(cell.y) + dy, f - Vec2(dx, dy));
    };
    const float noise =
        lerp(lerp(corner(0, 0), corner(1, 0), fade.x), lerp(corner(0, 1), corner(1, 1), fade.x), fade.y);
    // With unit gradients the noise stays within about 0.707 either way, which the division turns
    // into 0.5. Whole coordinates always give 0.5.
    return clamp01(0.5f + noise / std::numbers::sqrt2_v<float>);
}

Vec3 normalized(Vec3 v) {
    return unitOrZero(v);
}

Vec2 normalized(Vec2 v) {
    return unitOrZero(v);
}

Vec3 clampLength(Vec3 v, float maxLength) {
    const float size = length(v);
    return size > maxLength ? v * (maxLength / size) : v;
}

Vec3 projectOnPlane(Vec3 v, Vec3 normal) {
    const Vec3 unit = normalized(normal);
    return v - unit * dot(v, unit);
}

// Neither vector needs unit length, and atan2 stays accurate near 0 and 180 degrees, where an arc
// cosine does not.
float angleBetween(Vec3 a, Vec3 b) {
    // Adding 0 turns a dot product of -0 into +0, for which atan2 gives 0 and not 180 degrees.
    return degrees(std::atan2(length(cross(a, b)), dot(a, b) + 0.0f));
}

float angleBetween(Vec2 a, Vec2 b) {
    return angleBetween(Vec3(a, 0), Vec3(b, 0));
}

float signedAngle(Vec3 a, Vec3 b, Vec3 axis) {
    return angleBetween(a, b) * sign(dot(axis, cross(a, b)));
}

float headingOf(Vec3 direction) {
    // +Z gives 0 and +X gives 90; the height is ignored.
    return wrap(degrees(std::atan2(direction.x, direction.z)), 360);
}

Quat euler(float x, float y, float z) {
    const Vec3 half = Vec3(x, y, z) * radians(0.5f);
    const Vec3 s = glm::sin(half), c = glm::cos(half);
    // Applied to a vector, this rolls about z first, then pitches about x, then yaws about y.
    // eulerAngles() relies on that order.
    return Quat(c.y, 0, s.y, 0) * Quat(c.x, s.x, 0, 0) * Quat(c.z, 0, 0, s.z);
}

Vec3 eulerAngles(Quat rotation) {
    const Mat3 axes = glm::mat3_cast(rotation);
    const Vec3 right = axes[0], up = axes[1], forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    Vec3 angles(std::atan2(-forward.y, level), std::atan2(forward.x, forward.z), std::atan2(right.y, up.y));
    // Looking straight up or down, yaw and roll are one turn: call it yaw.
    if (level < 1e-4f)
        angles = {angles.x, std::atan2(-right.z, right.x), 0};
    // Rounding noise just below zero must not read as 359.9999.
    const auto tidy = [](float angle) { return std::abs(angle) < kTiny ? 0 : wrap(degrees(angle), 360); };
    return {tidy(angles.x), tidy(angles.y), tidy(angles.z)};
}

Quat angleAxis(float angle, Vec3 axis) {
    const Vec3 unit = normalized(axis);
    return unit == Vec3() ? Quat() : glm::angleAxis(radians(angle), unit);
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = normalized(forward);
    if (z == Vec3())
        return {};
    // Zero when up is parallel to forward; there is then no sideways axis to build on.
    const Vec3 x = normalized(cross(up, z));
    if (x == Vec3())
        return fromToRotation(kForward, z);
    return glm::normalize(glm::quat_cast(Mat3(x, cross(z, x), z)));
}

Quat fromToRotation(Vec3 from, Vec3 to) {
    const Vec3 a = normalized(from), b = normalized(to);
    // For opposite vectors the formula below shrinks to zero and has no axis, so this makes a half
    // turn about some perpendicular. The helper axis changes when a lies near x, to keep the cross
    // product from vanishing.
    if (dot(a, b) < kTiny - 1)
        return angleAxis(180, cross(a, std::abs(a.x) < 0.9f ? kRight : kUp));
    // Normalising halves the angle: at 90 degrees, 1 and a unit axis become 0.707 and 0.707, the
    // cosine and sine of 45.
    return glm::normalize(Quat(1 + dot(a, b), cross(a, b)));
}

Quat slerp(Quat a, Quat b, float t) {
    return glm::normalize(glm::slerp(a, b, clamp01(t)));
}

float angleBetween(Quat a, Quat b) {
    const Quat turn = conjugate(a) * b;
    // A quaternion and its negative are the same turn; the absolute value picks the shorter way,
    // so the result is 0 to 180.
    return degrees(2 * std::atan2(length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quat rotateTowards(Quat from, Quat to, float maxAngle) {
    const float angle = angleBetween(from, to);
    // 90 degrees apart with a maxAngle of 30, this goes a third of the way. Equal rotations take
    // the first branch, so a maxAngle of 0 does not divide by zero.
    return angle <= maxAngle ? to : slerp(from, to, maxAngle / angle);
}

Mat4 composeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const Mat3 axes = glm::mat3_cast(rotation);
    // Scales along the object's own axes, then rotates, then moves.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

Bounds Bounds::transformed(const Mat4& matrix) const {
    if (empty())
        return {};
    const Vec3 middle = matrix * Vec4(centre(), 1);
    const Vec3 half = size() * 0.5f;
    // Absolute values add up the farthest reach of any corner without visiting all eight. A half
    // size of 1 each way, turned 45 degrees about y, reaches 1.414 in x and z and 1 in y.
    const Vec3 reach = glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z;
    return {middle - reach, middle + reach};
}

} // namespace rw
