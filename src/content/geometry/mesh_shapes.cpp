// The builder's solids and curved surfaces.
#include "content/geometry/mesh_builder.hpp"

namespace rw::content {
namespace {

/// A straight piece of a profile, with the normals at its ends, which point to the left of its direction.
struct ProfilePiece {
    Vec2 from, to;
    // Not of unit length where two pieces share a corner smoothly; `vertex` normalizes them.
    Vec2 fromNormal, toNormal;
    float start = 0; ///< m along the profile
};

// Splits a profile into pieces that own both their ends, so that each end can carry its own
// normal. The profile needs at least one point; it counts as closed if its first and last points
// are equal.
std::vector<ProfilePiece> piecesOf(const Outline& profile, Edges edges) {
    const std::size_t count = profile.size() - 1;
    const bool closed = profile.front() == profile.back();
    const auto normalOf = [&](std::size_t piece) {
        const Vec2 along = normalized(profile[piece + 1] - profile[piece]);
        // A quarter turn to the left: a piece going up, (0, 1), gets the normal (-1, 0).
        return Vec2(-along.y, along.x);
    };
    std::vector<ProfilePiece> pieces;
    float start = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // A repeated point makes a piece without a length or a direction. It is left out, and as a
        // neighbour it adds nothing to the normals beside it, which is what makes the crease.
        if (profile[i] == profile[i + 1])
            continue;
        ProfilePiece piece{profile[i], profile[i + 1], normalOf(i), normalOf(i), start};
        // Adding the neighbour's normal gives both pieces the same direction at their common
        // corner. In a closed profile the first and last pieces are neighbours too, hence the
        // modulo.
        if (edges == Edges::Smooth && (i > 0 || closed))
            piece.fromNormal += normalOf((i + count - 1) % count);
        if (edges == Edges::Smooth && (i + 1 < count || closed))
            piece.toNormal += normalOf((i + 1) % count);
        pieces.push_back(piece);
        start += distance(piece.from, piece.to);
    }
    return pieces;
}

/// The six sides of a box: a normal, and the directions that are right and up for someone facing that side.
struct BoxSide {
    // `right` and `up` are chosen so that cross(up, right) is the normal; the corner order in
    // `box` and the facets rely on that.
    Vec3 normal, right, up;
};
const BoxSide kBoxSides[] = {
    {-kForward, kRight, kUp},  {kForward, -kRight, kUp}, {kRight, kForward, kUp},
    {-kRight, -kForward, kUp}, {kUp, kRight, kForward},  {-kUp, kRight, -kForward},
};

} // namespace

// Each side gets four vertices of its own, 24 in all, so that the edges stay sharp.
MeshBuilder& MeshBuilder::box(Vec3 centre, Vec3 size) {
    for (const auto& [normal, right, up] : kBoxSides) {
        const Index first = Index(vertexCount());
        for (const Vec3& corner : {-right - up, -right + up, right + up, right - up})
            projectedVertex(centre + (normal + corner) * size * 0.5f, normal);
        face(first, first + 1, first + 2, first + 3);
    }
    return *this;
}

// Six sides of two triangles, twelve edge strips of two and eight corner triangles make the 44.
MeshBuilder& MeshBuilder::bevelledBox(Vec3 centre, Vec3 size, float bevel, Edges edges) {
    // At most half the smallest side, so the core never gets a negative size; at that limit it is
    // flat in that direction.
    bevel = std::min({bevel, size.x / 2, size.y / 2, size.z / 2});
    const Vec3 core = size * 0.5f - bevel;
    // Every vertex is a corner of the core, pushed out towards one of the three sides that meet there.
    struct Pushed {
        Vec3 corner, side;
    };
    // Adds one flat convex piece, whose points may run either way round. Smooth edges give every
    // vertex the normal of the side it was pushed to, so the large sides look flat and only the
    // bevels are shaded round.
    const auto facet = [&](std::vector<Pushed> points) {
        Vec3 outwards;
        for (const Pushed& point : points)
            outwards += point.side;
        const auto roughly = [&](std::size_t i) { return points[i].corner + points[i].side; };
        if (dot(cross(roughly(1) - roughly(0), roughly(2) - roughly(0)), outwards) < 0)
            std::ranges::reverse(points);
        const Index first = Index(vertexCount());
        for (const auto& [corner, side] : points)
            projectedVertex(centre + corner * core + side * bevel, edges == Edges::Smooth ? side : outwards);
        for (Index i = 2; i < points.size(); ++i)
            face(first, first + i - 1, first + i);
    };
    for (const auto& [n, right, up] : kBoxSides)
        facet({{n - right - up, n}, {n - right + up, n}, {n + right + up, n}, {n + right - up, n}});
    const Vec3 axes[] = {kRight, kUp, kForward};
    // Four pairs of signs with three axes give the twelve edges; the same pairs with two values of
    // z give the eight corners.
    for (const Vec2& s : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, 1), Vec2(-1, -1)}) {
        for (int axis = 0; axis < 3; ++axis) {
            const Vec3 along = axes[axis], a = axes[(axis + 1) % 3] * s.x, b = axes[(axis + 2) % 3] * s.y;
            // Goes along the edge on side a and back on side b, so the four points form a strip
            // and do not cross over.
            facet({{a + b - along, a}, {a + b + along, a}, {a + b + along, b}, {a + b - along, b}});
        }
        for (const float z : {-1.0f, 1.0f}) {
            const Vec3 corner(s, z);
            // Multiplying by an axis keeps one signed component: for the corner (1, -1, 1),
            // `corner * kUp` is (0, -1, 0), the side below.
            facet({{corner, corner * kRight}, {corner, corner * kUp}, {corner, corner * kForward}});
        }
    }
    return *this;
}

