#pragma once

#include "content/props/buildings.hpp"
#include "content/props/trees.hpp"
#include "engine/core/data.hpp"

namespace rw::content {

/// A part of a town with a look of its own. Where there are lists, each building or tree draws from them; pairs are
/// the least and the most.
struct District {
    std::string term; ///< Its name.
    Rect area;        ///< Its y is z.
    Color color;      ///< Of its banners and bins, and on maps.

    std::vector<Color> walls, accents, roofColors; ///< Without walls, nothing is built.
    std::vector<Surface> facades;
    std::vector<Roof> roofs;
    std::vector<Frontage> frontages;
    std::vector<std::string> signs; ///< Terms, for shops and garages.
    Vec2 storeys{2, 4};
    Vec2 width{14, 22}; ///< m
    float depth = 14;   ///< m
    float gap = 0;      ///< m between neighbours
    /// m from the pavement to the fronts. A few metres are paved; more are gardens behind a hedge.
    float setBack = 0;
    /// Storeys of the buildings inside its blocks; with none, trees grow there.
    Vec2 innerStoreys{0, 0};
    std::vector<Tree> trees;

    bool hasGardens() const { return setBack > 5; }
    BuildingPlan designBuilding(Scenery& scenery, Vec2 size) const;
};

std::vector<District> readDistricts(const Data& plan);
/// The first that holds the point; null if none does.
const District* districtAt(const std::vector<District>& districts, Vec3 point);

} // namespace rw::content
