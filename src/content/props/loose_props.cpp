/*
 * Makes the loose props that lie about a map as physics bodies. A table row gives each kind its
 * modelling function, usual colour, mass, balance height and draw distance. addLooseProp picks the
 * row by the enum's value, gets a mesh for that kind and colour through the cache, and hangs an
 * object with a renderer, a body and a collider under the scenery's root. Each modelling function
 * puts the foot at y = 0, so the object's origin is where it stands.
 */
#include "content/props/loose_props.hpp"

#include <fmt/core.h>

#include "common/layers.hpp"
#include "engine/core/assets.hpp"
#include "engine/physics/collider.hpp"

namespace rw::content {
namespace {

constexpr float kBallRadius = 1.3f; // m

/// Turns a profile whose pieces are in the first colour, but for those that are listed.
void banded(MeshBuilder& b, const Outline& profile, Color body, Color band, std::initializer_list<std::size_t> bands) {
    // Piece i joins points i and i + 1, so the listed numbers count pieces: the cone's 1 is the
    // one from 0.34 to 0.53 m up. Testing i + 1 rather than size() - 1 keeps an empty profile from
    // wrapping round.
    for (std::size_t i = 0; i + 1 < profile.size(); ++i)
        b.color(std::ranges::count(bands, i) ? band : body).lathe({profile[i], profile[i + 1]}, 10);
}

void cone(MeshBuilder& b, Color color) {
    b.color(color.shaded(0.8f)).box({0, 0.02f, 0}, {0.44f, 0.04f, 0.44f});
    banded(b, {{0.17f, 0.04f}, {0.112f, 0.34f}, {0.075f, 0.53f}, {0.033f, 0.75f}, {0, 0.75f}}, color, hue::White, {1});
}

void barrel(MeshBuilder& b, Color color) {
    banded(b, {{0, 0}, {0.36f, 0}, {0.39f, 0.38f}, {0.39f, 0.72f}, {0.36f, 1.1f}, {0, 1.1f}}, color, hue::White, {2});
}

void crate(MeshBuilder& b, Color color) {
    b.color(color).bevelledBox({0, 0.6f, 0}, Vec3(1.2f), 0.08f);
}

void ball(MeshBuilder& b, Color color) {
    const Color gores[] = {color, hue::White, hue::Yellow, hue::White, hue::Blue, hue::White};
    constexpr int kRings = 8;
    // A gore has four columns 20 degrees apart, so it spans 60 and six close the ball. Column 3 of
    // one falls on column 0 of the next. Rows climb from the foot at height 0 to the top at two
    // radii.
    for (int gore = 0; gore < 6; ++gore)
        b.color(gores[gore]).grid(4, kRings + 1, [&](int column, int row) {
            const float angle = kPi * float(row) / kRings;
            const Vec3 out = bearing(-20.0f * float(gore * 3 + column));
            return MeshBuilder::GridPoint{(out * std::sin(angle) + kUp * (1 - std::cos(angle))) * kBallRadius};
        });
}

void skittle(MeshBuilder& b, Color color) {
    banded(b,
           {{0, 0},
            {0.3f, 0},
            {0.46f, 0.55f},
            {0.46f, 0.95f},
            {0.22f, 1.65f},
            {0.19f, 1.9f},
            {0.28f, 2.25f},
            {0.2f, 2.5f},
            {0, 2.6f}},
           hue::White, color, {4});
}

struct Kind {
    const char* name;
    void (*model)(MeshBuilder&, Color);
    Color color;
    float mass;         ///< kg
    float balanceAt;    ///< m above its foot
    float drawDistance; ///< m
};

/// In the order of Loose.
constexpr Kind kKinds[] = {
    {"Cone", cone, hue::Orange, 4, 0.18f, 110},    {"Barrel", barrel, hue::Blue, 18, 0.5f, 140},
    {"Crate", crate, hue::Timber, 12, 0.6f, 160},  {"Ball", ball, hue::Red, 14, kBallRadius, 260},
    {"Skittle", skittle, hue::Red, 20, 0.9f, 180},
};

} // namespace

Object& addLooseProp(Scenery& scenery, Loose kind, const Spot& spot, std::optional<Color> color) {
    // The enum's value is the index, so a new kind needs its row at the same place in the table.
    const Kind& row = kKinds[int(kind)];
    const Color paint = color.value_or(row.color);
    // The colours are built into the mesh, so the key needs the paint as well as the name.
    const MeshPtr mesh = cached<Mesh>(fmt::format("loose/{}/{},{},{}", row.name, paint.r, paint.g, paint.b), [&] {
        MeshBuilder builder;
        row.model(builder, paint);
        return builder.build();
    });

    Object& object = scenery.root().addChild(row.name, spot.position, spot.pose().rotation);
    object.setLayer(layer::Prop);
    object.add<MeshRenderer>(mesh, scenery.materials()[surface::Plain]).drawDistance = row.drawDistance;
    object
        .add<Body>(BodySettings{
            .mass = row.mass, .linearDrag = 0.15f, .angularDrag = 0.6f, .maxAngularVelocity = 20, .startsAsleep = true})
        .setCentreOfMass(kUp * row.balanceAt);
    // The origin is at the foot, so the sphere is raised by its radius to sit on the visible ball.
    if (kind == Loose::Ball)
        object.add<SphereCollider>(kBallRadius, kUp * kBallRadius).setMaterial({.bounciness = 0.7f});
    else if (kind == Loose::Crate)
        object.add<BoxCollider>(mesh->bounds.size(), mesh->bounds.centre());
    else
        object.add<MeshCollider>(mesh, MeshCollider::Form::ConvexHull);
    return object;
}

} // namespace rw::content
