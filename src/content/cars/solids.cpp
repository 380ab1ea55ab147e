/*
 * Turns short descriptions of small solids into faces, which are appended to the caller's list
 * with the given look. Curved shapes first build a grid of corners, row by row, and leave it to
 * addGrid to make polygons of it. Flat sides go to addFlat with a direction that points outward,
 * and caps and pictures go straight into the list.
 */
#include "content/cars/solids.hpp"

namespace rw::content::cars {
namespace {

void addBox(Faces& faces, const Pad& pad, const std::function<Vec3(Vec3)>& place, const Look& look) {
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-0.5f, 0.5f}) {
            Vec3 out, u, v;
            out[axis] = side * pad.size[axis];
            u[(axis + 1) % 3] = pad.size[(axis + 1) % 3] / 2;
            v[(axis + 2) % 3] = pad.size[(axis + 2) % 3] / 2;
            addFlat(faces, {place(out - u - v), place(out + u - v), place(out + u + v), place(out - u + v)},
                    place(out) - pad.centre, look);
        }
    }
}

// The cross product of the diagonals stands upright on both, so its share along an edge between
// them gives the gap at which they pass. More than 1 mm counts as warped. Multiplying the limit by
// the length avoids a division by 0 for a quad without area.
bool isWarped(const std::vector<Corner>& quad) {
    const Vec3 normal = cross(quad[2].position - quad[0].position, quad[3].position - quad[1].position);
    return std::abs(dot(normal, quad[1].position - quad[0].position)) > 0.001f * length(normal);
}

} // namespace

// The grid does not wrap, so a closed ring must repeat its first column at the end. With 5 columns
// and 15 corners the loop ends after i = 8, and i = 4 is skipped because its neighbour lies in the
// next row.
void addGrid(Faces& faces, std::span<const Corner> grid, std::size_t columns, const Look& look) {
    constexpr float kSamePlace = 1e-5f; // m
    for (std::size_t i = 0; i + columns + 1 < grid.size(); ++i) {
        if (i % columns == columns - 1)
            continue;
        const std::size_t quad[] = {i, i + 1, i + columns + 1, i + columns};
        std::vector<Corner> corners;
        corners.reserve(4);
        // A corner in the same place as the next one is dropped. One collapsed edge, as at the tip
        // of a cone, leaves a triangle; two leave no face.
        for (std::size_t k = 0; k < 4; ++k)
            if (distance(grid[quad[k]].position, grid[quad[(k + 1) % 4]].position) > kSamePlace)
                corners.push_back(grid[quad[k]]);
        // What is traced on a warped face would dip under it, so such a one becomes two flat ones.
        if (corners.size() == 4 && isWarped(corners)) {
            // This half needs corner 3, so it is made before pop_back leaves 0, 1 and 2 for the
            // other half.
            faces.emplace_back(std::vector{corners[0], corners[2], corners[3]}, look);
            corners.pop_back();
        }
        if (corners.size() >= 3)
            faces.emplace_back(std::move(corners), look);
    }
}

void addPad(Faces& faces, const Pad& pad, const Look& look) {
    const Quat rotation = euler(pad.angles);
    const auto place = [&](Vec3 point) {
        // Only x narrows, and before the rotation: with a taper of 0.5, the middle has 0.75 of the
        // bottom's width. The height is a divisor, so it must not be 0.
        point.x *= lerp(1, pad.taper, point.y / pad.size.y + 0.5f);
        return pad.centre + rotation * point;
    };
    if (pad.radius == 0)
        return addBox(faces, pad, place, look);

    // A sphere whose eight octants are drawn apart. Large radii get a step in each bend.
    const Vec3 radii = glm::min(Vec3(pad.radius), pad.size * 0.5f), core = pad.size * 0.5f - radii;
    const int steps = pad.radius > 0.052f ? 2 : 1;
    // The end of each quarter counts twice: with one step, i = 0, 1, 2, 3 gives 0, 90, 90 and 180
    // degrees. The two corners at one angle belong to neighbouring octants, and the face between
    // them is the pad's flat side.
    const auto angleAt = [&](int i) { return float(i - i / (steps + 1)) * kPi / 2 / float(steps); };
    std::vector<Corner> grid;
    for (int row = 0; row < 2 * (steps + 1); ++row) {
        for (int i = 0; i <= 4 * (steps + 1); ++i) {
            const int quarter = i / (steps + 1) % 4;
            const float ring = std::sin(angleAt(row));
            const Vec3 normal{ring * std::cos(angleAt(i)), std::cos(angleAt(row)), ring * std::sin(angleAt(i))};
            const Vec3 octant{quarter % 3 == 0 ? 1 : -1, row <= steps ? 1 : -1, quarter < 2 ? 1 : -1};
            grid.push_back({place(octant * core + normal * radii), rotation * normal});
        }
    }
    addGrid(faces, grid, 4 * (steps + 1) + 1, look);
    // In the first and last rows the ring shrinks to the corners of the core, so the grid leaves
    // these two rectangles open.
    for (const float y : {-pad.size.y / 2, pad.size.y / 2})
        addFlat(faces,
                {place({core.x, y, core.z}), place({-core.x, y, core.z}), place({-core.x, y, -core.z}),
                 place({core.x, y, -core.z})},
                rotation * Vec3(0, y, 0), look);
}

