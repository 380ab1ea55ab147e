#pragma once

#include <span>
#include <vector>

#include "engine/core/math.hpp"

namespace rw::content {

/// A place on a path.
struct PathPoint {
    Vec3 position;
    Vec3 forward; ///< Unit; it follows the slope.
    Vec3 right;   ///< Unit and level.

    Vec3 beside(float offset) const { return position + right * offset; }
    float heading() const { return headingOf(forward); }
};

/// A line through space, measured along its length: the spine of a road, a fence or a pipe. Curves are kept as short
/// straight pieces. A closed path repeats its first point at the end.
class Path {
public:
    Path() = default;
    Path(std::vector<Vec3> points, bool closed = false);

    static Path line(Vec3 from, Vec3 to) { return Path({from, to}); }
    /// Between two bearings from the centre: 0 is +z, 90 is +x. A whole turn is closed.
    static Path arc(Vec3 centre, float radius, float fromBearing, float toBearing);
    /// Clockwise, so that its right is the inside.
    static Path circle(Vec3 centre, float radius) { return arc(centre, radius, 0, 360); }
    /// Clockwise around an area of the ground (the rectangle's y is z), with round corners if wanted.
    static Path around(Rect area, float cornerRadius = 0, float height = 0);
    /// Straight between the corners, each of which is rounded as far as its sides leave room.
    static Path rounded(const std::vector<Vec3>& corners, float radius, bool closed = false);
    /// The same with a radius for each corner.
    static Path rounded(const std::vector<Vec3>& corners, std::span<const float> radii, bool closed);
    /// A smooth curve through the points, in pieces of about `step` metres.
    static Path spline(const std::vector<Vec3>& through, bool closed = false, float step = 3);

    const std::vector<Vec3>& points() const { return points_; }
    bool closed() const { return closed_; }
    float length() const { return distances_.empty() ? 0 : distances_.back(); }
    float distanceOf(std::size_t point) const { return distances_[point]; }
    /// The step that moves a point one metre to the right of both pieces that meet there: longer at a sharp corner.
    Vec3 mitreAt(std::size_t point) const;

    /// The distance wraps on a closed path and is clamped on an open one.
    PathPoint at(float distance) const;
    /// Evenly spread, about `spacing` apart, from end to end.
    std::vector<PathPoint> every(float spacing) const;
    /// The distance along the path at which it comes closest to a point.
    float nearest(Vec3 point) const;
    /// The points seen from above, as (x, z), without the repeated one.
    std::vector<Vec2> outline() const;

    Path offset(float toRight, float up = 0) const;
    Path slice(float from, float to) const;
    Path reversed() const;
    /// With points added so that no piece is longer than `step`.
    Path subdivided(float step) const;

private:
    Vec3 directionOf(std::size_t piece) const;

    std::vector<Vec3> points_;
    std::vector<float> distances_;
    bool closed_ = false;
};

/// Draws a path the way one drives it: PathPen({0, 0, 0}, 0).forward(50).turn(90, 12).forward(20).path().
class PathPen {
public:
    PathPen(Vec3 start, float heading) : points_{start}, heading_(heading) {}

    PathPen& forward(float distance, float rise = 0);
    /// Positive angles turn right.
    PathPen& turn(float angle, float radius, float rise = 0);
    Vec3 position() const { return points_.back(); }
    float heading() const { return heading_; }
    Path path(bool closed = false) const { return {points_, closed}; }

private:
    std::vector<Vec3> points_;
    float heading_;
};

/// The level unit vector with that heading.
inline Vec3 bearing(float heading) {
    return {std::sin(radians(heading)), 0, std::cos(radians(heading))};
}
/// A point of the plan, (x, z), in space.
inline Vec3 onGround(Vec2 point, float height = 0) {
    return {point.x, height, point.y};
}
inline Vec2 inPlan(Vec3 point) {
    return {point.x, point.z};
}

} // namespace rw::content
