/*
 * Works out what drawing needs from a camera: matrices, culling planes, fog factors and a distance
 * scale, all set in View's constructor. A floor's image is derived from a finished view, and its
 * frustum must be taken before the near plane is moved to the floor. Daylight turns an
 * environment's colours into linear light.
 */
#include "engine/render/view.hpp"

#include <glm/gtc/matrix_access.hpp>

#include "engine/scene/object.hpp"

namespace rw {

Frustum::Frustum(const Mat4& viewProjection) {
    for (int axis = 0; axis < 3; ++axis) {
        // A point is inside when -w <= x <= w, so w + x and w - x give two planes that face
        // inward. They are not normalized; only the sign of a distance counts.
        planes_[2 * axis] = glm::row(viewProjection, 3) + glm::row(viewProjection, axis);
        planes_[2 * axis + 1] = glm::row(viewProjection, 3) - glm::row(viewProjection, axis);
    }
}

bool Frustum::touches(const Bounds& box, Vec3 sweep) const {
    const Vec3 centre = box.centre(), half = box.size() * 0.5f;
    return std::ranges::all_of(planes_, [&](const Vec4& plane) {
        const Vec3 inward(plane);
        // Tests the corner that lies furthest inward. A sweep helps only if it leads inward: a
        // centre at -3 with a half size of 1 fails, but passes with a sweep of 2. Some boxes
        // beyond the frustum's edges pass too.
        return dot(inward, centre) + plane.w + dot(glm::abs(inward), half) + std::max(dot(inward, sweep), 0.0f) >= 0;
    });
}

View::View(const Camera& camera, const Environment& environment, Int2 size, float detail)
    : camera(&camera), size(size), eye(camera.object().position()), right(camera.object().right()),
      up(camera.object().up()), forward(camera.object().forward()),
      projection(camera.projectionMatrix(float(size.x) / float(size.y))),
      viewProjection(projection * camera.viewMatrix()), frustum(viewProjection), flipped(camera.mirrored),
      distanceScale(1 / detail) {
    // Without perspective the fog factors stay 0, so fogAt() gives no fog.
    if (camera.orthographicSize)
        return;
    // A long lens brings things closer. Distances are meant for one of 60°.
    distanceScale *= std::min(1.0f, std::sqrt(3.0f) / projection[1][1]);
    const float fogEnd = std::min(environment.fogEnd, camera.farClip * 0.98f);
    // Keeps the proportion when the far plane pulls the fog in: 100 to 400 with a far clip of 200
    // becomes 49 to 196. The cap of 0.95 keeps the divisor below from reaching zero.
    const float fogStart = fogEnd * std::min(environment.fogStart / environment.fogEnd, 0.95f);
    fogScale = 1 / (fogEnd - fogStart);
    fogOffset = -fogStart * fogScale;
}

View View::mirroredInFloor(float height) const {
    // Maps y to 2 * height - y: at height 3, a point at 5 goes to 1.
    Mat4 mirror(1);
    mirror[1][1] = -1;
    mirror[3][1] = 2 * height;

    View image = *this;
    image.floorHeight = height;
    image.flipped = !flipped;
    image.eye.y = 2 * height - eye.y;
    for (Vec3* axis : {&image.right, &image.up, &image.forward})
        axis->y = -axis->y;
    image.viewProjection = viewProjection * mirror;
    image.frustum = Frustum(image.viewProjection);

    // The floor becomes the near plane, which cuts away what lies under it. The far plane then tilts; it is scaled
    // to pass through the far corner that is highest above the floor.
    const Vec4 floor(0, 1, 0, -height);
    // Planes go through a matrix by its inverse transpose.
    const Vec4 inClipSpace = glm::transpose(glm::inverse(image.viewProjection)) * floor;
    const float atFarCorner = std::abs(inClipSpace.x) + std::abs(inClipSpace.y) + inClipSpace.z + inClipSpace.w;
    // The near plane is the sum of rows 3 and 2, so taking row 3 away here leaves just the scaled
    // floor in that sum.
    image.viewProjection =
        glm::row(image.viewProjection, 2, floor * (2 / atFarCorner) - glm::row(image.viewProjection, 3));
    return image;
}

float View::detailDistance(const Bounds& box) const {
    return distanceToBox(eye, box) * distanceScale;
}

float View::pixelsAcross(const Bounds& box) const {
    // The lower limit avoids dividing by zero when the eye is inside the box.
    const float away = camera->orthographicSize ? 1 : std::max(distanceToBox(eye, box), 0.01f);
    return length(box.size()) * projection[1][1] * 0.5f * float(size.y) / away;
}

float distanceToBox(Vec3 point, const Bounds& box) {
    return distance(point, glm::clamp(point, box.min, box.max));
}

Daylight::Daylight(const Environment& environment)
    : toSun(normalized(environment.toSun)), sun(toLinear(environment.sunColor) * (1.1f * environment.sunIntensity)),
      sky(toLinear(environment.skyAmbient) * (0.6f * environment.ambientIntensity)),
      ground(toLinear(environment.groundAmbient) * (1.15f * environment.ambientIntensity)) {}

} // namespace rw
