// The land that a map lies in: a level site, and hills, woods and a skyline around it that close off the horizon.
#pragma once

#include "content/ground/scenery.hpp"

namespace rw::content {

struct Skyline {
    Vec2 centre;
    float radius = 90;   ///< m
    float tallest = 110; ///< m
    int towers = 22;
};

struct Landscape {
    Rect site;             ///< Level, solid and walled in; its y is z.
    float hillHeight = 60; ///< m
    float woods = 0.5f;    ///< Share of the hills under trees.
    std::optional<Skyline> skyline;
    float lawnStep = 14; ///< m between the vertices of the level grass
    /// More level land, which touches the site or another annex and is walled in with it.
    std::vector<Rect> annexes{};
    /// Left open, for water: whoever builds there brings the ground. They may reach beyond the wall.
    std::vector<Rect> basins{};

    /// 0 on the site, its annexes and its basins.
    float heightAt(Vec2 point) const;
};

/// Call it after all paving, since it leaves out the grass that would be hidden.
void addLandscape(Scenery& scenery, const Landscape& land);

/// A wooded hill on the site itself, solid, for maps whose cameras do not see as far as the hills around it.
void addHill(Scenery& scenery, Vec3 centre, float radius, float height);

/// Lush in some places and dry in others.
Color grassColor(Vec2 point);

} // namespace rw::content
