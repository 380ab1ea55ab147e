/*
 * Draws small scenes into an offscreen window and checks the pixels, along with counts of draws,
 * triangles and resources. The Drawing fixture holds a game, a camera at the origin and the
 * renderer. A test adds squares or lights, calls draw(), which runs a frame, renders it and copies
 * the screen, and then looks at chosen points of that copy. A few tests without the fixture cover
 * textures painted ahead, particles and mesh simplification.
 */
#include "engine/render/renderer.hpp"

#include <atomic>
#include <thread>

#include "engine/platform/window.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/lighting.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particles.hpp"
#include "engine/services/display.hpp"
#include "engine/test_game.hpp"

namespace rw {
namespace {

constexpr Int2 kScreen{160, 120};
constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};
constexpr Vec2 kCentre{0.5f, 0.5f}, kLeftSide{0.35f, 0.5f}, kRightSide{0.65f, 0.5f};

/// A square in the xy plane that faces a camera looking along +z.
std::shared_ptr<Mesh> square(float size) {
    auto mesh = std::make_shared<Mesh>();
    // The corners double as positions: (uv - 0.5) * size puts uv (0, 0) at the lower left and
    // centres the square.
    mesh->uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (const Vec2& uv : mesh->uvs)
        mesh->positions.emplace_back((uv - 0.5f) * size, 0);
    mesh->indices = {0, 1, 2, 0, 2, 3};
    mesh->recomputeNormals();
    mesh->changed();
    return mesh;
}

Material unlit(Color color, Blend blend = Blend::Opaque) {
    return {.shading = Shading::Unlit, .blend = blend, .color = color};
}

MATCHER_P2(IsAbout, color, tolerance, "") {
    // Compares red, green and blue as one distance; alpha is ignored.
    return distance(arg, Vec3(color.r, color.g, color.b)) < tolerance;
}
auto is(Color color) {
    return IsAbout(color, 0.03f);
}

/// A camera at the origin, looking along +z at black.
class Drawing : public testing::Test {
protected:
    Drawing() { camera.background = kBlack; }

    MeshRenderer& addSquare(Vec3 position, float size, Material material, Quat rotation = {}) {
        return scene.addObject("Square", position, rotation).add<MeshRenderer>(square(size), makeMaterial(material));
    }
    MeshRenderer& addFloor(Vec3 position, float size, Material material) {
        return addSquare(position, size, std::move(material), euler(90, 0, 0));
    }
    // The pixel helpers read the copy made here, so a change to the scene shows in them only after
    // another draw().
    RenderStats draw(const Overlay& overlay = {}) {
        game.frame();
        const RenderStats stats = renderer.draw(scene, overlay);
        screen = renderer.readScreen();
        return stats;
    }
    /// At shares of the screen, from the bottom left.
    Vec3 pixel(Vec2 at) const { return Vec3(screen.at(int(at.x * kScreen.x), int((1 - at.y) * kScreen.y))) / 255.0f; }
    // Follows a world point through the camera as it stands now, so the same point can be checked
    // after the camera has moved.
    Vec3 pixelOf(Vec3 point) const { return pixel(Vec2(camera.worldToScreen(point)) / Vec2(kScreen)); }

