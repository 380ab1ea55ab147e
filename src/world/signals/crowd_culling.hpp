#pragma once

#include <vector>

#include "engine/scene/script.hpp"

namespace rw {

class Animator;

/// Holds the bodies of pedestrians still while they are too far from the camera to be drawn.
class CrowdCulling final : public Script {
public:
    static constexpr float kSight = 85; ///< m

    std::vector<Ref<Animator>> bodies;

    void onEnable() override { every(0, 0.4f, "look", &CrowdCulling::look); }
    void onDisable() override { cancelAllCalls(); }

private:
    void look();
};

} // namespace rw
