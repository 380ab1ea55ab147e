// Builds a map from a plan in assets/maps. docs/maps.md describes the format.
#pragma once

#include <map>

#include "content/ground/scenery.hpp"
#include "engine/core/data.hpp"

namespace rw::content {

/// The places that a plan names, for the scene's builder to put things on.
class MapSpots {
public:
    explicit MapSpots(std::string_view asset) : asset_(asset) {}

    void add(const std::string& name, const Spot& spot) { spots_[name].push_back(spot); }
    void move(Vec3 offset);
    /// In the plan's order. Throws an AssetError if it has none of that name.
    const std::vector<Spot>& all(std::string_view name) const;
    Pose pose(std::string_view name) const { return all(name).front().pose(); }

private:
    std::string asset_;
    std::map<std::string, std::vector<Spot>, std::less<>> spots_;
};

/// Adds one list of a plan's items, and notes the spots that they name.
void layOutItems(Scenery& scenery, const Data& plan, std::string_view list, MapSpots& spots);
/// Adds the plan's "landscape" and sets its fog. Returns the site.
Rect layOutLandscape(Scenery& scenery, const Data& plan);

/// Adds the plan's items and its landscape. More may be added before Scenery::finish.
MapSpots layOutMap(Scenery& scenery, std::string_view asset);

/// Lays out and finishes a map that needs nothing more.
MapSpots buildMap(Scene& scene, std::string_view asset);

} // namespace rw::content
