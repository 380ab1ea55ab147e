/*
 * Models large props into a builder that the caller supplies. The empty and the full grandstand
 * share their tiers, so spectators land on the seats that are drawn. Crowds are random but seeded
 * from the colour, so the same colour gives the same crowd each time it is built. Seats, stripes
 * and rims take the caller's colour, and most other tints are fixed.
 */
#include "content/props/landmarks.hpp"

#include "content/ground/surfaces.hpp"

#include "engine/core/random.hpp"

namespace rw::content {
namespace {

constexpr int kStandRows = 7;

/// The middle of a tier's floor.
Vec3 tierOf(int row) {
    // Row 0 is at height 1 and z = -3.85, row 6 at 4.6 and 3.83. The step of 1.28 in z equals the
    // depth of the blocks in modelGrandstand(), so the tiers meet without gaps.
    return {0, 1 + 0.6f * float(row), -3.85f + 1.28f * float(row)};
}

/// A dozen triangles, which is enough in a crowd. `height` is from the seat, or the ground, to the shoulders.
void addSpectator(MeshBuilder& b, Random& random, Vec3 place, float height, Color team) {
    constexpr Color kShirts[] = {hue::White,  hue::Red,      hue::Yellow,          hue::Blue,
                                 hue::Orange, hue::Graphite, Color::hex(0x25b2a4), Color::hex(0xf0a3c0)};
    constexpr Color kHeads[] = {Color::hex(0xf0c8a4), Color::hex(0xe0ac82), Color::hex(0xb57d55), Color::hex(0x7a5238)};
    // Small random shifts, turns and sizes break up the rows. The frame lasts until the function
    // returns, so the move to the neck below doesn't leak into the next spectator.
    const auto placed = b.at(place + kRight * random.range(-0.15f, 0.15f), euler(0, random.range(-25, 25), 0),
                             Vec3(random.range(0.9f, 1.08f)));
    const Vec3 neck = kUp * height;
    b.color(random.chance(0.25f) ? team : random.pick(kShirts));
    b.mirrored([&] {
        b.quad({0, 0, -0.2f}, neck - kForward * 0.12f, neck + Vec3(0.28f, -0.08f, 0.1f), {0.2f, 0, 0.1f});
    });
    b.quad({0.2f, 0, 0.1f}, neck + Vec3(0.28f, -0.08f, 0.1f), neck + Vec3(-0.28f, -0.08f, 0.1f), {-0.2f, 0, 0.1f});
    b.color(random.pick(kHeads)).translate(neck).lathe({{0, -0.1f}, {0.17f, 0.17f}, {0, 0.3f}}, 4);
}

} // namespace

void modelFullGrandstand(MeshBuilder& b, Color seats) {
    modelGrandstand(b, seats);
    // Green is not part of the seed, so two colours that differ just in green seat the same
    // pattern of people.
    Random random(std::uint64_t(seats.r * 255 + seats.b * 65025));
    // Seven rows of three blocks of seven make 147 seats, of which about 125 are filled. The block
    // offsets must match those of the seats in modelGrandstand(). One spectator in five is given
    // the height of someone standing.
    for (int row = 0; row < kStandRows; ++row)
        for (const float block : {-7.8f, 0.0f, 7.8f})
            for (int seat = -3; seat <= 3; ++seat)
                if (random.chance(0.85f))
                    addSpectator(b, random, tierOf(row) + Vec3(block + 0.95f * float(seat), 0.1f, -0.05f),
                                 random.chance(0.2f) ? 1.3f : 0.9f, seats);
}

void modelCrowd(MeshBuilder& b, Color team) {
    Random random(std::uint64_t(team.g * 255));
    for (int row = 0; row < 3; ++row) {
        // The top of a step, where feet go. The tops are at 0.8, 1.3 and 1.8 m, and each box is
        // centred half its height lower so that it rests on the ground.
        const Vec3 step(0, 0.8f + 0.5f * float(row), 1.1f * float(row - 1));
        b.color(hue::Concrete).box(step - kUp * (step.y / 2), {17, step.y, 1.1f});
        for (float x = -8; x <= 8; x += 1)
            if (random.chance(0.8f))
                addSpectator(b, random, step + kRight * x, 1.45f, team);
    }
}

void modelPodium(MeshBuilder& b, Color backdrop) {
    constexpr Color kGold = Color::hex(0xf2c230);
    b.color(backdrop).box({0, 2, 1.1f}, {8, 4, 0.2f});
    for (const auto& [x, height] : {std::pair(0.0f, 1.1f), {-2.0f, 0.75f}, {2.0f, 0.5f}})
        b.color(hue::White).box({x, height / 2, 0}, {2, height, 1.6f});
    // Lifts the trophy onto the middle block, so it must equal that block's height of 1.1. The
    // profile rises to a rim at 1.25 and falls back to 1 at the axis, which hollows the cup.
    b.part(surface::Gloss).color(kGold).translate(kUp * 1.1f);
    b.lathe({{0.3f, 0}, {0.3f, 0.12f}, {0.07f, 0.25f}, {0.07f, 0.5f}, {0.33f, 0.75f}, {0.42f, 1.25f}, {0, 1}}, 10);
    b.mirrored([&] { b.tube({{0.38f, 1.15f, 0}, {0.65f, 1.15f, 0}, {0.58f, 0.85f, 0}, {0.28f, 0.7f, 0}}, 0.035f, 4); });
}

void modelGrandstand(MeshBuilder& b, Color seats) {
    for (int row = 0; row < kStandRows; ++row) {
        const float top = tierOf(row).y, z = tierOf(row).z;
        b.color(hue::Concrete).box({0, top / 2, z}, {24, top, 1.28f});
        // Rows 1 and 4 are white. Blocks 6.8 m wide at a spacing of 7.8 leave aisles of 1 m.
        for (const float x : {-7.8f, 0.0f, 7.8f})
            b.color(row % 3 == 1 ? hue::White : seats).box({x, top + 0.2f, z + 0.3f}, {6.8f, 0.4f, 0.5f});
    }
    for (const float x : {-11.6f, -3.9f, 3.9f, 11.6f})
        b.color(hue::White)
            .beam({x, 0, 4.6f}, {x, 8.2f, 4.6f}, {0.3f, 0.3f})
            .beam({x, 6, 4.6f}, {x, 8.9f, -2}, {0.18f, 0.18f});
    // Nine strips of 2.8 m give a roof 25.2 m wide, a little over the stand's 24. It rises from
    // 8.2 m at the back to 9.3 at the front.
    for (int strip = 0; strip < 9; ++strip) {
        const float x = 2.8f * float(strip - 4);
        b.color(strip % 2 ? hue::White : seats).beam({x, 8.2f, 5.2f}, {x, 9.3f, -4.6f}, {2.8f, 0.2f});
    }
}

void modelBalloon(MeshBuilder& b, Color stripes) {
    const Outline envelope{{1, 3}, {3.6f, 6.5f}, {6.4f, 10.5f}, {7.3f, 14}, {6.5f, 17.3f}, {4, 19.8f}, {0, 20.8f}};
    constexpr int kGores = 14;
    for (int gore = 0; gore < kGores; ++gore)
        b.color(gore % 2 ? hue::White : stripes).grid(2, int(envelope.size()), [&](int column, int row) {
            return MeshBuilder::GridPoint{bearing(-360 * float(gore + column) / kGores) * envelope[row].x +
                                          kUp * envelope[row].y};
        });
    b.color(hue::Timber).box({0, 0.6f, 0}, {1.6f, 1.2f, 1.6f});
    b.color(hue::Graphite).mirrored([&] { b.tube({{0.7f, 1.2f, 0}, {1, 3.1f, 0}}, 0.07f, 3); });
}

void modelFerrisWheel(MeshBuilder& b, Color rim) {
    constexpr int kCabins = 16;
    constexpr float kRadius = 24, kHalfWidth = 1.5f;
    constexpr Color kCabinColors[] = {hue::Red, hue::Yellow, Color::hex(0x25b2a4), hue::Blue};
    // The rim's lowest point is 6 m up, and cabins hanging 3.3 m below it clear the ground by 2.7
    // m.
    const Vec3 hub(0, kRadius + 6, 0);
    // bearing() gives a direction in the ground plane, and using its z as height stands the circle
    // upright. `share` is the fraction of the radius. An index of kCabins is a full turn, so i + 1
    // needs no wrapping.
    const auto onRim = [&](int i, float share, float z) {
        const Vec3 out = bearing(360 * float(i) / kCabins) * (kRadius * share);
        return hub + Vec3(out.x, out.z, z);
    };
    b.color(hue::Concrete).box({0, 0.6f, 0}, {26, 1.2f, 12});
    b.color(rim).cylinder(hub - kForward * 3.0f, hub + kForward * 3.0f, 1.7f, 10);
    for (const float z : {-kHalfWidth, kHalfWidth}) {
        b.color(hue::White).mirrored([&] { b.tube({{11.5f, 1, z * 3.4f}, hub + kForward * (z * 1.7f)}, 0.55f, 5); });
        for (int i = 0; i < kCabins; ++i) {
            b.color(hue::White).tube({hub + kForward * z, onRim(i, 1, z)}, 0.17f, 3);
            b.tube({onRim(i, 0.62f, z), onRim(i + 1, 0.62f, z)}, 0.17f, 3);
            b.color(rim).tube({onRim(i, 1, z), onRim(i + 1, 1, z)}, 0.34f, 4);
        }
    }
    for (int i = 0; i < kCabins; ++i) {
        // z = 0 hangs the cabin midway between the two rims, at the end of a spoke.
        const auto hung = b.at(onRim(i, 1, 0));
        b.color(kCabinColors[i % 4])
            .lathe({{0, -3.3f}, {1.2f, -3.2f}, {1.55f, -1.9f}}, 6)
            .lathe({{1.7f, -0.9f}, {0, 0}}, 6);
        b.color(Color::hex(0x4d7399)).lathe({{1.5f, -1.9f}, {1.4f, -0.8f}}, 6);
    }
}

} // namespace rw::content
