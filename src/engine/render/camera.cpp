/*
 * Computes a camera's matrices and its area on the screen, and uses them to place world points in
 * screen pixels. worldToScreen() takes the area first, since the projection needs its aspect
 * ratio. main() picks the topmost of the running cameras that fill the screen.
 */
#include "engine/render/camera.hpp"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/scene/game.hpp"
#include "engine/scene/object.hpp"
#include "engine/services/display.hpp"

namespace rw {

Mat4 Camera::viewMatrix() const {
    // The conjugate of a unit quaternion is its inverse. The view undoes the object's shift first
    // and then its turn, so the shift has to be turned as well.
    const Quat inverse = conjugate(object().rotation());
    return composeMatrix(inverse * -object().position(), inverse);
}

Mat4 Camera::projectionMatrix(float aspect) const {
    const float half = orthographicSize.value_or(0);
    Mat4 projection = orthographicSize ? glm::orthoLH_NO(-half * aspect, half * aspect, -half, half, nearClip, farClip)
                                       : glm::perspectiveLH_NO(radians(std::clamp(fieldOfView, 0.1f, 179.0f)), aspect,
                                                               nearClip, farClip);
    // This also reverses the winding of the triangles, so face culling has to be flipped along
    // with it.
    if (mirrored)
        projection[0][0] = -projection[0][0];
    return projection;
}

Rect Camera::pixelArea(Int2 screenSize) const {
    if (target)
        return {0, 0, float(target->size().x), float(target->size().y)};
    const Vec2 size(screenSize);
    return {viewport.x * size.x, viewport.y * size.y, viewport.width * size.x, viewport.height * size.y};
}

Vec3 Camera::worldToScreen(Vec3 point) const {
    const Rect area = pixelArea(game().display().size);
    const Vec4 inView = viewMatrix() * Vec4(point, 1);
    const Vec4 clip = projectionMatrix(area.width / area.height) * inView;
    // For points level with a perspective camera w is zero; they land in the centre instead of at
    // infinity.
    const Vec2 onScreen = clip.w == 0 ? Vec2() : Vec2(clip) / clip.w;
    return {area.centre() + onScreen * area.size() * 0.5f, inView.z};
}

Ref<Camera> Camera::main(Scene& scene) {
    Camera* top = nullptr;
    for (Camera* camera : runningIn(scene)) {
        const bool fillsScreen = !camera->target && camera->viewport.width >= 1 && camera->viewport.height >= 1;
        // At equal depth the higher order() wins.
        if (fillsScreen && (!top || std::pair(camera->depth, camera->order()) > std::pair(top->depth, top->order())))
            top = camera;
    }
    return top;
}

} // namespace rw
