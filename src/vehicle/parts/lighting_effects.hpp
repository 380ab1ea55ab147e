#pragma once

#include <vector>

#include "engine/render/lighting.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/script.hpp"

namespace rw {

/// Sweeps the light along a tail lamp, over and over, by squeezing its texture.
class TailLightAni final : public Script {
public:
    float scrollSpeed = 0.4f; ///< Of the texture's scale, each second.

    void onEnable() override;
    void onFrame() override;

private:
    Ref<MeshRenderer> rend;
    float offset = 1;
};

/// Steps the neon through its colours.
class NeonColor final : public Script {
public:
    std::vector<Color> colors;
    std::vector<MaterialPtr> materials;
    Ref<Light> light;

    void next();

private:
    std::size_t index_ = 0;
};

} // namespace rw
