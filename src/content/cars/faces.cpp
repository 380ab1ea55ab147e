/*
 * Cuts convex faces along planes and outlines, and builds the outlines to cut with. A Region turns
 * an outline into convex cells, each a list of limits; clip passes a face through the limits of
 * one cell with split, and cutOut, trace and probe differ in what they do with the parts. Faces
 * have to stay convex, since an edge list is split at most once per limit. A face's bounds must
 * enclose its corners, because faces are passed over on their bounds alone.
 */
#include "content/cars/faces.hpp"

#include <numeric>
#include <utility>

#include "content/cars/curve.hpp"
#include "content/geometry/mesh_builder.hpp"

namespace rw::content::cars {
namespace {

// Corners this close to a plane count as lying on it and belong to both sides, so that a cut along
// an existing edge makes no slivers.
constexpr float kOnPlane = 2e-5f; // m

using Corners = std::vector<Corner>;

float turn(Vec2 a, Vec2 b, Vec2 c) {
    // Twice the signed area of the triangle, positive when a, b, c run counter-clockwise.
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool overlap(const Bounds& a, const Bounds& b) {
    return a.min.z <= b.max.z && b.min.z <= a.max.z && a.min.y <= b.max.y && b.min.y <= a.max.y && a.min.x <= b.max.x &&
           b.min.x <= a.max.x;
}

bool allOutside(const Corners& corners, const Limit& limit) {
    return std::ranges::all_of(corners, [&](const Corner& c) { return limit.depth(c) <= kOnPlane; });
}

/// Leaves in `corners` what is inside the limit, and returns the rest.
Corners split(Corners& corners, const Limit& limit) {
    // A face lying wholly in the plane would pass this test and the next one; coming first, this
    // one keeps it inside.
    if (std::ranges::all_of(corners, [&](const Corner& c) { return limit.depth(c) >= -kOnPlane; }))
        return {};
    if (allOutside(corners, limit))
        return std::exchange(corners, {});
    Corners inside, outside;
    inside.reserve(corners.size() + 1);
    outside.reserve(corners.size() + 1);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Corner &a = corners[i], &b = corners[(i + 1) % corners.size()];
        const float depthA = limit.depth(a), depthB = limit.depth(b);
        if (depthA >= -kOnPlane)
            inside.push_back(a);
        if (depthA <= kOnPlane)
            outside.push_back(a);
        // Only an edge that clearly crosses gets a new corner. With depths 0.3 and -0.1, t is
        // 0.75. Both parts receive the same corner, so no gap opens between them.
        if (std::min(depthA, depthB) < -kOnPlane && std::max(depthA, depthB) > kOnPlane) {
            const float t = depthA / (depthA - depthB);
            inside.push_back({lerp(a.position, b.position, t), lerp(a.normal, b.normal, t), lerp(a.chart, b.chart, t)});
            outside.push_back(inside.back());
        }
    }
    corners = std::move(inside);
    return outside;
}

/// The part of a face inside a cell, if any; `offcuts` receives the other parts.
Corners clip(const Face& face, const Region::Cell& cell, std::vector<Corners>& offcuts) {
    offcuts.clear();
    // Testing all limits first spares a face that misses the cell from being split for nothing. It
    // also rejects a face that merely touches a limit from outside.
    if (std::ranges::any_of(cell, [&](const Limit& limit) { return allOutside(face.corners, limit); }))
        return {};
    Corners inside = face.corners;
    for (const Limit& limit : cell) {
        // Each limit cuts only what the earlier ones left, so the offcuts do not overlap. A square
        // hole in the middle of a face leaves four. When the result is empty, offcuts may already
        // hold parts, and callers must ignore them.
        if (Corners rest = split(inside, limit); rest.size() >= 3)
            offcuts.push_back(std::move(rest));
        if (inside.size() < 3)
            return {};
    }
    return inside;
}

void collectRim(const Face& face, const Region::Cell& cell, std::vector<Edge>& rim) {
    for (std::size_t i = 0; i < face.corners.size(); ++i) {
        const Corner &a = face.corners[i], &b = face.corners[(i + 1) % face.corners.size()];
        // Seams between cells are skipped, since the surface was not really cut there. The
        // tolerance is doubled because cut corners are interpolated and may be slightly off the
        // plane.
        const auto holdsEdge = [&](const Limit& limit) {
            return limit.outline && std::max(std::abs(limit.depth(a)), std::abs(limit.depth(b))) < 2 * kOnPlane;
        };
        if (std::ranges::none_of(cell, holdsEdge))
            continue;
        // The cross product may point either way along the surface; its sign is settled by the sum
        // of offsets to the other corners, which points into the face.
        const Vec3 across = normalized(cross((b.position - a.position) * 100.0f, a.normal + b.normal));
        Vec3 toMiddle;
        for (const Corner& corner : face.corners)
            toMiddle += corner.position - a.position;
        rim.push_back({a, b, across * sign(dot(across, toMiddle)), face.look});
    }
}

using Piece = std::vector<std::size_t>;

bool isConvex(const Outline& outline, const Piece& piece) {
    for (std::size_t i = 0, n = piece.size(); i < n; ++i)
        if (turn(outline[piece[i]], outline[piece[(i + 1) % n]], outline[piece[(i + 2) % n]]) < -1e-7f)
            return false;
    return true;
}

/// The longest run of corners from `first` on that can be cut off as a convex piece.
Piece longestEar(const Outline& outline, const Piece& ring, std::size_t first) {
    Piece best, run{ring[first], ring[(first + 1) % ring.size()]};
    // The run stops at least one corner short of the ring, so an ear leaves something behind.
    while (run.size() + 1 < ring.size()) {
        run.push_back(ring[(first + run.size()) % ring.size()]);
        // A ring corner on the border of the run counts as inside, and so blocks the ear too.
        const auto isInside = [&](std::size_t other) {
            for (std::size_t i = 0; i < run.size(); ++i)
                if (other == run[i] || turn(outline[run[i]], outline[run[(i + 1) % run.size()]], outline[other]) < 0)
                    return false;
            return true;
        };
        if (!isConvex(outline, run) || std::ranges::any_of(ring, isInside))
            break;
        best = run;
    }
    return best;
}

} // namespace

Face::Face(std::vector<Corner> ownCorners, const Look& ownLook) : corners(std::move(ownCorners)), look(ownLook) {
    for (const Corner& corner : corners)
        bounds.include(corner.position);
}

void Face::move(Vec3 offset) {
    for (Corner& corner : corners)
        corner.position += offset;
    bounds = {bounds.min + offset, bounds.max + offset};
}

void Face::lift(float distance) {
    for (Corner& corner : corners)
        corner.position += corner.normal * distance;
}

void Face::flip() {
    for (Corner& corner : corners)
        corner.normal = -corner.normal;
}

// Sums a fan of triangles from the first corner. The length is the area; the direction follows the
// order of the corners, not their normals.
Vec3 Face::areaVector() const {
    Vec3 sum;
    for (std::size_t i = 2; i < corners.size(); ++i)
        sum += cross(corners[i - 1].position - corners[0].position, corners[i].position - corners[0].position);
    return sum * 0.5f;
}

Region::Region(const View& view, const Outline& outline) : bounds{} {
    for (const Vec2& point : outline)
        for (const float reach : {-1000.0f, 1000.0f})
            bounds.include(view.across * point.x + view.up * point.y + view.out * reach);
    for (const Piece& piece : convexPieces(outline)) {
        Cell& cell = cells.emplace_back();
        for (std::size_t i = 0; i < piece.size(); ++i) {
            const std::size_t a = piece[i], b = piece[(i + 1) % piece.size()];
            // Pieces run counter-clockwise, so the left-hand normal of an edge points inward.
            const Vec2 along = normalized(outline[b] - outline[a]), inward{-along.y, along.x};
            // A repeated point gives no direction. Its limit would have depth 0 everywhere, and
            // clip would then reject every face for this cell.
            if (along == Vec2(0))
                continue;
            cell.push_back(above(view.across * inward.x + view.up * inward.y, dot(inward, outline[a])));
            // An edge between neighbours in the outline is a true border; others are diagonals
            // between pieces. Both orders are tested because the pieces of a clockwise outline run
            // backwards through the indices.
            cell.back().outline = (a + 1) % outline.size() == b || (b + 1) % outline.size() == a;
        }
    }
}

Region& Region::within(const Limit& limit) {
    for (Cell& cell : cells)
        cell.push_back(limit);
    return *this;
}

Cutting cutOut(Faces& faces, const Region& region, const FaceFilter& filter) {
    Cutting cutting;
    std::vector<Corners> offcuts;
    for (const Region::Cell& cell : region.cells) {
        // The count is fixed per cell: offcuts appended meanwhile lie outside this cell, but the
        // next cell must still see them.
        for (std::size_t i = 0, count = faces.size(); i < count; ++i) {
            if (!overlap(faces[i].bounds, region.bounds) || faces[i].corners.empty() || !filter(faces[i]))
                continue;
            Corners inside = clip(faces[i], cell, offcuts);
            if (inside.empty())
                continue;
            const Face& taken = cutting.faces.emplace_back(std::move(inside), faces[i].look);
            collectRim(taken, cell, cutting.rim);
            // The face is emptied rather than erased, so that the indices hold until the end. The
            // offcuts take their look from `taken`, because growing `faces` may move its elements.
            faces[i].corners.clear();
            for (Corners& offcut : offcuts)
                faces.emplace_back(std::move(offcut), taken.look);
        }
    }
    std::erase_if(faces, [](const Face& face) { return face.corners.empty(); });
    return cutting;
}

Faces trace(const Faces& faces, const Region& region, const FaceFilter& filter) {
    Faces copies;
    std::vector<Corners> offcuts;
    for (const Face& face : faces)
        if (overlap(face.bounds, region.bounds) && filter(face))
            for (const Region::Cell& cell : region.cells)
                if (Corners inside = clip(face, cell, offcuts); !inside.empty())
                    copies.emplace_back(std::move(inside), face.look);
    return copies;
}

std::optional<Vec3> probe(const Faces& faces, const View& view, Vec2 point, const FaceFilter& filter) {
    std::optional<Vec3> outermost;
    // The probe is a thin square column with corners 4 mm from the point, so the answer can be off
    // sideways by that much.
    for (const Face& face : trace(faces, Region(view, oval(point, Vec2(0.004f), 4)), filter))
        if (!outermost || dot(face.corners[0].position - *outermost, view.out) > 0)
            outermost = face.corners[0].position;
    return outermost;
}

Bounds boundsOf(std::span<const Face> faces) {
    Bounds bounds;
    for (const Face& face : faces) {
        bounds.include(face.bounds.min);
        bounds.include(face.bounds.max);
    }
    return bounds;
}

void append(Faces& faces, Faces more) {
    faces.insert(faces.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

void addFlat(Faces& faces, std::initializer_list<Vec3> points, Vec3 towards, const Look& look) {
    Corners corners;
    corners.reserve(points.size());
    for (const Vec3& point : points)
        corners.push_back({.position = point});
    Face face(std::move(corners), look);
    const Vec3 area = face.areaVector();
    // Points that span almost no area, up to about a square of 0.1 mm, give no usable normal and
    // add no face.
    if (length(area) < 1e-8f)
        return;
    for (Corner& corner : face.corners)
        corner.normal = area * (sign(dot(area, towards)) / length(area));
    faces.push_back(std::move(face));
}

Outline oval(Vec2 centre, Vec2 radii, int sides) {
    Outline outline;
    for (int i = 0; i < sides; ++i) {
        // The half step turns the corners off the axes: four sides give an upright square, not a
        // diamond.
        const float angle = 2 * kPi * (float(i) + 0.5f) / float(sides);
        outline.push_back(centre + radii * Vec2(std::cos(angle), std::sin(angle)));
    }
    return outline;
}

Outline rounded(const Outline& outline, float radius) {
    Outline result;
    for (std::size_t i = 0, n = outline.size(); i < n; ++i) {
        const Vec2 corner = outline[i];
        // A corner on the centre line meets its mirror image, and is no corner.
        if (corner.x == 0) {
            result.push_back(corner);
            continue;
        }
        const auto towards = [&](Vec2 other) {
            // At most 0.45 of an edge is used from either end, so the curves of two neighbouring
            // corners cannot meet.
            return lerp(corner, other, std::min(0.45f, radius / distance(corner, other)));
        };
        const Vec2 from = towards(outline[(i + n - 1) % n]), to = towards(outline[(i + 1) % n]);
        const int steps = radius > 0.045f ? 3 : 2;
        for (int step = 0; step <= steps; ++step)
            result.push_back(bezier(from, corner, to, float(step) / float(steps)));
    }
    return result;
}

Outline stroked(const Outline& line, float width) {
    Outline outline(2 * line.size());
    for (std::size_t i = 0; i < line.size(); ++i) {
        const Vec2 in = i > 0 ? normalized(line[i] - line[i - 1]) : normalized(line[1] - line[0]);
        const Vec2 along = normalized(in + (i + 1 < line.size() ? normalized(line[i + 1] - line[i]) : in));
        // The offset grows at a bend to keep the width: a right angle gives 1.41 times half the
        // width. The floor of 0.4 limits a sharp bend to 2.5 times.
        const Vec2 side = Vec2(-along.y, along.x) * (width / 2 / std::max(0.4f, dot(along, in)));
        // One side is filled from the front and the other from the back, which makes a single
        // closed ring. The line needs at least two points.
        outline[i] = line[i] - side;
        outline[outline.size() - 1 - i] = line[i] + side;
    }
    return outline;
}

std::vector<Piece> convexPieces(const Outline& outline) {
    Piece ring(outline.size());
    std::iota(ring.begin(), ring.end(), 0);
    if (signedArea(outline) < 0)
        std::ranges::reverse(ring);

    std::vector<Piece> pieces;
    while (!isConvex(outline, ring)) {
        Piece ear;
        for (std::size_t first = 0; first < ring.size(); ++first)
            if (Piece candidate = longestEar(outline, ring, first); candidate.size() > ear.size())
                ear = std::move(candidate);
        // If no ear is found, the pieces so far are returned and the remaining ring is left out.
        if (ear.empty())
            return pieces;
        // The first and last corners of the ear stay, as the diagonal between them is now an edge
        // of the ring. At least one corner goes each time, so the loop ends.
        for (std::size_t i = 1; i + 1 < ear.size(); ++i)
            std::erase(ring, ear[i]);
        pieces.push_back(std::move(ear));
    }
    pieces.push_back(std::move(ring));
    return pieces;
}

} // namespace rw::content::cars
