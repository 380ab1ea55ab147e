#pragma once

#include "content/ground/scenery.hpp"

namespace rw::content {

struct DeckPlan {
    Rect area;                 ///< Its y is z.
    float height = 5.2f;       ///< m to the road on top
    std::vector<float> xs, zs; ///< A pillar stands wherever these cross.
    Color accent = hue::Blue;
};

/// A parking deck on numbered pillars, with beams and lamps below and asphalt on top. Its parapet is a fence of the
/// map's, since only the map knows where ramps arrive.
void addDeck(Scenery& scenery, const DeckPlan& plan);

} // namespace rw::content
