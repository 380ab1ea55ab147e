#pragma once

#include <vector>

#include "engine/scene/scene.hpp"

namespace rw::content {

/// The places of the proving ground. All poses are on the surface, which is at height 0 but for the ramp.
struct ProvingGround {
    Pose start;    ///< In the avenue's right lane, with 200 m of clear road ahead.
    Pose rampFoot; ///< On the level, facing up the 10 % ramp.
    Pose onRamp;   ///< Half way up it, pitched with it.
    Pose skidPad;  ///< The middle of 30 m of clear asphalt all round.
    /// Marked stands of 6 by 10 m in front of the garages, facing the avenue across an open apron.
    std::vector<Pose> exhibits;
};

ProvingGround buildProvingGround(Scene& scene);

} // namespace rw::content
