// A car under construction is a heap of convex faces, which can be cut exactly along any outline.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "content/cars/finish.hpp"

namespace rw::content::cars {

struct Corner {
    Vec3 position;
    Vec3 normal;
    /// Where it lies on its own surface, in terms that the surface chooses; on a textured coat, x and y are the
    /// texture coordinates.
    Vec3 chart;
};

/// Which surface a face came from, so that a cut can pass through the others.
enum class Zone : std::uint8_t { Other, Flank, Deck, Canopy, DoorCard };

struct Look {
    Finish finish;
    CarPart part = CarPart::Shell;
    Zone zone = Zone::Other;
};

/// Its corners may run either way round: the normals say which side is seen.
struct Face {
    Face(std::vector<Corner> corners, const Look& look);

    void move(Vec3 offset);
    /// Moves each corner along its normal.
    void lift(float distance);
    void flip();
    Vec3 areaVector() const;

    std::vector<Corner> corners;
    Look look;
    Bounds bounds;
};

using Faces = std::vector<Face>;
using FaceFilter = std::function<bool(const Face&)>;

/// The side of a plane, in space or in a surface's chart, on which `depth` is positive.
struct Limit {
    Vec3 position;
    Vec3 chart;
    float offset = 0;
    bool outline = true; ///< False for a seam between two cells of one region.

    float depth(const Corner& c) const { return dot(position, c.position) + dot(chart, c.chart) + offset; }
};

inline Limit above(Vec3 axis, float value) {
    return {.position = axis, .offset = -value};
}
inline Limit below(Vec3 axis, float value) {
    return above(-axis, -value);
}
inline Limit chartAbove(int index, float value) {
    Limit limit{.offset = -value};
    limit.chart[index] = 1;
    return limit;
}
inline Limit chartBelow(int index, float value) {
    return {.chart = -chartAbove(index, 0).chart, .offset = value};
}

/// A direction to draw from: outlines are in (across, up), and `out` points at the draughtsman.
struct View {
    Vec3 across, up, out;

    Vec2 project(Vec3 point) const { return {dot(point, across), dot(point, up)}; }
};

inline constexpr View kFrontView{kRight, kUp, kForward};
inline constexpr View kRearView{kRight, kUp, {0, 0, -1}};
inline constexpr View kSideView{kForward, kUp, kRight};
inline constexpr View kTopView{kRight, kForward, kUp};

using Outline = std::vector<Vec2>;

/// A volume made of convex cells.
struct Region {
    using Cell = std::vector<Limit>;

    Region(std::initializer_list<Limit> limits) : cells{limits} {}
    /// All that lies behind an outline, which may be concave.
    Region(const View& view, const Outline& outline);
    Region& within(const Limit& limit);

    std::vector<Cell> cells;
    Bounds bounds{Vec3(-1000), Vec3(1000)};
};

struct Edge {
    Corner from, to;
    Vec3 inward; ///< Along the surface, into the region.
    Look look;
};

/// What a region took from a surface, and the rim along which it was cut.
struct Cutting {
    Faces faces;
    std::vector<Edge> rim;
};

/// Removes what lies inside the region.
Cutting cutOut(Faces& faces, const Region& region, const FaceFilter& filter);
/// Copies what lies inside the region.
Faces trace(const Faces& faces, const Region& region, const FaceFilter& filter);
/// The outermost point of the faces behind a point of a view.
std::optional<Vec3> probe(const Faces& faces, const View& view, Vec2 point, const FaceFilter& filter);

Bounds boundsOf(std::span<const Face> faces);
void append(Faces& faces, Faces more);
/// A flat face, seen from the side that `towards` points to.
void addFlat(Faces& faces, std::initializer_list<Vec3> points, Vec3 towards, const Look& look);

Outline oval(Vec2 centre, Vec2 radii, int sides);
Outline rounded(const Outline& outline, float radius);
/// The outline of a line of some width.
Outline stroked(const Outline& line, float width);
/// Convex pieces that together fill an outline, each counter-clockwise, as indices into it.
std::vector<std::vector<std::size_t>> convexPieces(const Outline& outline);

} // namespace rw::content::cars
