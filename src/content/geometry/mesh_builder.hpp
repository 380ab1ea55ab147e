#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "content/geometry/path.hpp"
#include "engine/render/mesh.hpp"

namespace rw::content {

/// Whether neighbouring faces of a round shape share their normals.
enum class Edges { Smooth, Sharp };

/// A line in a plane: the cross-section of a sweep, the profile of a lathe, the outline of a prism.
using Outline = std::vector<Vec2>;

/// Collects shapes into one mesh. Shapes take the builder's present transform, colour and part:
///
///     MeshBuilder b;
///     b.color(Color::hex(0x556070)).cylinder({0, 0, 0}, {0, 3, 0}, 0.05f);
///     {
///         auto head = b.at({0, 3, 0}, 90); // until the end of the block
///         b.part(1).mirrored([&] { b.box({0.4f, 0, 0}, {0.5f, 0.1f, 0.2f}); });
///     }
///     MeshPtr lamp = b.share();
///
/// Faces are seen from the side on which their corners run clockwise, also under a mirroring transform. Unless they
/// are given, texture coordinates are metres: (x, z) on level faces, along and up on the others.
class MeshBuilder {
    struct State {
        Mat4 matrix{1};
        Mat3 normalMatrix{1};
        bool flipped = false;
        Color color = kWhite;
        std::size_t part = 0;
    };

public:
    using Index = std::uint32_t;

    /// Puts the transform, colour and part back when it ends.
    class [[nodiscard]] Scope {
    public:
        Scope(MeshBuilder& builder, const Mat4& transform) : builder_(builder), saved_(builder.state_) {
            builder.transform(transform);
        }
        Scope(const Scope&) = delete;
        ~Scope() { builder_.state_ = saved_; }

    private:
        MeshBuilder& builder_;
        State saved_;
    };

    struct GridPoint {
        Vec3 position;
        std::optional<Vec2> uv;     ///< Unset: (x, z).
        std::optional<Color> color; ///< Unset: the present colour.
    };

    // State

    MeshBuilder& color(Color color);
    Color color() const { return state_.color; }
    /// The material slot of what follows. The mesh has every part up to the highest one named, even if empty.
    MeshBuilder& part(std::size_t index);
    MeshBuilder& transform(const Mat4& matrix);
    MeshBuilder& translate(Vec3 offset) { return transform(composeMatrix(offset, Quat())); }
    MeshBuilder& rotate(Quat rotation) { return transform(composeMatrix({}, rotation)); }
    MeshBuilder& scale(Vec3 factors) { return transform(composeMatrix({}, Quat(), factors)); }
    Scope scope() { return {*this, Mat4(1)}; }
    Scope at(Vec3 position, float yaw = 0) { return at(position, euler(0, yaw, 0)); }
    Scope at(Vec3 position, Quat rotation, Vec3 scale = Vec3(1)) {
        return {*this, composeMatrix(position, rotation, scale)};
    }
    /// Calls `draw` twice: as it is, and with x mirrored.
    MeshBuilder& mirrored(const std::function<void()>& draw);

    // Vertices by hand

    Index vertex(Vec3 position, Vec3 normal, Vec2 uv = {});
    MeshBuilder& face(Index a, Index b, Index c);
    MeshBuilder& face(Index a, Index b, Index c, Index d) { return face(a, b, c).face(a, c, d); }

    // Flat faces

