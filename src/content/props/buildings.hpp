#pragma once

#include "content/ground/scenery.hpp"

namespace rw::content {

enum class Roof { Flat, Gable, Hip, Barrel };
/// What the front has at street level.
enum class Frontage { Wall, Entrance, Shops, Garages };

struct BuildingPlan {
    Vec2 size{20, 12}; ///< m along the front, and deep
    int storeys = 3;   ///< Above the ground floor.
    float storeyHeight = 3.3f;
    float groundFloorHeight = 4.4f;
    Surface facade = surface::Windows; ///< A facade, or any other surface for blind walls.
    Frontage frontage = Frontage::Entrance;
    Roof roof = Roof::Flat;
    Color color = Color::hex(0xeee8dc);
    Color accent = hue::Blue; ///< Fascia, awnings and doors.
    Color roofColor = Color::hex(0x666d78);
    std::vector<std::string> signs; ///< Texts, spread along the front.
};

/// Centred on the spot.
void addBuilding(Scenery& scenery, const Spot& spot, const BuildingPlan& plan);
/// One that is seen only over others: solid, but with nothing at street level.
void addInnerBuilding(Scenery& scenery, const Spot& spot, const BuildingPlan& plan);
/// Only its walls and its outline against the sky.
void addDistantBuilding(Scenery& scenery, const Spot& spot, const BuildingPlan& plan);

/// One of the endless variations, for filling a street.
BuildingPlan randomBuilding(Random& random, Vec2 size, int mostStoreys);

} // namespace rw::content
