#pragma once

#include <array>

#include "engine/render/material.hpp"
#include "engine/scene/script.hpp"

namespace rw {

/// On a Wheel's object: lays a short-lived mark object in every frame in which the tyre slides or is driven forward,
/// and leaves screeches behind.
class SkiddingScript1 final : public Script {
public:
    float skidAt = 1.5f;     ///< The sideways slip at which a skid begins.
    float soundEmition = 10; ///< Screeches/s at most.
    float markWidth = 0.2f;  ///< m to either side
    TemplatePtr skidSound;
    MaterialPtr skidMaterial;

    void onFrame() override;

private:
    void layMark(Vec3 point);

    float soundWait = 0;         ///< Counts down from 1 to the next screech.
    bool skidding = false;       ///< A trail is open.
    std::array<Vec3, 2> lastPos; ///< Its left and right edge.
};

} // namespace rw
