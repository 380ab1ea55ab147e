#include "world/signals/crowd_culling.hpp"

#include "engine/animation/animator.hpp"
#include "engine/render/camera.hpp"

namespace rw {

void CrowdCulling::look() {
    constexpr float kMargin = 10; // m that the camera may travel between two looks
    const Ref<Camera> camera = Camera::main(scene());
    if (!camera)
        return;
    const Vec3 eye = camera->object().position();
    for (const Ref<Animator>& body : bodies)
        body->setEnabled(distance(body->object().position(), eye) < kSight + kMargin);
}

} // namespace rw