MeshBuilder& MeshBuilder::beam(Vec3 from, Vec3 to, Vec2 section) {
    const Vec3 along = normalized(to - from);
    // The box is centred between the points with its z axis along the bar. Close to vertical,
    // `kUp` is nearly parallel to the bar and cannot fix the rotation, so `kForward` takes over.
    const Scope placed = at((from + to) * 0.5f, lookRotation(along, std::abs(along.y) > 0.999f ? kForward : kUp));
    return box({}, {section, distance(from, to)});
}

// Works in a frame that has its origin at `from` and its y axis towards `to`, so the wall is a
// profile of one piece. An end with radius 0 gets no cap.
MeshBuilder& MeshBuilder::cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides, bool capped) {
    const float height = distance(from, to);
    const Scope placed = at(from, fromToRotation(kUp, normalized(to - from)));
    lathe({{fromRadius, 0}, {toRadius, height}}, sides);
    if (capped && toRadius > 0)
        disc({0, height, 0}, kUp, toRadius, sides);
    // Mirroring y makes an upward disc face down, with its corner order corrected by `face`. The
    // scale stays in force until `placed` ends, so this cap has to come last.
    if (capped && fromRadius > 0)
        scale({1, -1, 1}).disc({}, kUp, fromRadius, sides);
    return *this;
}

MeshBuilder& MeshBuilder::ellipsoid(Vec3 centre, Vec3 radii, int sides) {
    const int rings = std::max(2, sides / 2);
    // The points below lie on a unit sphere that this transform stretches. Its normal matrix
    // corrects the normals for uneven radii, so none of the radii may be zero.
    const Scope placed = at(centre, Quat(), radii);
    const Index first = Index(vertexCount());
    for (int ring = 0; ring <= rings; ++ring)
        for (int side = 0; side <= sides; ++side) {
            const Vec2 uv(float(side) / float(sides), float(ring) / float(rings));
            const Vec3 point = bearing(-360 * uv.x) * std::sin(kPi * uv.y) - kUp * std::cos(kPi * uv.y);
            vertex(point, point, uv);
        }
    // Both poles are whole rows in one place; `stitch` leaves out the triangles that have no area
    // there.
    stitch(first, sides + 1, rings + 1);
    return *this;
}

// Each piece gets two rings of its own, so corners look smooth or sharp by their normals alone.
// Going up, a piece's left is towards the axis, so its normals are negated.
MeshBuilder& MeshBuilder::lathe(const Outline& profile, int sides, Edges edges) {
    for (const ProfilePiece& piece : piecesOf(profile, edges)) {
        const Index first = Index(vertexCount());
        const auto ring = [&](Vec2 point, Vec2 inwards, float v) {
            for (int side = 0; side <= sides; ++side) {
                const float share = float(side) / float(sides);
                const Vec3 out = bearing(-360 * share);
                vertex(out * point.x + kUp * point.y, -out * inwards.x - kUp * inwards.y,
                       {share * 2 * kPi * point.x, v});
            }
        };
        ring(piece.from, piece.fromNormal, piece.start);
        ring(piece.to, piece.toNormal, piece.start + distance(piece.from, piece.to));
        stitch(first, sides + 1, 2);
    }
    return *this;
}

MeshBuilder& MeshBuilder::extrude(const Outline& outline, float fromZ, float toZ, Edges edges) {
    // The caps and walls below face outwards only if the first z is the smaller one.
    if (fromZ > toZ)
        std::swap(fromZ, toZ);
    Outline clockwise = outline;
    if (signedArea(clockwise) > 0)
        std::ranges::reverse(clockwise);
    std::vector<Vec3> near, far;
    for (std::size_t i = 0; i < clockwise.size(); ++i) {
        near.emplace_back(clockwise[i], fromZ);
        // The far cap takes the corners in reverse, since it is seen from the other side.
        far.emplace_back(clockwise[clockwise.size() - 1 - i], toZ);
    }
    polygon(near).polygon(far);
    // Repeating the first point adds the closing wall and lets `piecesOf` smooth across it. It
    // must come after the caps, which need each corner once.
    clockwise.push_back(clockwise.front());
    for (const ProfilePiece& piece : piecesOf(clockwise, edges)) {
        const Index first = Index(vertexCount());
        for (const float z : {fromZ, toZ}) {
            projectedVertex({piece.from, z}, {piece.fromNormal, 0});
            projectedVertex({piece.to, z}, {piece.toNormal, 0});
        }
        stitch(first, 2, 2);
    }
    return *this;
}

