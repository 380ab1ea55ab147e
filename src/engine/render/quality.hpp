#pragma once

namespace rw {

/// What one of the Display's quality levels spends.
struct Quality {
    int shadowMapSize = 0;    ///< px; 0 is no shadows
    float shadowDistance = 0; ///< m
    int farShadowMapSize = 0; ///< px; for static scenery beyond that distance
    bool softShadows = false;
    int lamps = 2;    ///< The most that light one view.
    float detail = 1; ///< Multiplies the distances of detail levels and of drawing.
    int samples = 0;  ///< Of multisampling.
    /// Smooths edges in a pass over the finished picture, where there is no multisampling.
    bool smoothEdges = false;
    bool floorReflections = false;
    /// Frames at least from one picture of a camera's target, such as a mirror, to its next.
    int pictureInterval = 1;

    /// With `timeToSpare`, the default level multisamples too.
    static Quality ofLevel(int level, bool timeToSpare);
};

} // namespace rw
