// Paint on the road. It lies in the road's own plane, and its material is drawn over the road's.
#pragma once

#include "content/ground/scenery.hpp"

namespace rw::content {

struct LineStyle {
    Color color = hue::White;
    float width = 0.15f; ///< m
    float dash = 0;      ///< m; 0 is unbroken
    float gap = 0;       ///< m
    std::optional<Color> gapColor;
};

void paintLine(Scenery& scenery, const Path& path, const LineStyle& style = {});

enum class Arrow { Ahead, Left, Right, AheadOrLeft, AheadOrRight, UTurn };
/// Five metres long, centred on the spot.
void paintArrow(Scenery& scenery, const Spot& spot, Arrow arrow, Color color = hue::White);

/// Along the way that people walk.
void paintZebra(Scenery& scenery, const Path& walk, float width = 3.5f);
/// A box with slanting stripes.
void paintHatching(Scenery& scenery, const Spot& centre, Vec2 size, Color color = hue::Yellow);
void paintChequers(Scenery& scenery, const Spot& centre, Vec2 size, float square = 1);
/// Drawn long, to be read from a car.
void paintText(Scenery& scenery, const Spot& centre, std::string_view text, Vec2 size, Color color = hue::White);

/// The rubber that a pair of tyres left, fading in and out.
void addTyreMarks(Scenery& scenery, const Path& path);
/// A soft dark blot, such as oil.
void addStain(Scenery& scenery, Vec3 centre, float radius, float strength);
/// Scatters `count` repairs, sealed cracks and drain covers over a level area.
void addWear(Scenery& scenery, const Outline& area, int count);

/// A row of parking bays that runs to the right of its spot, and is driven into along the spot's yaw.
struct BayRow {
    int count = 10;
    Vec2 size{2.8f, 5.6f}; ///< m across and along the car
    /// Degrees by which a car turns right of the yaw: 0 for straight bays, 90 for parallel ones.
    float angle = 0;
    Color color = hue::White;
    std::optional<Color> fill;
    bool wheelStops = false;
};

/// Returns the middle of each bay, with the yaw of a car that drove in forwards.
std::vector<Spot> paintBays(Scenery& scenery, const Spot& corner, const BayRow& row);

} // namespace rw::content
