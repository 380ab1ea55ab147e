/*
 * Turns a prop's name and colour into a ready Prop with mesh, role, obstacle and lamps. A table
 * ties each name to a modelling function and its data. The lookup finds the row, runs the function
 * on a fresh MeshBuilder and caches the result under name and colour. All models share one
 * signature, so some take a colour they ignore. Lamp and obstacle figures in the table are written
 * by hand and must be kept in step with the geometry.
 */
#include "content/props/furniture.hpp"

#include <fmt/core.h>

#include "content/props/landmarks.hpp"
#include "content/props/monuments.hpp"
#include "engine/core/assets.hpp"

namespace rw::content {
namespace {

// Reaches towards -z. The glowing disc sits at height - 0.03 and z = -reach - 0.4, which for 8 and
// 1.5 gives (7.97, -1.9). The lamps in kFurniture are at (7.8, -1.9), just below it, so a change
// here or in the arguments must be carried over there.
void lampArm(MeshBuilder& b, float height, float reach) {
    b.part(surface::Plain).color(hue::Graphite.shaded(1.5f));
    b.tube({{0, height - 0.7f, 0}, {0, height - 0.1f, -reach * 0.3f}, {0, height + 0.05f, -reach}}, 0.05f, 4);
    b.box({0, height + 0.05f, -reach - 0.3f}, {0.36f, 0.13f, 0.95f});
    b.part(surface::Glow).color(hue::Lamplight).disc({0, height - 0.03f, -reach - 0.4f}, -kUp, 0.2f, 4);
}

void streetLamp(MeshBuilder& b, Color) {
    // Lathe profiles are pairs of radius and height. The post ends at 7.4 m and the arm starts at
    // 8 - 0.7 = 7.3, so the two overlap.
    b.color(hue::Graphite.shaded(1.5f)).lathe({{0.15f, 0}, {0.1f, 1.1f}, {0.06f, 7.4f}}, 6);
    lampArm(b, 8, 1.5f);
}

void twinLamp(MeshBuilder& b, Color color) {
    streetLamp(b, color);
    // The half turn stays in force for the banners that follow. They come out the same, being
    // mirrored in x and centred in z.
    lampArm(b.rotate(euler(0, 180, 0)), 8, 1.5f);
    b.part(surface::Plain).color(color).mirrored([&] { b.box({0.42f, 5, 0}, {0.6f, 1.7f, 0.03f}); });
}

void floodlight(MeshBuilder& b, Color) {
    b.color(hue::Steel).lathe({{0.3f, 0}, {0.13f, 16}}, 6);
    // Moves the frame to the top of the mast and tilts it, so that the -z face looks down. The
    // lamps below use the same frame: at z = -0.2 they lie 5 cm in front of the housing, whose
    // face is at -0.15.
    b.translate({0, 16, -0.2f}).rotate(euler(-20, 0, 0)).color(hue::Graphite).box({}, {3.3f, 1.7f, 0.3f});
    b.part(surface::Glow).color(hue::Lamplight);
    for (int i = 0; i < 8; ++i)
        b.panel({-1.17f + 0.78f * float(i % 4), i < 4 ? 0.38f : -0.38f, -0.2f}, {0.56f, 0.56f});
}

void bench(MeshBuilder& b, Color) {
    b.color(hue::Timber).box({0, 0.45f, 0}, {1.8f, 0.06f, 0.46f});
    b.box({0, 0.66f, 0.25f}, {1.8f, 0.13f, 0.04f}).box({0, 0.84f, 0.28f}, {1.8f, 0.13f, 0.04f});
    b.color(hue::Graphite).mirrored([&] {
        b.box({0.72f, 0.21f, 0}, {0.07f, 0.42f, 0.42f})
            .beam({0.72f, 0.4f, 0.24f}, {0.72f, 0.9f, 0.33f}, {0.06f, 0.05f});
    });
}

void bin(MeshBuilder& b, Color color) {
    b.color(color).lathe({{0.22f, 0}, {0.28f, 0.8f}}, 8);
    b.color(hue::Graphite).lathe({{0.3f, 0.78f}, {0.27f, 0.95f}, {0, 1.02f}}, 8);
}

void bollard(MeshBuilder& b, Color color) {
    b.color(color).lathe({{0.09f, 0}, {0.09f, 0.7f}}, 6);
    b.color(hue::White).lathe({{0.09f, 0.7f}, {0.09f, 0.9f}, {0, 0.95f}}, 6);
}

void planter(MeshBuilder& b, Color color) {
    b.color(hue::Concrete).box({0, 0.25f, 0}, {2, 0.5f, 0.8f});
    for (int i = 0; i < 4; ++i)
        b.color(i % 2 ? color : Color::hex(0x569440))
            .ellipsoid({-0.69f + 0.46f * float(i), 0.58f, 0}, {0.34f, 0.3f, 0.36f}, 6);
}

void flag(MeshBuilder& b, Color color) {
    b.color(hue::White).lathe({{0.06f, 0}, {0.04f, 7}, {0, 7.1f}}, 5);
    // A tall banner, caught in a wave.
    for (const float face : {1.0f, -1.0f})
        b.color(color).grid(5, 2, [&](int column, int row) {
            // The second face runs its columns backwards, which reverses the winding so that the
            // banner shows from behind as well. Both faces take the same points. The wave is
            // multiplied by `out`, so it is zero at the pole and the cloth stays attached.
            const float out = float(face > 0 ? column : 4 - column) / 4;
            return MeshBuilder::GridPoint{{0.05f + out * 1.25f, row ? 6.9f : 3.3f + 0.5f * out,
                                           0.16f * out * std::sin(out * 6 + float(row) * 2)}};
        });
}

void shelter(MeshBuilder& b, Color color) {
    b.color(color).box({0, 2.5f, 0}, {4.2f, 0.16f, 1.9f});
    b.color(hue::Graphite).mirrored([&] { b.box({1.9f, 1.25f, 0.7f}, {0.1f, 2.5f, 0.1f}); });
    b.part(surface::Gloss).color(Color::hex(0x9dc3dc)).box({0, 1.35f, 0.7f}, {3.7f, 2, 0.04f});
    // The part must go back to Plain, since bench() sets none and would inherit the glass. The
    // shift stays in the builder, so the bench comes last.
    bench(b.part(surface::Plain).translate({0, 0, 0.25f}), color);
}

void booth(MeshBuilder& b, Color color) {
    b.color(hue::White).box({0, 0.55f, 0}, {1.7f, 1.1f, 2.6f});
    // The posts reach x = 0.85 and the glass 0.8, so the posts stand 5 cm proud at the sides and
    // frame the single block of glass.
    for (const float z : {-1.24f, 1.24f})
        b.mirrored([&] { b.box({0.79f, 1.7f, z}, {0.12f, 1.2f, 0.12f}); });
    b.color(color).bevelledBox({0, 2.45f, 0}, {2.3f, 0.35f, 3.2f}, 0.08f);
    b.part(surface::Gloss).color(Color::hex(0x47698a)).box({0, 1.7f, 0}, {1.6f, 1.2f, 2.5f});
}

/// Raised, over the lane to its right.
void boom(MeshBuilder& b, Color) {
    b.color(hue::Yellow).bevelledBox({0, 0.55f, 0}, {0.4f, 1.1f, 0.4f}, 0.05f);
    // The bar is modelled lying along +x from its pivot and raised by 72 degrees. Its end, 3.3 +
    // 0.275 = 3.575 m out, is then at about 0.95 + 3.4 = 4.35 m. The obstacle in the table covers
    // just the post.
    b.translate({0, 0.95f, -0.25f}).rotate(euler(0, 0, 72));
    for (int i = 0; i < 7; ++i)
        b.color(i % 2 ? hue::White : hue::Red).box({0.55f * float(i), 0, 0}, {0.55f, 0.13f, 0.06f});
}

void parasol(MeshBuilder& b, Color color) {
    b.color(hue::White)
        .lathe({{0.04f, 0}, {0.04f, 0.7f}, {0.55f, 0.72f}, {0.55f, 0.76f}, {0.03f, 0.76f}, {0.03f, 2.3f}}, 6,
               Edges::Sharp);
    for (int i = 0; i < 8; ++i) {
        const Vec3 from = bearing(45.0f * float(i)) * 1.5f + kUp * 2.1f,
                   to = bearing(45.0f * float(i + 1)) * 1.5f + kUp * 2.1f;
        // Each wedge is two triangles. The upper one peaks at 2.7 m, and the lining peaks at 2.3
        // with its rim points swapped so that it faces down. Eight wedges, an even number, keep
        // the colours alternating where the circle closes.
        b.color(i % 2 ? hue::White : color).triangle(kUp * 2.7f, from, to).triangle(kUp * 2.3f, to, from);
    }
}

void container(MeshBuilder& b, Color color) {
    b.color(color.shaded(0.82f)).box({0, 1.3f, 0}, {6, 2.56f, 2.3f});
    b.color(color).box({0, 2.52f, 0}, {6.1f, 0.16f, 2.44f}).box({0, 0.08f, 0}, {6.1f, 0.16f, 2.44f});
    for (int rib = 0; rib < 9; ++rib)
        b.box({-2.9f + 0.725f * float(rib), 1.3f, 0}, {0.28f, 2.3f, 2.42f});
}
/// Three weathered blocks, half sunk, for a slope or a verge. Its colour is the stone's.
void outcrop(MeshBuilder& b, Color color) {
    // Each block is placed in its own scope, so its offset counts from the prop's origin and not
    // from the block before. The bevel follows the smaller of width and height: 0.22 * 2.6 = 0.57
    // m for the first.
    const auto block = [&](Vec3 at, Vec3 turn, Vec3 size, float shade) {
        const auto scope = b.at(at, euler(turn.x, turn.y, turn.z));
        b.color(color.shaded(shade)).bevelledBox({}, size, 0.22f * std::min(size.x, size.y), Edges::Sharp);
    };
    block({0, 0.5f, 0}, {8, 20, -6}, {3.4f, 2.6f, 2.8f}, 1);
    block({2.1f, 0.2f, 0.9f}, {-12, 55, 10}, {2, 1.5f, 1.8f}, 0.86f);
    block({-1.6f, 0, -1.2f}, {6, -30, 14}, {1.5f, 1.1f, 1.3f}, 1.1f);
}

struct Entry {
    std::string_view name;
    void (*model)(MeshBuilder&, Color);
    Role role;
    Vec3 obstacle; ///< m
    // Where light comes from, in the prop's own space. Empty for props that give none.
    std::vector<Vec3> lamps;
    /// A simpler model, for its shadow and for the distance.
    void (*coarse)(MeshBuilder&, Color) = nullptr;
};

// Obstacles are width, height and depth. Names must be unique, as the search stops at the first
// match.
const Entry kFurniture[] = {
    {"streetLamp", streetLamp, Role::Structure, {0.25f, 7, 0.25f}, {{0, 7.8f, -1.9f}}},
    {"twinLamp", twinLamp, Role::Structure, {0.25f, 7, 0.25f}, {{0, 7.8f, -1.9f}, {0, 7.8f, 1.9f}}},
    {"floodlight", floodlight, Role::Structure, {0.6f, 16, 0.6f}, {{0, 15.8f, -1}}},
    {"bench", bench, Role::Detail, {1.8f, 0.9f, 0.55f}},
    {"bin", bin, Role::Detail, {0.5f, 1, 0.5f}},
    {"bollard", bollard, Role::Detail, {0.18f, 0.95f, 0.18f}},
    {"planter", planter, Role::Detail, {2, 0.8f, 0.8f}},
    {"flag", flag, Role::Structure, {0.12f, 7, 0.12f}},
    {"shelter", shelter, Role::Detail, {4, 2.5f, 1.5f}},
    {"booth", booth, Role::Structure, {1.7f, 2.6f, 2.6f}},
    {"boom", boom, Role::Detail, {0.4f, 1.1f, 0.4f}},
    {"parasol", parasol, Role::Detail, {1, 2, 1}},
    {"outcrop", outcrop, Role::Structure, {4.4f, 2.2f, 3.6f}},
    {"container", container, Role::Structure, {6.1f, 2.6f, 2.44f}},
    {"grandstand", modelGrandstand, Role::Structure, {24, 5, 9}},
    {"fullGrandstand", modelFullGrandstand, Role::Structure, {24, 5, 9}, {}, modelGrandstand},
    {"crowd", modelCrowd, Role::Structure, {17, 1.8f, 3.3f}},
    {"podium", modelPodium, Role::Structure, {8, 4, 2.4f}},
    {"balloon", modelBalloon, Role::Backdrop, {}},
    {"clockTower", modelClockTower, Role::Structure, {10, 32, 10}},
    {"spire", modelSpire, Role::Structure, {13, 50, 13}},
    {"domedHall", modelDomedHall, Role::Structure, {50, 13, 26}},
    {"pavilion", modelPavilion, Role::Structure, {11, 16, 11}},
    {"windmill", modelWindmill, Role::Structure, {10, 20, 10}},
    {"chimney", modelChimney, Role::Structure, {5.5f, 46, 5.5f}},
    {"gantryCrane", modelGantryCrane, Role::Structure, {32, 2, 13}},
    {"fountain", modelFountain, Role::Structure, {9.5f, 3, 9.5f}},
    {"pencil", modelPencil, Role::Structure, {1.4f, 8, 1.4f}},
    {"ferrisWheel", modelFerrisWheel, Role::Structure, {26, 2, 12}},
};

} // namespace

// An unknown name returns before the cache is touched. The pointer is borrowed, so callers must
// not delete it.
const Prop* furniture(std::string_view name, Color color) {
    const auto entry = std::ranges::find(kFurniture, name, &Entry::name);
    if (entry == std::end(kFurniture))
        return nullptr;
    // Captures locals by reference, so it has to run before this function returns.
    const auto build = [&] {
        MeshBuilder mesh;
        entry->model(mesh, color);
        Prop prop{.mesh = mesh.share(), .role = entry->role, .obstacle = entry->obstacle, .lamps = entry->lamps};
        if (entry->coarse) {
            constexpr float kCoarseFrom = 140; // m
            MeshBuilder coarse;
            entry->coarse(coarse, color);
            // One coarse mesh does two jobs: it casts the shadow at any distance and replaces the
            // full model from 140 m. For "fullGrandstand" it is the same stand without its
            // spectators.
            prop.shadowMesh = coarse.share();
            prop.detailLevels = {{kCoarseFrom, prop.shadowMesh}};
        }
        return prop;
    };
    // Whatever changes the model must be in the key. Alpha is left out, so a model must not depend
    // on it. A prop that ignores its colour still gets an entry for each colour asked for.
    return cached<Prop>(fmt::format("furniture/{}/{},{},{}", name, color.r, color.g, color.b), build).get();
}

} // namespace rw::content
