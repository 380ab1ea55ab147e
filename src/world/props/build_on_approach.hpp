#pragma once

#include "engine/render/camera.hpp"
#include "engine/scene/script.hpp"

namespace rw {

/// Creates a place below its object when the camera first comes near, and puts it to sleep whenever that is far off.
class BuildOnApproach final : public Script {
public:
    TemplatePtr source;
    Rect area;         ///< Its y is z.
    float reach = 140; ///< m round the area

    void onEnable() override { every(0, 0.25f, "look", &BuildOnApproach::look); }
    void onDisable() override { cancelAllCalls(); }

private:
    void look() {
        const Ref<Camera> camera = Camera::main(scene());
        if (!camera)
            return;
        const Vec2 eye(camera->object().position().x, camera->object().position().z);
        const bool near = distance(eye, glm::clamp(eye, area.min(), area.max())) < reach;
        if (near && !place_)
            place_ = scene().instantiate(source, object().pose(), &object());
        if (place_)
            place_->setActive(near);
    }

    Ref<Object> place_;
};

} // namespace rw
