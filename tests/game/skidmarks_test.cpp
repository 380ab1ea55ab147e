/*
 * Checks the bias curve and then the mesh that skid marks are written into, a ring in which new
 * pieces replace the oldest.
 */
#include "engine/render/mesh_renderer.hpp"
#include "engine/test_game.hpp"
#include "vehicle/tyres/skidmarks.hpp"

namespace rw::Zorvik2 {
namespace {

TEST(Skidmarks, TheBiasCurveTakesAHalfToTheBias) {
    // A bias of a half leaves the input as it is.
    EXPECT_FLOAT_EQ(CommonTools::BiasRaw(0.25f, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(CommonTools::BiasRaw(0.5f, 0.25f), 0.25f);
    // The sign is kept: -0.5 is bent as 0.5 and comes out as -0.75.
    EXPECT_FLOAT_EQ(CommonTools::BiasedLerp(-0.5f, 0.75f), -0.75f);
}

TEST(Skidmarks, TrailsJoinFadeAndStartAfreshWhenOverwritten) {
    TestGame game;
    Object& object = game.scene().addObject("Marks", {5, 5, 5});
    game.scene().construct([&] { object.add<Skidmarks>().maxMarks = 5; });
    Skidmarks& marks = *object.get<Skidmarks>();
    const Mesh& mesh = *object.get<MeshRenderer>()->mesh;
    const auto add = [&](float x, float z, int last, float skid = 1) {
        return marks.AddMark({x, 0, z}, kUp, 0.8f, skid, 0.5f, last);
    };
    // Two triangles a piece make room for ten pieces, twice maxMarks.
    EXPECT_EQ(mesh.triangleCount(), 20u);
    // No skid leaves no mark and gives no trail to join.
    EXPECT_EQ(add(0, 0, kNoTrail, 0), kNoTrail);

    const int abandoned = add(100, 0, kNoTrail);
    int trail = add(0, 0, kNoTrail);
    // A step of 5 cm is too short for a new piece, so the index stays the same.
    EXPECT_EQ(add(0, 0.05f, trail), trail);
    for (int z = 1; z <= 20; ++z)
        trail = add(0, float(z), trail);
    // By now the ring has gone round over this trail, so its index must not be joined. A piece
    // drawn here would stretch the bounds to x = 100.
    add(100, 1, abandoned);
    game.frame();

    // Of twenty pieces the last ten remain, and the oldest of them begins at z = 10.
    EXPECT_EQ(mesh.bounds.min, Vec3(-0.25f, 0.02f, 10));
    EXPECT_EQ(mesh.bounds.max, Vec3(0.25f, 0.02f, 20));
    EXPECT_FLOAT_EQ(mesh.colors[0].a, 0);
    // Four vertices a piece: the oldest starts at nothing, the third at 2/5 of the full 0.8, the
    // newest at all of it.
    EXPECT_FLOAT_EQ(mesh.colors[4 * 2].a, 0.8f * 2 / 5);
    EXPECT_FLOAT_EQ(mesh.colors[4 * 9].a, 0.8f);
}

} // namespace
} // namespace rw::Zorvik2
