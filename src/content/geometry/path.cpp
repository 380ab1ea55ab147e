/*
 * Turns corners, arcs and curves into chains of straight pieces and answers questions about them
 * by the distance travelled. Every way of making or changing a path ends in the constructor, which
 * drops repeated points and records the distance of each one kept. The other methods rely on those
 * two parallel lists, and a closed path ends with its first point again. Lookups and mitres need
 * at least two points. The pen collects points by walking and turning from its present position
 * and heading.
 */
#include "content/geometry/path.hpp"

namespace rw::content {
namespace {

// Points closer than this to the last one kept are dropped.
constexpr float kSamePoint = 1e-3f; // m
constexpr float kArcError = 0.03f;  // m between an arc and its chords

// A chord over an angle a strays about r·a²/8 from its arc, which is solved for a here. Radius 3
// gives 0.28 rad or 16.2 degrees, so a right angle takes 6 pieces; radius 1 is held at 23 degrees
// and takes 4.
int arcPieces(float radius, float angle) {
    const float step = std::clamp(degrees(std::sqrt(8 * kArcError / std::max(radius, kSamePoint))), 2.0f, 23.0f);
    return std::max(1, int(std::ceil(std::abs(angle) / step)));
}

// Level whatever the slope. A vertical direction has no right of its own and gets `kRight`.
Vec3 rightOf(Vec3 direction) {
    const Vec3 right = normalized(cross(kUp, direction));
    return right == Vec3(0) ? kRight : right;
}

Vec3 catmullRom(Vec3 before, Vec3 from, Vec3 to, Vec3 after, float t) {
    // Tangents are scaled to this piece, so that unevenly spaced points make no loops.
    const float span = distance(from, to);
    // At an open end `before` equals `from` and adds nothing, so the curve leaves straight towards
    // the next point. The same holds for `arrive` and `after`.
    const Vec3 leave = normalized(normalized(from - before) + normalized(to - from)) * span;
    const Vec3 arrive = normalized(normalized(to - from) + normalized(after - to)) * span;
    const float s = 1 - t;
    return from * (s * s * (1 + 2 * t)) + leave * (s * s * t) + to * (t * t * (1 + 2 * s)) - arrive * (t * t * s);
}

} // namespace

Path::Path(std::vector<Vec3> points, bool closed) : closed_(closed) {
    if (closed && !points.empty())
        points.push_back(points.front());
    for (const Vec3& point : points) {
        const float step = points_.empty() ? 0 : distance(points_.back(), point);
        // Keeps every piece longer than zero, on which the directions and divisions below depend.
        // It also lets the factories repeat the points where their pieces join.
        if (!points_.empty() && step < kSamePoint)
            continue;
        distances_.push_back(length() + step);
        points_.push_back(point);
    }
}

Path Path::arc(Vec3 centre, float radius, float fromBearing, float toBearing) {
    const float angle = toBearing - fromBearing;
    const int pieces = arcPieces(radius, angle);
    std::vector<Vec3> points;
    for (int i = 0; i <= pieces; ++i)
        points.push_back(centre + bearing(fromBearing + angle * float(i) / float(pieces)) * radius);
    // A full circle ends where it began; the point that closing would add is dropped as a
    // repetition.
    return {points, std::abs(angle) >= 360};
}

Path Path::around(Rect area, float cornerRadius, float height) {
    const Vec2 low = area.min(), high = area.max();
    // Clockwise seen from above, so the area lies to the right of the path.
    return rounded({{low.x, height, low.y}, {low.x, height, high.y}, {high.x, height, high.y}, {high.x, height, low.y}},
                   cornerRadius, true);
}

Path Path::rounded(const std::vector<Vec3>& corners, float radius, bool closed) {
    return rounded(corners, std::vector(corners.size(), radius), closed);
}

// Replaces each corner by an arc that touches both its sides. Ends of an open path, radii of 0 and
// turns under half a degree keep the plain corner. `radii` needs one entry for each corner.
Path Path::rounded(const std::vector<Vec3>& corners, std::span<const float> radii, bool closed) {
    std::vector<Vec3> points;
    const std::size_t count = corners.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vec3 corner = corners[i];
        const float radius = radii[i];
        const Vec3 in = corner - corners[(i + count - 1) % count], out = corners[(i + 1) % count] - corner;
        const float angle = angleBetween(in, out);
        if (radius <= 0 || angle < 0.5f || (!closed && (i == 0 || i + 1 == count))) {
            points.push_back(corner);
            continue;
        }
        // A side between two rounded corners is shared, half for each. Next to an open end, which
        // is not rounded, the whole side is free. Plain `length` would mean the path's own method
        // here.
        const float roomIn = glm::length(in) * (!closed && i == 1 ? 1.0f : 0.5f);
        const float roomOut = glm::length(out) * (!closed && i + 2 == count ? 1.0f : 0.5f);
        const float halfTan = std::tan(radians(angle / 2));
        // How far before the corner the arc begins. A right angle with radius 2 between shared
        // sides of 3 m wants 2 but gets 1.5, and the arc's radius shrinks to 1.5 as well.
        const float cut = std::min({radius * halfTan, roomIn, roomOut});
        const Vec3 axis = normalized(cross(in, out));
        const Vec3 toCentre = cross(axis, normalized(in)) * (cut / halfTan);
        const Vec3 centre = corner - normalized(in) * cut + toCentre;
        const int pieces = arcPieces(cut / halfTan, angle);
        for (int piece = 0; piece <= pieces; ++piece)
            points.push_back(centre - angleAxis(angle * float(piece) / float(pieces), axis) * toCentre);
    }
    return {points, closed};
}

