// What is driven and walked on. Level ground at height 0 is solid already (see addLandscape); these functions make
// solid whatever rises above it.
#pragma once

#include "content/ground/scenery.hpp"

namespace rw::content {

inline constexpr float kKerbHeight = 0.13f; ///< m

struct Finish {
    Surface surface = surface::Asphalt;
    Color color = hue::Asphalt;
};

/// A surface's colour varies from place to place, which hides that its texture repeats.
Color weathered(Color color, Vec3 position);

/// The level area inside a closed path.
void paveArea(Scenery& scenery, const Path& edge, const Finish& finish = {});
void paveRoad(Scenery& scenery, const Path& centre, float width, const Finish& finish = {});

/// The ground between two offsets to the right of a path.
Outline stripBeside(const Path& path, float left, float right);

void addKerb(Scenery& scenery, const Path& path, Color color = hue::Concrete);
/// A raised area with a kerb round it. Grass takes the colour of the landscape.
void addIsland(Scenery& scenery, const Path& edge, const Finish& top);
/// A raised footway with a kerb on either side.
void addPavement(Scenery& scenery, const Path& centre, float width, Color color = hue::Paving);

struct RampPlan {
    float width = 6; ///< m
    /// Its height (y) at each distance (x) from its foot. It ends in a sheer drop unless it comes down again.
    Outline profile;
    Color color = hue::Asphalt;
    Color sideColor = hue::Concrete;
    Color edgeColor = hue::White;
    bool chevrons = false;
};

/// It climbs away from someone who looks along the spot's yaw.
void addRamp(Scenery& scenery, const Spot& foot, const RampPlan& plan);

struct BankPlan {
    float width = 16;                       ///< m
    float height = 6;                       ///< m at the outer edge
    float leadIn = 45;                      ///< m over which it rises from the level, at both ends
    std::vector<Color> lanes{hue::Asphalt}; ///< From the inside out.
};

/// A dished track to the left of `inside`, which must turn right, with an embankment behind it.
/// Returns its outer edge, for a barrier.
Path addBankedTurn(Scenery& scenery, const Path& inside, const BankPlan& plan);

} // namespace rw::content