    TestGame game{{.screenSize = kScreen}};
    Scene& scene = game.scene();
    Camera& camera = scene.addObject("Camera").add<Camera>();
    // Declared before the renderer, so the window is there first and is destroyed after it.
    Window window{"test", kScreen, Window::Kind::Offscreen};
    Renderer renderer;
    Bitmap screen;
};

TEST(Textures, OnePaintedAheadIsPaintedOnAThreadOfItsOwnAndOnce) {
    std::atomic<int> paintings;
    std::atomic<std::thread::id> painter;
    const auto paint = [&] {
        ++paintings;
        painter = std::this_thread::get_id();
        return Bitmap({2, 2}, kGreen);
    };
    const TexturePtr texture = paintedAhead("test/ahead", paint);
    EXPECT_EQ(paintedAhead("test/ahead", paint), texture);
    // Asking for the size waits for the painting, so the count and thread read afterwards are
    // final.
    EXPECT_EQ(texture->size(), Int2(2));
    EXPECT_EQ(paintings, 1);
    EXPECT_NE(painter.load(), std::this_thread::get_id());
}

TEST_F(Drawing, ShowsOnlyFrontFacesAlsoUnderAMirroredTransform) {
    Object& object = addSquare({0, 0, 5}, 2, unlit(kRed)).object();
    draw();
    EXPECT_THAT(pixel(kCentre), is(kRed));
    // A negative scale reverses the winding on screen, and the face must still count as a front.
    // Turned by 180 degrees with that scale kept, it shows its back and vanishes.
    object.setLocalScale({-1, 1, 1});
    draw();
    EXPECT_THAT(pixel(kCentre), is(kRed));
    object.setEulerAngles({0, 180, 0});
    draw();
    EXPECT_THAT(pixel(kCentre), is(kBlack));
}

TEST_F(Drawing, SunlitGroundKeepsItsColourAndTakesAShadowAtEveryQuality) {
    const Color sand = Color::hex(0xb08850);
    addFloor({0, -3, 10}, 40, {.color = sand});
    const Vec3 shaded(0, -3, 8), sunny(-4, -3, 8);
    // A small roof 6 units towards the sun shades one point and leaves the other, 4 units to the
    // side, in the light.
    addFloor(shaded + scene.shared<Environment>().toSun * 6.0f, 3, {});
    for (int level = 0; level < Display::kQualityLevels; ++level) {
        SCOPED_TRACE(level);
        game.game().display().qualityLevel = level;
        draw();
        EXPECT_THAT(pixelOf(sunny), IsAbout(sand, 0.06f));
        // Compares two truths: at level 0 the shaded point must not be dark, and at the higher
        // levels it must drop below 70% of the sand's red.
        EXPECT_EQ(pixelOf(shaded).x<0.7f * sand.r, level> 0);
    }
}

TEST_F(Drawing, StaticSceneryCastsFarShadowsThatStayPutWhileTheCameraTravels) {
    addFloor({0, -60, 200}, 600, {});
    const Vec3 shaded(0, -60, 150), sunny(-40, -60, 150);
    // The roof hangs 100 units from the ground it shades, and being static puts it in the far map.
    // The camera then moves 40 units in 8 steps, and the shadow must hold at each.
    addFloor(shaded + scene.shared<Environment>().toSun * 100.0f, 30, {}).isStatic = true;
    for (int step = 0; step < 8; ++step) {
        camera.object().translate({0, 0, 5});
        draw();
        EXPECT_LT(pixelOf(shaded).x, 0.75f * pixelOf(sunny).x) << step;
    }
}

// The sun of a turning day moves a little at every update, which must not cost the whole far map each time.
TEST_F(Drawing, TheFarShadowMapIsDrawnAgainOnlyOnceTheSunHasTurnedFar) {
    for (int i = 0; i < 50; ++i)
        addFloor({float(i % 10) * 8 - 40, -60, 100 + float(i / 10) * 8}, 4, {}).isStatic = true;
    Environment& air = scene.shared<Environment>();
    const Vec3 toSun = air.toSun;
    // The first picture pays for drawing the far map, so the steady count is taken from the
    // second.
    draw();
    const int steady = draw().triangles;
    // The far casters have a hundred triangles.
    air.toSun = angleAxis(0.2f, kRight) * toSun;
    EXPECT_LT(draw().triangles, steady + 50);
    // Fifty squares make 100 triangles, so a redrawn map lifts the count well past the margin of
    // 50, while the small turn before had to stay under it.
    air.toSun = angleAxis(10.0f, kRight) * toSun;
    EXPECT_GT(draw().triangles, steady + 50);
}

TEST_F(Drawing, AHigherDecalLayerWinsNearAndFar) {
    camera.farClip = 2000;
    // Fog that starts at 1900 stays off the floors, which lets the pixels be compared exactly.
    scene.shared<Environment>() = {.fogStart = 1900, .fogEnd = 2000};
    game.game().display().qualityLevel = 0;
    // The three floors share one plane, so depth cannot choose between them. Green has the highest
    // layer but is added second, so order of adding cannot explain its win. Sizes and turns differ
    // so that their triangles do not match.
    for (const auto& [color, layer] : {std::pair(kRed, 1), {kGreen, 2}, {kBlue, 0}}) {
        Material material = unlit(color);
        material.decalLayer = layer;
        addSquare({0, -6, 0}, 3000 + 170 * float(layer), material, euler(90, 20 * float(layer), 0));
    }
    draw();
    // Rows count from the top, so these are the ones below the horizon, out to where the floors
    // are far away.
    for (int y = kScreen.y / 2 + 1; y < kScreen.y; ++y)
        for (int x = 0; x < kScreen.x; ++x)
            ASSERT_EQ(screen.at(x, y), Bitmap::Pixel(0, 255, 0, 255)) << x << ", " << y;
}

TEST_F(Drawing, BlendsFromFarToNear) {
    // Added out of order, nearest first. Drawn from the back, blue under half green gives (0, 0.5,
    // 0.5), and half red over that gives (0.5, 0.25, 0.25).
    addSquare({0, 0, 4}, 2, unlit(kRed.withAlpha(0.5f), Blend::Alpha));
    addSquare({0, 0, 8}, 2, unlit(kBlue, Blend::Alpha));
    auto& sprite = scene.addObject("Sprite", {0, 0, 6}).add<SpriteRenderer>();
    sprite.texture = std::make_shared<Texture>(Bitmap({1, 1}, kGreen.withAlpha(0.5f)));
    sprite.blend = Blend::Alpha;
    draw();
    EXPECT_THAT(pixel(kCentre), is({0.5f, 0.25f, 0.25f}));
}

TEST_F(Drawing, TheOverlayIsUprightClippedAndAtTheWindowsSize) {
    // The scene is rendered at 40 x 30, while the overlay's corners and clip are in pixels of the
    // 160 x 120 window.
    game.game().display().renderSize = kScreen / 4;
    addSquare({0, 0, 5}, 20, unlit(kBlue));
    const auto redOverGreen = Bitmap::generate({8, 8}, [](Vec2 uv) { return uv.y > 0.5f ? kRed : kGreen; });
    Overlay overlay{.indices = {0, 1, 2, 0, 2, 3}};
    for (const Vec2& uv : {Vec2(0, 0), {0, 1}, {1, 1}, {1, 0}})
        overlay.vertices.push_back({uv * Vec2(kScreen), uv, kWhite});
    // The quad covers the whole window, but the clip keeps its left 80 pixels, so the scene's blue
    // still shows on the right.
    overlay.batches.push_back({std::make_shared<Texture>(redOverGreen), {0, 0, 80, 120}, 0, 6});
    draw(overlay);
    EXPECT_THAT(pixel({0.25f, 0.75f}), is(kRed));
    EXPECT_THAT(pixel({0.25f, 0.25f}), is(kGreen));
    EXPECT_THAT(pixel({0.95f, 0.95f}), is(kBlue));
}

TEST_F(Drawing, AMirrorShowsWhatIsBehindAndRestsWhileUnseen) {
    auto& mirror = scene.addObject("Mirror", {}, euler(0, 180, 0)).add<Camera>();
    mirror.target = Texture::renderTarget({32, 32});
    // The camera looks back, so its right is at -x and the red square would appear on the right.
    // Mirroring flips the picture, and red lands on the left, as in a real mirror.
    mirror.mirrored = true;
    mirror.background = kBlue;
    addSquare({-2, 0, -5}, 3, unlit(kRed), euler(0, 180, 0));
    MeshRenderer& glass = addSquare({0, 0, 5}, 4, {.shading = Shading::Unlit, .texture = mirror.target});
    const int withMirror = draw().drawCalls;
    EXPECT_THAT(pixel(kLeftSide), is(kRed));
    EXPECT_THAT(pixel(kRightSide), is(kBlue));

    glass.setEnabled(false);
    draw();
    // With the glass hidden, switching the mirror camera off must change nothing, which shows that
    // it was already resting.
    const int alone = draw().triangles;
    mirror.setEnabled(false);
    EXPECT_EQ(draw().triangles, alone);
    EXPECT_GT(withMirror, draw().drawCalls);
}

TEST_F(Drawing, AMirrorSeenOnlySmallIsDrawnSeldom) {
    auto& mirror = scene.addObject("Mirror", {}, euler(0, 180, 0)).add<Camera>();
    mirror.target = Texture::renderTarget({32, 32});
    addSquare({0, 0, -5}, 3, unlit(kRed), euler(0, 180, 0));
    MeshRenderer& glass = addSquare({0, 0, 5}, 4, {.shading = Shading::Unlit, .texture = mirror.target});
    // Frames that also draw the mirror have the most draw calls, so counting the frames at the
    // maximum counts the mirror's pictures. Near by it is 48 of 48; at distance 150 it is 2, or
    // one in 24.
    const auto framesWithMirror = [&] {
        draw();
        std::vector<int> draws;
        for (int frame = 0; frame < 48; ++frame)
            draws.push_back(draw().drawCalls);
        return std::ranges::count(draws, std::ranges::max(draws));
    };
    EXPECT_EQ(framesWithMirror(), 48);
    glass.object().setPosition({0, 0, 150}); // A few pixels across
    EXPECT_EQ(framesWithMirror(), 2);
}

TEST_F(Drawing, LeavesOutWhatAViewCannotShowAndFreesWhatIsGone) {
    // The lowest quality draws no shadows, so the counts hold just what the camera sees.
    game.game().display().qualityLevel = 0;
    draw();
    Object& seen = addSquare({0, 0, 5}, 2, {}).object();
    // From here on each square has its own reason to be left out: behind the camera, off to the
    // side, past its draw distance, past its last detail level, and on a layer the camera skips.
    addSquare({0, 0, -5}, 2, {});
    addSquare({50, 0, 5}, 2, {});
    addSquare({0, 0, 50}, 9, {}).drawDistance = 20;
    addSquare({0, 0, 50}, 9, {}).detailLevels = {{20, nullptr}};
    addSquare({0, 0, 5}, 2, {}).object().setLayer(Layer{3});
    camera.layers = ~LayerMask{Layer{3}};
    const RenderStats stats = draw();
    EXPECT_EQ(stats.drawCalls, 1);
    EXPECT_EQ(stats.triangles, 2);
    // Meshes that are not drawn are not uploaded either.
    EXPECT_EQ(stats.resources, 1);

    seen.destroy();
    // Resources of a destroyed object are not freed at once, so some frames must pass.
    for (int i = 0; i < 120; ++i)
        draw();
    EXPECT_EQ(draw().resources, 0);
}

TEST_F(Drawing, FollowsWrittenMeshesAndBones) {
    MeshRenderer& written = addSquare({0, 0, 5}, 1, unlit(kRed));
    auto limb = square(1);
    // The default entries tie the four corners to the one bound bone, so moving it carries the
    // whole square.
    limb->skin.resize(4);
    Object& body = scene.addObject("Body", {0, 0, 5});
    Object& bone = body.addChild("Bone");
    body.add<SkinnedMeshRenderer>(limb, makeMaterial(unlit(kGreen))).bind({bone});
    draw();

    for (Vec3& position : written.ownMesh().positions)
        position.x -= 1.2f;
    // The edit is announced after the positions are written. Both squares start in the centre and
    // move apart by 1.2, so the centre must turn black.
    written.ownMesh().changed();
    bone.translate({1.2f, 0, 0});
    draw();
    EXPECT_THAT(pixel(kLeftSide), is(kRed));
    EXPECT_THAT(pixel(kCentre), is(kBlack));
    EXPECT_THAT(pixel(kRightSide), is(kGreen));
}

TEST_F(Drawing, TakesTheEditedAreaOfATextureOrTheWhole) {
    const auto texture = Texture::blank({4, 4}, kRed, {.repeat = false, .mipmaps = false});
    addSquare({0, 0, 5}, 4, {.shading = Shading::Unlit, .texture = texture});
    draw();
    EXPECT_THAT(pixel(kLeftSide), is(kRed));

    // Pixel rows count from the top, while pixel() counts from the bottom, so this area appears at
    // a height of 0.65.
    texture->edit({{0, 0}, {2, 2}}).fill({0, 0, 2, 2}, kGreen); // The top left quarter
    draw();
    EXPECT_THAT(pixel({0.35f, 0.65f}), is(kGreen));
    EXPECT_THAT(pixel({0.35f, 0.35f}), is(kRed));
    EXPECT_THAT(pixel({0.65f, 0.65f}), is(kRed));

    // Without an area the whole texture is taken.
    texture->edit().fill({0, 0, 4, 4}, kBlue);
    draw();
    EXPECT_THAT(pixel(kLeftSide), is(kBlue));
    EXPECT_THAT(pixel(kRightSide), is(kBlue));
}

TEST_F(Drawing, TheFirstPicturePaintsTheTexturesOfSpareMaterialsToo) {
    int paintings = 0;
    const auto cracks = std::make_shared<Texture>([&] {
        ++paintings;
        return Bitmap({4, 4}, kWhite);
    });
    // The square is behind the camera and its spare material is not in use, yet the texture must
    // be ready before it is first needed.
    addSquare({0, 0, -5}, 1, unlit(kRed)).spareMaterials = {makeMaterial({.texture = cracks})};
    draw();
    EXPECT_EQ(paintings, 1);

    // The driver holds the pixels now; the texture paints them again only when they are asked for.
    EXPECT_EQ(cracks->size(), Int2(4, 4));
    EXPECT_EQ(paintings, 1);
    EXPECT_EQ(cracks->bitmap().size, Int2(4, 4));
    EXPECT_EQ(paintings, 2);
}

TEST_F(Drawing, TheColourWaveSpreadsFromItsStart) {
    // Blue is neither end of the wave, so seeing it would mean that the two colours set below were
    // ignored.
    Material& paint = addSquare({0, 0, 5}, 5, {.shading = Shading::Paint, .color = kBlue}).ownMaterial();
    paint.setColor("_MainColor", kRed);
    paint.setColor("_TargetColor", kGreen);
    // The wave starts near the left side. Within its reach the paint has the target's green;
    // further away it keeps the main red.
    paint.setVector("_StartPos", {-1.2f, 0, 5, 0});
    paint.setFloat("_WaveOffset", 1);
    draw();
    EXPECT_THAT(pixel(kLeftSide), IsAbout(kGreen, 0.5f));
    EXPECT_THAT(pixel(kRightSide), IsAbout(kRed, 0.5f));
}

TEST_F(Drawing, ASpotLightsOnlyItsCone) {
    scene.shared<Environment>() = Environment::night();
    addFloor({0, -2, 10}, 40, {});
    Light& lamp = scene.addObject("Lamp", {-2, 1, 8}, euler(90, 0, 0)).add<Light>();
    lamp.kind = Light::Kind::Spot;
    draw();
    // The first point is straight below the lamp, the second 4 units to the side at the same
    // depth. At night little else lights the floor.
    EXPECT_GT(pixelOf({-2, -2, 8}).x, 1.8f * pixelOf({2, -2, 8}).x);
}

TEST_F(Drawing, AFlareFadesBehindAWall) {
    scene.addObject("Flare", {0, 0, 8}).add<Flare>().size = 0.5f;
    draw();
    EXPECT_GT(pixel(kCentre).x, 0.7f);
    addSquare({0, 0, 5}, 1, unlit(kBlack));
    // The flare dims over several frames after it is covered, so a single draw would be too early
    // to judge.
    for (int i = 0; i < 12; ++i)
        draw();
    EXPECT_THAT(pixel(kCentre), is(kBlack));
}

TEST_F(Drawing, APolishedFloorMirrorsWhatIsAboveItOnly) {
    addFloor({0, -1, 5}, 30, {.color = kBlack, .floorReflection = 1});
    addSquare({-1, 0, 6}, 1, unlit(kRed));
    // Lies below the floor plane at y = -1. Drawn into the reflection, it would wrongly appear in
    // the floor.
    addSquare({1, -2, 6}, 1.9f, unlit(kGreen));
    draw();
    // The red square at y = 0 is 1 above the floor, so its mirror image lies 1 below, at y = -2.
    EXPECT_THAT(pixelOf({-1, -2, 6}), IsAbout(kRed, 0.3f));
    EXPECT_THAT(pixelOf({1, -2, 6}), is(kBlack));
}

TEST_F(Drawing, EverySkyAndFinishCompilesAndTheFogMatchesTheHorizon) {
    // With no background colour, the sky is drawn.
    camera.background.reset();
    for (const Shading shading : {Shading::Lit, Shading::Glass, Shading::Water})
        addSquare({-3, 2, 6}, 1, {.shading = shading, .blend = Blend::Cutout, .smoothness = 0.8f});
    addSquare({0, -100, 595}, 150, unlit(kRed));
    for (const Environment& environment : {Environment{}, Environment::night(), Environment::studio()}) {
        scene.shared<Environment>() = environment;
        draw();
        EXPECT_THAT(pixelOf({0, -100, 595}), is(environment.horizonColor));
        // The red wall is 150 wide, so x = 300 lies beside it. Wall and sky must both reach the
        // horizon's colour, or the fog's edge would show as a seam.
        EXPECT_THAT(pixelOf({300, -100, 595}), is(environment.horizonColor));
    }
    scene.shared<Environment>() = Environment::space();
    EXPECT_NO_THROW(draw());
}

TEST_F(Drawing, MergedSceneryLooksTheSameInFewerDraws) {
    game.game().display().qualityLevel = 0;
    // The root is shifted and turned, so merging must carry its transform and the panels' own into
    // the joined meshes.
    Object& root = scene.addObject("Scenery", {-4, 0, 0}, euler(0, 10, 0));
    const MaterialPtr materials[] = {makeMaterial({.color = kRed}), makeMaterial({.color = kGreen})};
    for (int i = 0; i < 6; ++i) {
        Object& object = root.addChild("Panel", {float(i + 1), 0, 12}, euler(0, 8 * float(i), 0));
        // Half of the panels are mirrored, which reverses their winding; merged without care for
        // that, they would vanish.
        object.setLocalScale({i < 3 ? 1 : -1, 2, 1});
        object.add<MeshRenderer>(square(0.7f), materials[i % 2]);
    }
    root.addChild("Marker");
    draw();
    const Bitmap before = screen;

    mergeStatic(root);
    // Six panels share two materials, which leaves one draw for each. The marker has nothing to
    // draw and must survive.
    EXPECT_EQ(draw().drawCalls, 2);
    EXPECT_FALSE(root.child("Panel"));
    EXPECT_TRUE(root.child("Marker"));
    for (std::size_t i = 0; i < screen.pixels.size(); ++i)
        ASSERT_LT(distance(Vec3(screen.pixels[i]), Vec3(before.pixels[i])), 3) << i;
}

TEST(Particles, FollowScaledTimeAndLeaveTheGamesRandomNumbersAlone) {
    TestGame game, untouched;
    auto& system = game.scene().addObject("Smoke").add<ParticleSystem>(
        ParticleSettings{.looping = false, .duration = 0.5f, .rate = 21, .burst = 5, .lifetime = {2, 2}});
    game.run(1);
    // Half a second at 21 per second gives 10 whole particles, and the burst adds 5. With a
    // lifetime of 2 s they are all still alive after one second.
    EXPECT_EQ(system.particleCount(), 15u);
    EXPECT_FALSE(system.isPlaying());
    game.game().clock().timeScale = 0;
    game.run(3);
    EXPECT_EQ(system.particleCount(), 15u);
    game.game().clock().timeScale = 1;
    // Stopped time aged nothing, so this brings the scaled total to 3 s, past the last particle's
    // end at 2.5 s at the latest.
    game.run(2);
    EXPECT_EQ(system.particleCount(), 0u);
    // The second game drew no random numbers, so equal next values show that the particles use
    // another source.
    EXPECT_EQ(game.game().random().next(), untouched.game().random().next());
}

TEST(Simplified, ThinsAFacetedMeshAndKeepsItsOutline) {
    Mesh dome;
    const auto point = [](int x, int z) { return Vec3(x, -0.02f * float(x * x + z * z), z); };
    for (int x = -10; x < 10; ++x) {
        for (int z = -10; z < 10; ++z) {
            // Two triangles per cell, with six corners of their own. The 20 x 20 cells give 800
            // triangles that share no vertex, so thinning them means first finding which corners
            // coincide.
            for (const Int2& corner : {Int2(0, 0), {0, 1}, {1, 1}, {0, 0}, {1, 1}, {1, 0}}) {
                dome.indices.push_back(std::uint32_t(dome.positions.size()));
                dome.positions.push_back(point(x + corner.x, z + corner.y));
            }
        }
    }
    dome.recomputeNormals();
    dome.changed();
    const Mesh coarse = simplified(dome, 0.2f);
    // A fifth of 800 is 160. The range allows some play, but not a mesh that was left alone or
    // thinned to almost nothing.
    EXPECT_THAT(coarse.triangleCount(), testing::AllOf(testing::Gt(80u), testing::Le(200u)));
    EXPECT_EQ(coarse.normals.size(), coarse.positions.size());
    EXPECT_LT(distance(coarse.bounds.size(), dome.bounds.size()), 0.5f);
}

} // namespace
} // namespace rw
