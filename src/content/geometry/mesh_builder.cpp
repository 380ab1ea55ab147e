// The builder's state, its vertices and its flat faces. Solids and surfaces are in mesh_shapes.cpp.
#include "content/geometry/mesh_builder.hpp"

#include <numeric>

namespace rw::content {
namespace {

// Twice the signed area of the triangle: positive when a, b and c run anticlockwise, zero when
// they lie on one line.
float turnOf(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Unlike `normalized`, this also serves the cross products of faces a millimetre across.
Vec3 unitOr(Vec3 v, Vec3 fallback) {
    const float size = length(v);
    return size > 1e-12f ? v / size : fallback;
}

// Sums the cross products of a fan from the first corner, so that inward bends cancel out and
// slightly warped corners average. Corners without an area give `kUp`.
Vec3 normalOf(const std::vector<Vec3>& corners) {
    Vec3 sum;
    for (std::size_t i = 2; i < corners.size(); ++i)
        sum += cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    return unitOr(sum, kUp);
}

Vec2 project(Vec3 position, Vec3 normal) {
    // Faces tilted less than about 45 degrees count as level. For the rest the normal is far
    // enough from `kUp` that the cross product below has a length.
    if (std::abs(normal.y) > 0.7f)
        return inPlan(position);
    const Vec3 along = normalized(cross(normal, kUp));
    return {dot(position, along), dot(position, cross(along, normal))};
}

} // namespace

// Adds the signed triangles of a fan, so concave outlines come out right. (0, 0), (1, 0), (1, 1),
// (0, 1) gives turns of 1 and 1, hence an area of 1.
float signedArea(const Outline& outline) {
    float sum = 0;
    for (std::size_t i = 2; i < outline.size(); ++i)
        sum += turnOf(outline[0], outline[i - 1], outline[i]);
    return sum / 2;
}

Rect boundsOf(const Outline& outline) {
    Vec2 low(kInfinity), high(-kInfinity);
    for (const Vec2& point : outline) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// Counts the edges that a ray from the point towards +x crosses; an odd number means inside.
bool encloses(const Outline& outline, Vec2 point) {
    bool inside = false;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        // An edge counts only if its ends lie on different sides of the ray's height. That leaves
        // out level edges, which would divide by zero, and counts a corner on the ray once where
        // the outline passes through it.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y))
            inside = !inside;
    }
    return inside;
}

// Cuts off one ear at a time: a corner that bends the outline's own way and whose triangle holds
// no other corner. Corners 0 to 3 of a square give (0, 1, 2), then 1 is erased and the walk goes
// on with (2, 3, 0).
std::vector<std::uint32_t> triangulate(const Outline& outline) {
    const float sense = sign(signedArea(outline));
    std::vector<std::uint32_t> left(outline.size()), triangles;
    std::iota(left.begin(), left.end(), 0);
    const auto corner = [&](std::size_t i) { return left[i % left.size()]; };
    const auto isEar = [&](std::size_t i) {
        const Vec2 a = outline[corner(i)], b = outline[corner(i + 1)], c = outline[corner(i + 2)];
        return turnOf(a, b, c) * sense > 0 && std::ranges::none_of(left, [&](std::uint32_t other) {
                   const Vec2 p = outline[other];
                   // Corners in the same place as a, b or c do not block the ear, so repeated
                   // points are allowed. Others block it even when they lie on its border.
                   return p != a && p != b && p != c && turnOf(a, b, p) * sense >= 0 && turnOf(b, c, p) * sense >= 0 &&
                          turnOf(c, a, p) * sense >= 0;
               });
    };
    // Going on round the outline after each ear, rather than starting over, avoids a fan of slivers.
    for (std::size_t i = 0; left.size() >= 3; i = (i + 1) % left.size()) {
        std::size_t tried = 0;
        for (; tried < left.size() && !isEar(i); ++tried)
            i = (i + 1) % left.size();
        // After a full round without an ear, a corner is dropped without a triangle. Every pass
        // thus removes one corner, and the loop ends for degenerate outlines too.
        if (tried < left.size())
            triangles.insert(triangles.end(), {corner(i), corner(i + 1), corner(i + 2)});
        left.erase(left.begin() + std::ptrdiff_t((i + 1) % left.size()));
    }
    return triangles;
}

MeshBuilder& MeshBuilder::color(Color color) {
    state_.color = color;
    return *this;
}

MeshBuilder& MeshBuilder::part(std::size_t index) {
    state_.part = index;
    parts_.resize(std::max(parts_.size(), index + 1));
    return *this;
}

MeshBuilder& MeshBuilder::transform(const Mat4& matrix) {
    // Multiplied on the right, so the newest transform acts first on a point and nests within the
    // earlier ones.
    state_.matrix *= matrix;
    const Mat3 linear(state_.matrix);
    // The inverse transpose keeps normals perpendicular under uneven scaling: with x doubled, (1,
    // 1, 0) turns into (0.5, 1, 0). It needs a matrix that can be inverted.
    state_.normalMatrix = glm::transpose(glm::inverse(linear));
    state_.flipped = glm::determinant(linear) < 0;
    return *this;
}

MeshBuilder& MeshBuilder::mirrored(const std::function<void()>& draw) {
    for (const float side : {1.0f, -1.0f}) {
        // A scope for each pass, so that colour, part or transform changes made by `draw` do not
        // leak into the second pass or out to the caller.
        const Scope half = at({}, Quat(), {side, 1, 1});
        draw();
    }
    return *this;
}

// The four arrays grow together, so one index serves them all. The normal may have any length; one
// without a length becomes `kUp`.
MeshBuilder::Index MeshBuilder::vertex(Vec3 position, Vec3 normal, Vec2 uv) {
    mesh_.positions.emplace_back(state_.matrix * Vec4(position, 1));
    mesh_.normals.push_back(unitOr(state_.normalMatrix * normal, kUp));
    mesh_.uvs.push_back(uv);
    mesh_.colors.push_back(state_.color);
    return Index(mesh_.positions.size() - 1);
}

MeshBuilder::Index MeshBuilder::projectedVertex(Vec3 position, Vec3 normal) {
    const Index index = vertex(position, normal);
    // Projects the transformed position, so the texture keeps its size in metres even under a
    // scaling transform.
    mesh_.uvs[index] = project(mesh_.positions[index], mesh_.normals[index]);
    return index;
}

MeshBuilder& MeshBuilder::face(Index a, Index b, Index c) {
    // Mirroring reverses the sense of rotation; swapping two corners restores it.
    if (state_.flipped)
        std::swap(b, c);
    auto& indices = parts_[state_.part];
    indices.insert(indices.end(), {a, b, c});
    return *this;
}

MeshBuilder& MeshBuilder::quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Rect uv) {
    const Vec3 normal = cross(c - a, d - b);
    const Index first = vertex(a, normal, uv.min());
    vertex(b, normal, {uv.x, uv.max().y});
    vertex(c, normal, uv.max());
    vertex(d, normal, {uv.max().x, uv.y});
    return face(first, first + 1, first + 2, first + 3);
}

MeshBuilder& MeshBuilder::panel(Vec3 centre, Vec2 size, Rect uv) {
    const Vec3 x = kRight * (size.x / 2), y = kUp * (size.y / 2);
    return quad(centre - x - y, centre - x + y, centre + x + y, centre + x - y, uv);
}

MeshBuilder& MeshBuilder::polygon(const std::vector<Vec3>& corners) {
    const Vec3 normal = normalOf(corners);
    // Two axes in the polygon's plane, for flattening it. The helper direction changes for nearly
    // level faces, where `kUp` would give no usable cross product.
    const Vec3 across = normalized(cross(normal, std::abs(normal.y) > 0.7f ? kForward : kUp));
    const Vec3 up = cross(across, normal);
    const Index first = Index(vertexCount());
    Outline flat;
    for (const Vec3& corner : corners) {
        projectedVertex(corner, normal);
        flat.emplace_back(dot(corner, across), dot(corner, up));
    }
    // The triangles keep the corners' sense of rotation, and vertices were added in corner order,
    // so an index only needs `first` added.
    const auto triangles = triangulate(flat);
    for (std::size_t i = 0; i < triangles.size(); i += 3)
        face(first + triangles[i], first + triangles[i + 1], first + triangles[i + 2]);
    return *this;
}

MeshBuilder& MeshBuilder::floor(const Outline& outline, float height) {
    std::vector<Vec3> corners;
    for (const Vec2& point : outline)
        corners.push_back(onGround(point, height));
    if (signedArea(outline) > 0)
        std::ranges::reverse(corners);
    return polygon(corners);
}

MeshBuilder& MeshBuilder::disc(Vec3 centre, Vec3 normal, float radius, int sides) {
    const Quat tilt = fromToRotation(kUp, normalized(normal));
    std::vector<Vec3> corners;
    for (int i = 0; i < sides; ++i)
        corners.push_back(centre + tilt * bearing(360 * float(i) / float(sides)) * radius);
    return polygon(corners);
}

void MeshBuilder::stitch(Index first, int columns, int rows) {
    const auto faceWithArea = [&](Index a, Index b, Index c) {
        const auto apart = [&](Index i, Index j) {
            return lengthSquared(mesh_.positions[i] - mesh_.positions[j]) > 1e-11f;
        };
        // Compares places in the mesh, not indices: at a pole or a cone's tip, different vertices
        // share one place.
        if (apart(a, b) && apart(b, c) && apart(c, a))
            face(a, b, c);
    };
    for (int row = 0; row + 1 < rows; ++row)
        for (int column = 0; column + 1 < columns; ++column) {
            // With `first` 10 and 3 columns, row 1 and column 0 give near 13 and far 16: triangles
            // (13, 16, 17) and (13, 17, 14).
            const Index near = first + Index(row * columns + column), far = near + Index(columns);
            faceWithArea(near, far, far + 1);
            faceWithArea(near, far + 1, near + 1);
        }
}

MeshBuilder& MeshBuilder::add(const Mesh& mesh) {
    // `part` below changes the state; this puts the caller's part back at the end.
    const Scope restore = scope();
    const Index first = Index(vertexCount());
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        vertex(mesh.positions[i], mesh.normals.empty() ? kUp : mesh.normals[i],
               mesh.uvs.empty() ? Vec2() : mesh.uvs[i]);
        if (!mesh.colors.empty())
            mesh_.colors.back() = state_.color * mesh.colors[i];
    }
    const std::vector<Mesh::Part> whole{{0, Index(mesh.indices.size())}};
    std::size_t slot = state_.part;
    for (const Mesh::Part& run : mesh.parts.empty() ? whole : mesh.parts) {
        part(slot++);
        for (Index i = run.firstIndex; i < run.firstIndex + run.indexCount; i += 3)
            face(first + mesh.indices[i], first + mesh.indices[i + 1], first + mesh.indices[i + 2]);
    }
    return *this;
}

std::size_t MeshBuilder::triangleCount() const {
    std::size_t indices = 0;
    for (const auto& run : parts_)
        indices += run.size();
    return indices / 3;
}

// The changes bypass the transform, and normals are stored as `change` leaves them, without being
// normalized again.
MeshBuilder& MeshBuilder::edit(std::size_t first, const std::function<void(Vec3&, Vec3&, Vec2&, Color&)>& change) {
    for (std::size_t i = first; i < vertexCount(); ++i)
        change(mesh_.positions[i], mesh_.normals[i], mesh_.uvs[i], mesh_.colors[i]);
    return *this;
}

Mesh MeshBuilder::build() const {
    Mesh mesh = mesh_;
    // Joins the runs in slot order. Runs of 6, 0 and 3 indices become parts (0, 6), (6, 0) and (6,
    // 3); the empty one stays, so that later slots keep their numbers.
    for (const auto& run : parts_) {
        if (parts_.size() > 1)
            mesh.parts.push_back({Index(mesh.indices.size()), Index(run.size())});
        mesh.indices.insert(mesh.indices.end(), run.begin(), run.end());
    }
    mesh.changed();
    return mesh;
}

} // namespace rw::content
