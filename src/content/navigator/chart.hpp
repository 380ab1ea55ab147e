// What the navigator knows of a map. From this come its picture, its road graph and its menu.
#pragma once

#include "content/roads/road_network.hpp"
#include "world/navigator/map_settings.hpp"

namespace rw::content {

/// All of it is in world space; the y of an outline or a rectangle is z.
struct Chart {
    /// Lines meet where their ends do. An end that meets no other is joined to the nearest road within 40 m.
    struct Line {
        Path centre;
        float width = 8; ///< m
    };
    struct Patch {
        Outline outline;
        Color color;
        std::string term{}; ///< Its name on the map, if any.
    };
    struct Destination {
        std::string term;
        std::string icon;
        Spot spot; ///< Beside a road.
    };

    Rect area;
    std::vector<Patch> patches; ///< Later ones lie on top.
    std::vector<Line> roads;
    /// The first is the end of the road test, which the menu does not offer.
    std::vector<Destination> destinations;
    std::optional<Path> testRoute;   ///< Drawn during the road test.
    std::optional<Path> raceCircuit; ///< Always drawn.

    void addRoads(const RoadNetwork& network);
};

/// The picture is painted when it is first shown.
Orlandex::Wayloom::LevelMapSettings levelMapOf(std::shared_ptr<const Chart> chart);
/// Adds the graph's points and obstacles below `parent`.
void addRoadGraph(Object& parent, const Chart& chart, const Orlandex::Wayloom::LevelMapSettings& level);

} // namespace rw::content
