/*
 * Models tall landmarks from boxes, lathed profiles, cones and panels. Each function draws one
 * building straight into the builder it is given, standing around the origin with its front
 * towards negative z. Repeated parts are drawn in a local frame through allRound, mirrored or at,
 * and details lie a few centimetres in front of the wall behind them so that they show. The
 * builder keeps its colour between calls, so the order of the calls matters.
 */
#include "content/props/monuments.hpp"

#include "content/ground/surfaces.hpp"

namespace rw::content {
namespace {

constexpr Color kStone = Color::hex(0xebe2cf), kCopper = Color::hex(0x4fa892), kGold = Color::hex(0xf2c14a);
constexpr Color kPane = Color::hex(0x35506e);

// Draws the same thing at equal turns about the vertical axis; with 4 times these are 0, 90, 180
// and 270 degrees. The named `turned` holds the turn until the pass ends, whereas an unnamed
// result would be gone before draw() runs. The callback must draw into this same builder.
void allRound(MeshBuilder& b, int times, const std::function<void()>& draw) {
    for (int i = 0; i < times; ++i) {
        const auto turned = b.at({}, 360 * float(i) / float(times));
        draw();
    }
}

/// A box by its foot.
void block(MeshBuilder& b, float bottom, Vec3 size) {
    b.box(kUp * (bottom + size.y / 2), size);
}

// The disc sits on the panel's top edge with half its width as radius, so the window is taller
// than size.y: {1.2, 4} reaches 4.6 m above the sill.
void archedWindow(MeshBuilder& b, Vec3 sill, Vec2 size) {
    b.panel(sill + kUp * (size.y / 2), size).disc(sill + kUp * size.y, -kForward, size.x / 2, 10);
}

} // namespace

void modelClockTower(MeshBuilder& b, Color brick) {
    block(b.color(kStone), 0, {10, 5, 10});
    block(b.color(brick), 5, {8, 19, 8});
    // The two upper ledges are wider because they go round the 9.2 m clock storey, the lowest
    // round the 8 m shaft.
    for (const float y : {13.0f, 23.4f, 32.0f})
        block(b.color(kStone), y, {y > 20 ? 10.4f : 8.6f, 0.8f, y > 20 ? 10.4f : 8.6f});
    block(b, 24, {9.2f, 8, 9.2f});
    // One side is drawn and repeated four times. The door at -5.05 and the windows at -4.05 stand
    // 5 cm proud of walls at -5 and -4.
    allRound(b, 4, [&] {
        b.color(kStone).box({3.8f, 14, -3.8f}, {1, 19, 1});
        b.color(kCopper).cone({4.4f, 32.8f, -4.4f}, {4.4f, 37, -4.4f}, 0.8f, 0, 4);
        archedWindow(b.color(kPane), {0, 0, -5.05f}, {2.6f, 2.8f});
        for (const Vec2& at : {Vec2(-1.3f, 7), Vec2(1.3f, 7), Vec2(-1.3f, 16), Vec2(1.3f, 16)})
            archedWindow(b, {at, -4.05f}, {1.2f, 4});
        // From here the clock's centre is the origin, within the turn of the side. The layers come
        // forward as z falls: gold rim at 0, white dial at -0.08, hour marks at -0.16, hands at
        // -0.2.
        const auto face = b.at({0, 28, -4.7f});
        b.color(kGold).disc({}, -kForward, 3.4f, 20).color(kWhite).disc({0, 0, -0.08f}, -kForward, 3, 20);
        b.color(hue::Graphite).beam({0, 0, -0.2f}, {-1.5f, 1.1f, -0.2f}, {0.1f, 0.36f});
        b.beam({0, 0, -0.2f}, {2.1f, 1.5f, -0.2f}, {0.1f, 0.26f});
        for (int hour = 0; hour < 12; ++hour) {
            const auto turned = b.at({}, euler(0, 0, 30 * float(hour)));
            b.panel({0, 2.6f, -0.16f}, {0.18f, 0.5f});
        }
    });
    b.color(kGold).sphere(kUp * 46.0f, 0.6f, 6);
    // A four-sided lathe needs an eighth of a turn for its flat sides to follow the square walls.
    // The turn stays on the builder, so this comes last.
    b.rotate(euler(0, 45, 0)).color(kCopper).lathe({{6.2f, 32.8f}, {2.8f, 37}, {0, 46}}, 4, Edges::Sharp);
}

void modelSpire(MeshBuilder& b, Color bands) {
    b.color(hue::White).lathe({{9, 0}, {5, 6}, {3, 18}, {2.1f, 52}, {8.5f, 57}}, 14);
    b.color(kPane).lathe({{8.5f, 57}, {9.6f, 60}}, 14).lathe({{7, 61.5f}, {6.4f, 64}}, 14);
    b.color(bands).lathe({{9.6f, 60}, {10.2f, 60}, {10.2f, 61}, {7, 61.5f}}, 14, Edges::Sharp);
    b.color(hue::White).lathe({{6.4f, 64}, {7, 64}, {1.4f, 67}, {1.1f, 72}}, 14, Edges::Sharp);
    // Five bands of 4 m carry the mast from 72 to 92 m, while its radius falls from 1.1 to 0.1 m.
    // Each band starts with the radius at which the one below ends, so no step shows.
    for (int band = 0; band < 5; ++band) {
        const float from = float(band), to = from + 1;
        b.color(band % 2 ? hue::White : bands)
            .lathe({{1.1f - 0.2f * from, 72 + 4 * from}, {1.1f - 0.2f * to, 72 + 4 * to}}, 6);
    }
}

void modelDomedHall(MeshBuilder& b, Color dome) {
    block(b.color(kStone.shaded(0.85f)), 0, {50, 1.2f, 26});
    block(b.color(kStone), 1.2f, {48, 11, 18});
    block(b.color(hue::White), 12.2f, {49.4f, 1, 19.4f});
    b.box({0, 11.6f, -10.5f}, {21, 1.6f, 4.4f}).extrude({{-11, 12.4f}, {0, 16.6f}, {11, 12.4f}}, -12.9f, -4);
    // Everything here is drawn on both sides of x = 0, so three columns become six and four
    // windows eight. No x may be 0, or the two copies would coincide.
    b.mirrored([&] {
        for (const float x : {1.9f, 5.6f, 9.3f})
            b.color(hue::White).cone({x, 1.2f, -11.6f}, {x, 10.8f, -11.6f}, 0.7f, 0.55f, 8, false);
        for (const float x : {3.7f, 13.5f, 17.5f, 21.5f})
            archedWindow(b.color(kPane), {x, 3, -9.06f}, {2, 6});
    });
    b.color(kStone).lathe({{8, 13}, {8, 19}, {8.6f, 19}, {8.6f, 19.7f}, {7.8f, 19.7f}}, 16, Edges::Sharp);
    allRound(b, 12, [&] { b.color(kPane).panel({0, 16.6f, -8.1f}, {1.3f, 3}); });
    b.color(dome).lathe({{7.8f, 19.7f}, {7.2f, 23}, {5.4f, 25.8f}, {2.8f, 27.6f}, {1.2f, 28}}, 16);
    b.color(kGold).lathe({{1.2f, 28}, {1.2f, 30}, {0, 33}}, 8, Edges::Sharp);
}

void modelPavilion(MeshBuilder& b, Color posts) {
    constexpr Color kTiles = Color::hex(0x3f5560);
    b.color(kStone).lathe({{7.5f, -2}, {7, 1}, {0, 1}}, 8, Edges::Sharp);
    for (int tier = 0; tier < 3; ++tier) {
        const float size = 1 - 0.2f * float(tier);
        // Storeys are 5.2 m apart and each is narrower by a fifth of the lowest one's width, but
        // the height is not scaled. A roof is 7 m high, so the next storey grows out of it. The
        // top one starts at 11.4 m and ends at 18.4, which buries the foot of the gold finial at
        // 18.
        const auto storey = b.at(kUp * (1 + 5.2f * float(tier)), Quat(), {size, 1, size});
        allRound(b, 8, [&] { b.color(posts).cone({0, 0, 5}, {0, 3.8f, 5}, 0.3f, 0.3f, 5, false); });
        b.color(tier ? hue::White : posts).lathe({{4, 0}, {4, 3.8f}}, 8, Edges::Sharp);
        b.color(kCopper).lathe({{4, 3.3f}, {8.6f, 4.1f}}, 8, Edges::Sharp);
        b.color(kTiles).lathe({{8.6f, 4.1f}, {6, 4.4f}, {3.2f, 5.5f}, {0, 7}}, 8, Edges::Sharp);
    }
    b.color(kGold).lathe({{0.5f, 18}, {0, 21.5f}}, 6);
}

void modelWindmill(MeshBuilder& b, Color cap) {
    b.color(hue::White).lathe({{6, 0}, {3.6f, 18}}, 10, Edges::Sharp);
    b.color(hue::Timber).lathe({{5.2f, 5}, {7.4f, 6}, {7.4f, 6.9f}, {5, 6.9f}}, 10, Edges::Sharp);
    b.color(cap).lathe({{3.6f, 18}, {4.3f, 18}, {3.6f, 21}, {0, 23}}, 10);
    b.box({0, 1.5f, -5.5f}, {2, 3, 1}).color(kPane).box({0, 11, -4.2f}, {1.1f, 1.7f, 0.8f});
    // Moves the origin to the hub for all that follows, so the tower and cap must be drawn before
    // it. The axle runs 3 m back, into the cap.
    b.translate({0, 19.5f, -5.6f}).color(hue::Graphite).cylinder(-kForward * 0.5f, kForward * 3.0f, 0.6f, 6);
    for (int sail = 0; sail < 4; ++sail) {
        const auto turned = b.at({}, euler(0, 0, 35 + 90 * float(sail)));
        b.color(hue::Timber).box({0, 6.5f, 0}, {0.35f, 13, 0.35f});
        // Slats 1.8 m high at every 2 m leave gaps of 0.2 m. They lie to one side of the spar,
        // from 0.15 to 2.65 m.
        for (int slat = 0; slat < 5; ++slat)
            b.color(slat % 2 ? cap : kStone).box({1.4f, 4 + 2 * float(slat), 0}, {2.5f, 1.8f, 0.1f});
    }
}

void modelChimney(MeshBuilder& b, Color stripes) {
    b.color(hue::Concrete).lathe({{3.2f, 0}, {2.4f, 24}}, 10);
    // The bands rise from 24 to 46.5 m and narrow from 2.4 to 1.7 m, which is where the dark rim
    // below begins. A change to their number or height must move the rim too.
    for (int band = 0; band < 5; ++band) {
        const float from = float(band), to = from + 1;
        b.color(band % 2 ? hue::White : stripes)
            .lathe({{2.4f - 0.14f * from, 24 + 4.5f * from}, {2.4f - 0.14f * to, 24 + 4.5f * to}}, 10);
    }
    b.color(hue::Graphite).lathe({{1.7f, 46.5f}, {2, 46.5f}, {2, 47.5f}, {0, 47.5f}}, 10, Edges::Sharp);
}

void modelGantryCrane(MeshBuilder& b, Color steel) {
    // The legs stand 10 m apart along z at the foot and lean in to 2 m at the top. Mirroring gives
    // the other pair, its sill and the second stay from the mast.
    b.color(steel).mirrored([&] {
        for (const float z : {-1.0f, 1.0f})
            b.beam({15, 0.8f, z * 5}, {15, 20, z}, {1, 1});
        b.box({15, 0.7f, 0}, {1.4f, 1.4f, 13}).beam({0, 28, 0}, {21, 22, 0}, {0.35f, 0.35f});
    });
    b.box({0, 21, 0}, {46, 2.2f, 2.8f}).box({0, 25, 0}, {0.8f, 6.4f, 0.8f});
    // The glass is deeper than the cab by 0.1 m but not as wide, so it shows in front and behind
    // and stays hidden at the ends.
    b.color(hue::White).box({5, 18.7f, 0}, {4, 2.4f, 3.2f}).color(kPane).box({5, 18.6f, 0}, {3.4f, 1.1f, 3.3f});
    // The ropes run from the cab's floor at 17.5 m to 12 m, just inside the top of the load at
    // 12.1.
    for (const float x : {3.4f, 6.6f})
        b.color(hue::Graphite).tube({{x, 17.5f, 0}, {x, 12, 0}}, 0.07f, 3);
    b.color(hue::Blue).box({5, 10.8f, 0}, {6.1f, 2.6f, 2.4f});
}

void modelFountain(MeshBuilder& b, Color ball) {
    constexpr Color kWater = Color::hex(0x62bfe6);
    b.color(kStone).lathe({{6, 0}, {6, 0.9f}, {5.5f, 0.9f}, {5.5f, 0.6f}}, 16, Edges::Sharp);
    b.lathe({{1.4f, 0.6f}, {0.9f, 2.4f}, {3, 3.2f}, {0.9f, 3.2f}, {0.55f, 10}, {1, 10.4f}, {0, 10.5f}}, 10,
            Edges::Sharp);
    b.color(ball).sphere(kUp * 11.5f, 1.15f, 10);
    // The water is 0.1 m wider than the basin's inner wall, so its edge is hidden in the stone.
    b.color(kWater).disc(kUp * 0.7f, kUp, 5.6f, 16);
    // Each jet leaves near the rim of the bowl, 3 m out, and falls to the water's own height of
    // 0.7 m.
    allRound(b, 8, [&] {
        b.color(lerp(kWater, kWhite, 0.7f))
            .tube({{0, 3.1f, 2.8f}, {0, 3.2f, 3.4f}, {0, 2.4f, 4}, {0, 0.7f, 4.4f}}, 0.1f, 3);
    });
}

void modelPencil(MeshBuilder& b, Color lacquer) {
    b.color(lacquer).lathe({{0.8f, 0}, {0.8f, 7}}, 6, Edges::Sharp);
    // Wood and tip meet at a radius of 0.27 m and a height of 8.6 m; both profiles must keep that
    // point in common.
    b.color(Color::hex(0xf0d2a0)).lathe({{0.8f, 7}, {0.27f, 8.6f}}, 6);
    b.color(lacquer).lathe({{0.27f, 8.6f}, {0, 9.4f}}, 6);
}

} // namespace rw::content