MeshBuilder& MeshBuilder::prism(const Outline& outline, float bottom, float top, Edges edges) {
    // Sends the outline's y to z and its z to y. Swapping two axes is a mirroring, which no
    // rotation can express, so the matrix is given directly; `face` then corrects the corner
    // order.
    const Scope upright(*this, Mat4(Mat3(kRight, kForward, kUp)));
    return extrude(outline, bottom, top, edges);
}

MeshBuilder& MeshBuilder::tube(const std::vector<Vec3>& points, float radius, int sides) {
    const Index first = Index(vertexCount());
    Quat frame;
    float travelled = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // At the first point `in` is zero and at the last `out` is, so the ring there follows the
        // only piece it has. In between, it lies halfway between the two directions.
        const Vec3 in = points[i] - points[i > 0 ? i - 1 : i];
        const Vec3 out = points[std::min(i + 1, points.size() - 1)] - points[i];
        // Each ring is the last one turned as little as possible, so the tube never twists.
        frame = fromToRotation(frame * kUp, normalized(normalized(in) + normalized(out))) * frame;
        travelled += length(in);
        for (int side = 0; side <= sides; ++side) {
            const float share = float(side) / float(sides);
            const Vec3 normal = frame * bearing(-360 * share);
            vertex(points[i] + normal * radius, normal, {share * 2 * kPi * radius, travelled});
        }
    }
    stitch(first, sides + 1, int(points.size()));
    return *this;
}

MeshBuilder& MeshBuilder::sweep(const Path& path, const Outline& section, Edges edges) {
    const auto& points = path.points();
    // A direction, and so a mitre, needs two points; a shorter path adds nothing.
    if (points.size() < 2)
        return *this;
    for (const ProfilePiece& piece : piecesOf(section, edges)) {
        // Pieces less than about 45 degrees from level take their texture from the plan, like
        // floors. Steeper ones use distance along the path and height.
        const bool level = std::abs(normalized(piece.to - piece.from).x) > 0.7f;
        const Index first = Index(vertexCount());
        for (std::size_t i = 0; i < points.size(); ++i) {
            // The mitre is longer than 1 at bends, which keeps the width of the strip. Normals
            // need the unit vector.
            const Vec3 mitre = path.mitreAt(i), right = normalized(mitre);
            const Vec3 up =
                normalized(cross(points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0], right));
            for (const auto& [point, normal] : {std::pair(piece.from, piece.fromNormal), {piece.to, piece.toNormal}}) {
                // Height is added straight up even on a slope, while the normal leans with the
                // slope.
                const Index index =
                    vertex(points[i] + mitre * point.x + kUp * point.y,
                           right * normal.x + (up.y > 0 ? up : kUp) * normal.y, {path.distanceOf(i), point.y});
                if (level)
                    mesh_.uvs[index] = inPlan(mesh_.positions[index]);
            }
        }
        stitch(first, 2, int(points.size()));
    }
    return *this;
}

MeshBuilder& MeshBuilder::grid(int columns, int rows, const std::function<GridPoint(int, int)>& point) {
    // All points are collected first, because a normal needs the neighbours on every side. Slopes
    // need at least two columns and two rows.
    std::vector<GridPoint> points;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            points.push_back(point(column, row));
    const auto position = [&](Int2 at) { return points[std::size_t(at.y * columns + at.x)].position; };
    const auto slope = [&](Int2 at, int axis) {
        const int last = (axis == 0 ? columns : rows) - 1;
        const auto along = [&](int index) { return position(axis == 0 ? Int2(index, at.y) : Int2(at.x, index)); };
        const bool seam = lengthSquared(along(0) - along(last)) < 1e-9f;
        const int i = at[axis];
        // The difference between the neighbours on both sides; at an open border the point itself
        // replaces the missing one. Across a seam, the doubled point is skipped: with 5 columns,
        // column 0 uses columns 1 and 3.
        return along(i < last ? i + 1 : seam ? 1 : i) - along(i > 0 ? i - 1 : seam ? last - 1 : i);
    };
    const auto normalAt = [&](Int2 at) { return cross(slope(at, 1), slope(at, 0)); };

    const Index first = Index(vertexCount());
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const GridPoint& p = points[std::size_t(row * columns + column)];
            Vec3 normal = normalAt({column, row});
            // Where an edge shrinks to a point, the normal is borrowed from further in.
            if (lengthSquared(normal) < 1e-18f)
                normal = normalAt({std::max(std::min(column, columns - 2), 1), std::max(std::min(row, rows - 2), 1)});
            const Index index = vertex(p.position, normal);
            // The fallback reads the transformed position, so the texture stays continuous between
            // separately placed grids.
            mesh_.uvs[index] = p.uv.value_or(inPlan(mesh_.positions[index]));
            mesh_.colors[index] = p.color.value_or(state_.color);
        }
    stitch(first, columns, rows);
    return *this;
}

} // namespace rw::content