void addPrism(Faces& faces, const View& view, const Outline& outline, Vec2 depths, const Look& look) {
    const auto place = [&](Vec2 point, float depth) {
        return view.across * point.x + view.up * point.y + view.out * depth;
    };
    for (const auto& piece : convexPieces(outline)) {
        for (const int end : {0, 1}) {
            std::vector<Corner> cap;
            for (const std::size_t i : piece)
                cap.push_back({place(outline[i], depths[end]), view.out * sign(depths[end] - depths[1 - end])});
            faces.emplace_back(std::move(cap), look);
        }
        for (std::size_t i = 0; i < piece.size(); ++i) {
            const Vec2 a = outline[piece[i]], b = outline[piece[(i + 1) % piece.size()]];
            // For an edge from (0, 0) to (1, 0) the direction is (0, -1), which is outward if the
            // piece runs counter-clockwise.
            addFlat(faces, {place(a, depths.x), place(b, depths.x), place(b, depths.y), place(a, depths.y)},
                    place({b.y - a.y, a.x - b.x}, 0), look);
        }
    }
}

void addLathe(Faces& faces, const Mat4& frame, const Outline& profile, int sides, const Look& look) {
    std::vector<Corner> grid;
    for (std::size_t i = 0; i < profile.size(); ++i) {
        // Taking the direction from the point before to the point after smooths the normals. Of a
        // point given twice, the first copy gets the direction of the piece before it and the
        // second that of the piece after it, hence the sharp edge.
        const Vec2 along = normalized(profile[std::min(i + 1, profile.size() - 1)] - profile[i > 0 ? i - 1 : 0]);
        for (int side = 0; side <= sides; ++side) {
            const float angle = 2 * kPi * float(side % sides) / float(sides);
            const Vec2 radial{std::cos(angle), std::sin(angle)};
            grid.push_back({frame * Vec4(radial * profile[i].y, profile[i].x, 1),
                            normalized(Vec3(frame * Vec4(radial * along.x, -along.y, 0)))});
        }
    }
    addGrid(faces, grid, sides + 1, look);
}

void addTube(Faces& faces, const std::vector<Vec3>& path, float radius, int sides, const Look& look) {
    std::vector<Corner> grid;
    Vec3 across{0.53f, 0.27f, 0.8f}; // Any direction that no path starts in.
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vec3 along = normalized(path[std::min(i + 1, path.size() - 1)] - path[i > 0 ? i - 1 : 0]);
        // Carrying the last ring's direction over to the new plane keeps neighbouring rings from
        // twisting against each other in a bend.
        across = normalized(projectOnPlane(across, along));
        for (int side = 0; side <= sides; ++side) {
            const float angle = 2 * kPi * float(side % sides) / float(sides);
            const Vec3 normal = across * std::cos(angle) + cross(along, across) * std::sin(angle);
            grid.push_back({path[i] + normal * radius, normal});
        }
    }
    addGrid(faces, grid, sides + 1, look);
}

void addPicture(Faces& faces, const Pose& pose, Vec2 size, const Look& look, float cornerRadius) {
    const Vec2 half = size * 0.5f;
    const Outline box{-half, {half.x, -half.y}, half, {-half.x, half.y}};
    std::vector<Corner> corners;
    for (const Vec2& point : cornerRadius > 0 ? rounded(box, cornerRadius) : box)
        corners.push_back(
            {pose.position + pose.rotation * Vec3(point, 0), pose.rotation * -kForward, Vec3(point / size + 0.5f, 0)});
    faces.emplace_back(std::move(corners), look);
}

} // namespace rw::content::cars