    MeshBuilder& triangle(Vec3 a, Vec3 b, Vec3 c) { return polygon({a, b, c}); }
    MeshBuilder& quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) { return polygon({a, b, c, d}); }
    /// Shows that area of a texture. The corners are bottom left, top left, top right, bottom right.
    MeshBuilder& quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Rect uv);
    /// Upright in the xy plane, seen while looking along +z.
    MeshBuilder& panel(Vec3 centre, Vec2 size, Rect uv = {0, 0, 1, 1});
    /// Roughly flat; it may be concave.
    MeshBuilder& polygon(const std::vector<Vec3>& corners);
    /// Level and facing up, from (x, z) points in either order.
    MeshBuilder& floor(const Outline& outline, float height = 0);
    MeshBuilder& disc(Vec3 centre, Vec3 normal, float radius, int sides = 12);

    // Solids

    MeshBuilder& box(Vec3 centre, Vec3 size);
    /// With its edges cut off by `bevel`; smooth edges make it look rounded. 44 triangles.
    MeshBuilder& bevelledBox(Vec3 centre, Vec3 size, float bevel, Edges edges = Edges::Smooth);
    /// A bar between two points; `section` is its width and height.
    MeshBuilder& beam(Vec3 from, Vec3 to, Vec2 section);
    MeshBuilder& cylinder(Vec3 from, Vec3 to, float radius, int sides = 12) {
        return cone(from, to, radius, radius, sides);
    }
    MeshBuilder& cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 12, bool capped = true);
    MeshBuilder& sphere(Vec3 centre, float radius, int sides = 12) { return ellipsoid(centre, Vec3(radius), sides); }
    MeshBuilder& ellipsoid(Vec3 centre, Vec3 radii, int sides = 12);
    /// Turns (radius, y) points about the y axis; going up, they face outwards. `edges` is about the profile's corners;
    /// in a smooth profile, a point given twice makes a crease.
    MeshBuilder& lathe(const Outline& profile, int sides = 16, Edges edges = Edges::Smooth);
    /// A closed (x, y) outline, in either order, drawn out along z and capped.
    MeshBuilder& extrude(const Outline& outline, float fromZ, float toZ, Edges edges = Edges::Sharp);
    /// A closed (x, z) outline, in either order, drawn up along y and capped.
    MeshBuilder& prism(const Outline& outline, float bottom, float top, Edges edges = Edges::Sharp);

    // Surfaces

    /// Round and open at its ends, through points that may go in any direction.
    MeshBuilder& tube(const std::vector<Vec3>& points, float radius, int sides = 6);
    /// A strip that faces up, between two offsets to the right of a path.
    MeshBuilder& ribbon(const Path& path, float left, float right) { return sweep(path, {{left, 0}, {right, 0}}); }
    /// Carries a (right, up) cross-section along a path. It faces up where it runs from left to right.
    MeshBuilder& sweep(const Path& path, const Outline& section, Edges edges = Edges::Sharp);
    /// A smooth sheet of columns × rows points. It faces up when columns go along x and rows along z. Where the first
    /// and last column or row coincide, the seam is smooth too.
    MeshBuilder& grid(int columns, int rows, const std::function<GridPoint(int column, int row)>& point);
    /// Another mesh, tinted by the present colour; its parts are counted from the present part.
    MeshBuilder& add(const Mesh& mesh);

    // Results

    std::size_t vertexCount() const { return mesh_.positions.size(); }
    std::size_t triangleCount() const;
    bool empty() const { return triangleCount() == 0; }
    /// Changes the vertices from `first` on, in the mesh's own space: for gradients, dents and bent normals.
    MeshBuilder& edit(std::size_t first,
                      const std::function<void(Vec3& position, Vec3& normal, Vec2& uv, Color& color)>& change);
    Mesh build() const;
    MeshPtr share() const { return std::make_shared<const Mesh>(build()); }

private:
    /// A vertex whose texture coordinates are its place in the mesh, projected along the normal.
    Index projectedVertex(Vec3 position, Vec3 normal);
    /// Joins consecutive rows of vertices, leaving out triangles without an area.
    void stitch(Index first, int columns, int rows);

    State state_;
    Mesh mesh_;
    std::vector<std::vector<Index>> parts_{1};
};

/// The triangles that fill a simple polygon, as indices of its corners, each in the polygon's own sense of rotation.
std::vector<std::uint32_t> triangulate(const Outline& outline);
/// Positive if the points run anticlockwise, with x to the right and y up.
float signedArea(const Outline& outline);
Rect boundsOf(const Outline& outline);
bool encloses(const Outline& outline, Vec2 point);

} // namespace rw::content