Path Path::spline(const std::vector<Vec3>& through, bool closed, float step) {
    const int count = int(through.size());
    // Closed paths wrap round; open ones repeat their end points as the missing neighbours.
    const auto knot = [&](int i) { return through[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    std::vector<Vec3> points;
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const int pieces = std::max(1, int(std::ceil(distance(knot(i), knot(i + 1)) / step)));
        for (int piece = 0; piece <= pieces; ++piece)
            points.push_back(catmullRom(knot(i - 1), knot(i), knot(i + 1), knot(i + 2), float(piece) / float(pieces)));
    }
    return {points, closed};
}

Vec3 Path::directionOf(std::size_t piece) const {
    return normalized(points_[piece + 1] - points_[piece]);
}

Vec3 Path::mitreAt(std::size_t point) const {
    const std::size_t last = points_.size() - 2;
    const Vec3 before = rightOf(directionOf(point > 0 ? point - 1 : closed_ ? last : 0));
    const Vec3 after = rightOf(directionOf(point <= last ? point : closed_ ? 0 : last));
    // Long enough to keep an offset at full distance from both pieces: 1 on a straight line, 1.41
    // at a right angle. The lower limit stops long spikes at turns sharper than about 139 degrees.
    return (before + after) / std::max(1 + dot(before, after), 0.25f);
}

PathPoint Path::at(float distance) const {
    distance = closed_ ? wrap(distance, length()) : std::clamp(distance, 0.0f, length());
    // The first and last distances are left out of the search, so the piece found is valid at both
    // ends too. With 0, 5 and 8, a distance of 5 gives piece 1, and so does 8.
    const auto next = std::upper_bound(distances_.begin() + 1, distances_.end() - 1, distance);
    const std::size_t piece = std::size_t(next - distances_.begin()) - 1;
    const Vec3 forward = directionOf(piece);
    return {points_[piece] + forward * (distance - distances_[piece]), forward, rightOf(forward)};
}

// Adjusts the spacing to fit a whole number of gaps: 10 m at 3 m gives three gaps of 3.33 m. That
// is four points on an open path, but three on a closed one, whose end is its start.
std::vector<PathPoint> Path::every(float spacing) const {
    const int gaps = std::max(1, int(std::round(length() / spacing)));
    std::vector<PathPoint> result;
    for (int i = 0; i < (closed_ ? gaps : gaps + 1); ++i)
        result.push_back(at(length() * float(i) / float(gaps)));
    return result;
}

// The distance along the path, not the point itself. Of equally near places, the first wins.
float Path::nearest(Vec3 point) const {
    float best = kInfinity, result = 0;
    for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
        const Vec3 piece = points_[i + 1] - points_[i];
        const float share = clamp01(dot(point - points_[i], piece) / lengthSquared(piece));
        const float gap = lengthSquared(points_[i] + piece * share - point);
        if (gap < best) {
            best = gap;
            result = lerp(distances_[i], distances_[i + 1], share);
        }
    }
    return result;
}

std::vector<Vec2> Path::outline() const {
    std::vector<Vec2> result;
    // Leaves out the repeated last point of a closed path, since an outline closes itself.
    for (std::size_t i = 0; i + (closed_ ? 1 : 0) < points_.size(); ++i)
        result.push_back(inPlan(points_[i]));
    return result;
}

Path Path::offset(float toRight, float up) const {
    std::vector<Vec3> moved;
    for (std::size_t i = 0; i < points_.size(); ++i)
        moved.push_back(points_[i] + mitreAt(i) * toRight + kUp * up);
    return {moved, closed_};
}

Path Path::slice(float from, float to) const {
    std::vector<Vec3> part{at(from).position};
    // On a closed path a slice may begin before the start or run past the end.
    for (int lap = closed_ ? -1 : 0; lap <= (closed_ ? 1 : 0); ++lap)
        for (std::size_t i = 0; i < points_.size(); ++i)
            if (const float along = distances_[i] + float(lap) * length(); along > from && along < to)
                part.push_back(points_[i]);
    part.push_back(at(to).position);
    return {part};
}

Path Path::reversed() const {
    return {std::vector<Vec3>(points_.rbegin(), points_.rend()), closed_};
}

Path Path::subdivided(float step) const {
    std::vector<Vec3> finer;
    for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
        const int pieces = int(std::ceil((distances_[i + 1] - distances_[i]) / step));
        // Both ends are included, so the original corners survive; the doubles at the joints are
        // dropped by the constructor.
        for (int piece = 0; piece <= pieces; ++piece)
            finer.push_back(lerp(points_[i], points_[i + 1], float(piece) / float(pieces)));
    }
    return {finer, closed_};
}

PathPen& PathPen::forward(float distance, float rise) {
    points_.push_back(position() + bearing(heading_) * distance + kUp * rise);
    return *this;
}

PathPen& PathPen::turn(float angle, float radius, float rise) {
    // The centre lies to the right for a positive angle and to the left for a negative one.
    const float side = 90 * sign(angle);
    const Vec3 centre = position() + bearing(heading_ + side) * radius;
    const int pieces = arcPieces(radius, angle);
    // Starts at 1, because the pen already stands at the arc's beginning. From heading 0, a turn
    // of 90 with radius 10 ends 10 m ahead and 10 m to the right.
    for (int i = 1; i <= pieces; ++i) {
        const float share = float(i) / float(pieces);
        points_.push_back(centre + bearing(heading_ - side + angle * share) * radius + kUp * (rise * share));
    }
    heading_ += angle;
    return *this;
}

} // namespace rw::content
