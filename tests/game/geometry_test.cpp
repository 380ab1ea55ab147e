/*
 * Checks generated meshes and paths against sizes worked out by hand. Solids and floors are built,
 * then walked triangle by triangle to sum up volume or area and to test which way they face. Paths
 * are checked by their length, by points along them and by their offsets.
 */
#include <gtest/gtest.h>

#include "content/geometry/mesh_builder.hpp"

namespace rw::content {
namespace {

// An L of 1 by 3 and 2 by 1, which gives the area of 5. The point (2, 1) lies on a straight edge,
// so a triangle cut off there would have no area.
const Outline kEll{{0, 0}, {0, 3}, {1, 3}, {1, 1}, {2, 1}, {3, 1}, {3, 0}};
constexpr float kEllArea = 5;

template <class Visit>
void forEachTriangle(const Mesh& mesh, Visit visit) {
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3)
        visit(mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]);
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardsEvenWhenMirrored) {
    struct Solid {
        const char* name;
        void (*draw)(MeshBuilder&);
        float volume;
    };
    // The volumes follow from the shapes. The beam is 5 long, as 3 and 4 are the legs of a right
    // triangle, times 1 by 2. The sweep carries a triangle of area 1 along a perimeter of 20.
    const Solid solids[] = {
        {"box",
         [](MeshBuilder& b) {
             b.box({}, {1, 2, 3});
         },
         6},
        {"bevelled box",
         [](MeshBuilder& b) {
             b.bevelledBox({}, {1, 2, 3}, 0.1f);
         },
         5.885f},
        {"beam",
         [](MeshBuilder& b) {
             b.beam({}, {0, 3, 4}, {1, 2});
         },
         10},
        {"cone",
         [](MeshBuilder& b) {
             b.cone({}, {0, -3, 0}, 1, 0, 64);
         },
         kPi},
        {"cylinder",
         [](MeshBuilder& b) {
             b.cylinder({}, {2, 0, 0}, 1, 64);
         },
         2 * kPi},
        {"ellipsoid",
         [](MeshBuilder& b) {
             b.ellipsoid({}, {1, 1, 3}, 64);
         },
         4 * kPi},
        {"extrusion", [](MeshBuilder& b) { b.extrude(kEll, 0, 2); }, 2 * kEllArea},
        {"prism",
         [](MeshBuilder& b) {
             // The prism takes the outline in the opposite order to the extrusion above.
             b.prism({kEll.rbegin(), kEll.rend()}, 1, 3);
         },
         2 * kEllArea},
        {"sweep",
         [](MeshBuilder& b) {
             b.sweep(Path::around({0, 0, 5, 5}), {{-1, 0}, {0, 1}, {1, 0}, {-1, 0}});
         },
         20},
    };
    for (const Solid& solid : solids) {
        MeshBuilder builder;
        // The builder holds the solid and its mirror image. Were the image's triangles not turned
        // round, its volume would be negative and cancel the other.
        builder.mirrored([&] { solid.draw(builder.translate({4, 5, 6})); });
        const Mesh mesh = builder.build();
        float volume = 0;
        int againstNormal = 0;
        forEachTriangle(mesh, [&](auto a, auto b, auto c) {
            const Vec3 facing = cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
            // Adds the signed volume of the tetrahedron between the triangle and the origin. The
            // sum is independent of the solid's place only if the surface is closed.
            volume += dot(mesh.positions[a], facing) / 6;
            // A triangle without area counts as wrong too, since its product is 0.
            againstNormal += dot(facing, mesh.normals[a]) <= 0;
        });
        EXPECT_NEAR(volume / 2, solid.volume, solid.volume * 0.01f) << solid.name;
        EXPECT_EQ(againstNormal, 0) << solid.name;
    }
}

TEST(MeshBuilder, FillsAConcaveFloorExactlyFromAnyCorner) {
    Outline outline = kEll;
    for (std::size_t start = 0; start < outline.size(); ++start) {
        // Seven turns put each corner first once.
        std::ranges::rotate(outline, outline.begin() + 1);
        const Mesh mesh = MeshBuilder().floor(outline).build();
        float area = 0;
        forEachTriangle(mesh, [&](auto a, auto b, auto c) {
            const float up = cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]).y;
            EXPECT_GT(up, 0);
            area += up / 2;
        });
        EXPECT_NEAR(area, kEllArea, 1e-4f);
    }
}

TEST(Path, IsMeasuredAlongItsLengthAndKeepsItsWidthRoundCorners) {
    const Path bend = PathPen({}, 0).forward(10).turn(90, 20).forward(10).path();
    EXPECT_NEAR(bend.length(), 20 + 10 * kPi, 0.05f);
    // A distance beyond the end gives the end point.
    EXPECT_LT(distance(bend.at(1000).position, Vec3(30, 0, 30)), 0.01f);
    // Offsetting by 4 towards the inside cuts the radius from 20 to 16, so the quarter turn
    // measures 8 pi.
    EXPECT_NEAR(bend.offset(4).length(), 20 + 8 * kPi, 0.05f);
    EXPECT_NEAR(Path::rounded({{0, 0, 0}, {0, 0, 30}, {30, 0, 30}}, 20).length(), bend.length(), 0.01f);
    EXPECT_NEAR(bend.nearest(bend.at(25).beside(-3)), 25, 0.01f);

    const Path square = Path::around({0, 0, 10, 10});
    EXPECT_NEAR(square.offset(1).length(), 32, 0.001f);
    // On a closed path 45 wraps round the length of 40 to 5, and the slice below runs across the
    // same seam.
    EXPECT_LT(distance(square.at(45).position, Vec3(0, 0, 5)), 0.001f);
    EXPECT_NEAR(square.slice(35, 45).length(), 10, 0.001f);
}

} // namespace
} // namespace rw::content
