#include "content/rig/chase_view.hpp"

#include "common/layers.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/scene/object.hpp"

namespace rw::content {

Camera& addViewCamera(Object& holder, float fieldOfView) {
    auto& camera = holder.add<Camera>();
    camera.fieldOfView = fieldOfView;
    camera.farClip = 950;
    camera.layers = ~LayerMask{layer::Interior};
    holder.add<AudioListener>();
    return camera;
}

Camera& frameChaseView(ChaseCamera& chase) {
    chase.TPSPitchAngle = 7;
    chase.TPSMinimumFOV = 57;
    chase.TPSMaximumFOV = 70;
    // Behind and above the script's own place, from where the road shows over the roof, and the rear wheels above the
    // instruments.
    return addViewCamera(chase.object().addChild("Camera", {0, 0.45f, -2.6f}), chase.TPSMinimumFOV);
}

} // namespace rw::content
