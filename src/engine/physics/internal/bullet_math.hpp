// Between our maths and Bullet's. Only src/engine/physics includes the headers of this folder.
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/core/math.hpp"

namespace rw::physics {

inline btVector3 toBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btTransform toBullet(const Pose& pose) {
    const Quat& q = pose.rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), toBullet(pose.position));
}
inline Vec3 fromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quat fromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}
inline Mat3 fromBullet(const btMatrix3x3& m) {
    return {fromBullet(m.getColumn(0)), fromBullet(m.getColumn(1)), fromBullet(m.getColumn(2))};
}

inline bool intersects(const Bounds& a, const Bounds& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.z <= b.max.z && b.min.z <= a.max.z && a.min.y <= b.max.y &&
           b.min.y <= a.max.y;
}
inline Bounds expanded(const Bounds& bounds, float margin) {
    return {bounds.min - margin, bounds.max + margin};
}
/// All that a box covers on its way.
inline Bounds swept(const Bounds& bounds, Vec3 motion) {
    return {bounds.min + glm::min(motion, 0.0f), bounds.max + glm::max(motion, 0.0f)};
}

} // namespace rw::physics
