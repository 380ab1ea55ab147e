/*
 * Builds a truck from meshes generated in code and hands back the parts that turn or light up.
 * buildTruckModel is the way in: it hangs shell, wheels, signals and brake lamps on one root
 * object and records them in a TruckModel. The functions that draw cab, chassis and body share one
 * MeshBuilder, whose current part and colour carry over from call to call, so their order matters.
 * Positions are metres from the road below the nose: x right, y up, z negative towards the tail.
 * Meshes are cached by name and shared between trucks.
 */
#include "content/traffic/truck_model.hpp"

#include "content/cars/finish.hpp"
#include "content/geometry/mesh_builder.hpp"
#include "engine/core/assets.hpp"

namespace rw::content {
namespace {

using cars::Coat;

// The values index the shell's materials, so their order must match the list in buildTruckModel:
// paint, matt, gloss.
enum Part { Paint, Matt, Gloss };

constexpr float kHalfWidth = 1.22f, kLength = 8.6f, kHeight = 3.3f; // m
constexpr float kCabLength = 2.15f, kDeck = 1.25f;                  // m
constexpr float kWheelRadius = 0.52f, kTrack = 1.03f;               // m
// Nearer than this the wheels are objects of their own; beyond it they are baked into the shell's
// mesh.
constexpr float kWheelsTurnUpTo = 35;                               // m
constexpr Vec3 kFrontSignal{1.08f, 0.82f, 0.04f}, kRearSignal{1.06f, 0.9f, -kLength - 0.02f};
constexpr Vec3 kBrakeLamp{0.76f, 0.9f, -kLength - 0.02f};

constexpr Color kChassis = Color::hex(0x202226), kSteel = Color::hex(0x8d939b), kWindow = Color::hex(0x1b2733);
constexpr Color kAmber = Color::hex(0xffb41e), kPanel = Color::hex(0xeceeee);

// The z of each axle, from the front. addChassis reads the last three, so a body needs at least
// three.
std::vector<float> axlesOf(TruckBody body) {
    return body == TruckBody::Tipper ? std::vector{-1.35f, -3.15f, -5.9f, -7.25f} : std::vector{-1.35f, -5.6f, -6.95f};
}

/// A side view, as (z, y) points, drawn out to that far on either side.
void addProfile(MeshBuilder& b, const Outline& profile, float halfWidth) {
    // An extrusion runs along z, so a quarter turn sends it across the truck and the outline's
    // first number along it. The local keeps the turn in force until the function ends.
    const auto turned = b.at({}, -90);
    b.extrude(profile, -halfWidth, halfWidth);
}

/// On the right-hand side.
void addWheel(MeshBuilder& b, int sides) {
    // The lathe spins its outline round y; this lays that axis along x, outer face to the right.
    // No part is chosen here, as the shell has several materials and a lone wheel just one: that
    // is up to the caller.
    const auto onAxle = b.at({}, euler(0, 0, -90));
    b.color(Color::hex(0x17181a))
        .lathe({{0, -0.19f}, {kWheelRadius, -0.19f}, {kWheelRadius, 0.12f}, {0.46f, 0.19f}, {0.31f, 0.19f}}, sides,
               Edges::Sharp);
    b.color(Color::hex(0xc5c9cf))
        .lathe({{0.31f, 0.19f}, {0.25f, 0.1f}, {0.13f, 0.12f}, {0, 0.22f}}, sides, Edges::Sharp);
    b.color(kChassis);
    // Left out of the 8-sided wheels in the far shell, drawn on the 16-sided ones. The dish is
    // about 0.109 out at this radius, so 0.125 keeps the discs in front of it.
    for (int hole = 0; hole < 6 && sides > 10; ++hole)
        b.disc(bearing(60.0f * float(hole)) * 0.195f + kUp * 0.125f, kUp, 0.035f, 5);
}

void addCab(MeshBuilder& b) {
    // The lower edge runs round the front wheel.
    b.part(Paint).color(kWhite);
    b.bevelledBox({0, 2.07f, -kCabLength / 2}, {2 * kHalfWidth, 1.9f, kCabLength}, 0.16f);
    // Overlaps the box above, which starts at 2.07 - 0.95 = 1.12 m, and is 1 cm narrower on either
    // side so that the two faces don't coincide and flicker. The arch tops out at 1.16 m, clear of
    // the tyre at 2 * 0.52 = 1.04.
    addProfile(b,
               {{-0.04f, 0.6f},
                {-0.04f, 1.35f},
                {-2.05f, 1.35f},
                {-2.05f, 0.95f},
                {-1.8f, 1.16f},
                {-0.95f, 1.16f},
                {-0.7f, 0.6f}},
               kHalfWidth - 0.01f);

    b.part(Gloss).color(kWindow).bevelledBox({0, 2.36f, -0.04f}, {2.14f, 0.88f, 0.12f}, 0.05f);
    // One slab right through the cab makes both side windows, standing out 8 mm on either side.
    addProfile(b, {{-0.24f, 1.78f}, {-0.24f, 2.76f}, {-1.36f, 2.76f}, {-1.36f, 2.02f}, {-0.8f, 1.98f}},
               kHalfWidth + 0.008f);
    b.mirrored([&] {
        b.color(kWhite).box({0.8f, 0.82f, 0.03f}, {0.38f, 0.17f, 0.06f});
        b.color(kAmber).box(kFrontSignal - kForward * 0.02f, {0.14f, 0.17f, 0.06f});
    });

    b.part(Matt).color(kChassis).bevelledBox({0, 0.66f, -0.2f}, {2.46f, 0.56f, 0.48f}, 0.06f, Edges::Sharp);
    b.box({0, 1.38f, 0}, {1.6f, 0.72f, 0.03f}).box({0, 2.86f, 0.05f}, {2.14f, 0.09f, 0.26f});
    b.mirrored([&] {
        b.beam({1.2f, 2.68f, -0.22f}, {1.45f, 2.62f, -0.12f}, {0.04f, 0.04f});
        b.box({1.45f, 2.36f, -0.12f}, {0.18f, 0.52f, 0.09f});
        b.box({kHalfWidth, 1.62f, -1.22f}, {0.03f, 0.05f, 0.2f})
            .box({kHalfWidth, 1.98f, -1.46f}, {0.012f, 1.6f, 0.02f});
    });
    b.color(kSteel);
    for (const float height : {1.16f, 1.31f, 1.46f, 1.61f})
        b.box({0, height, 0.02f}, {1.5f, 0.04f, 0.02f});
    b.color(kPanel).box({0, 0.6f, 0.05f}, {0.52f, 0.13f, 0.02f});
}

void addChassis(MeshBuilder& b, const std::vector<float>& axles) {
    const float bogie = axles[axles.size() - 2], last = axles.back(), gap = axles[axles.size() - 3];
    b.part(Matt).color(kChassis).box({0, 0.87f, -kLength / 2 - 0.15f}, {1.5f, 0.75f, kLength - 0.5f});
    b.box({0, 0.9f, -kLength + 0.05f}, {2.36f, 0.26f, 0.1f});
    b.mirrored([&] {
        b.color(kChassis).box({kTrack, 1.14f, (bogie + last) / 2}, {0.42f, 0.05f, bogie - last + 1.25f});
        b.box({kTrack, 0.74f, last - 0.63f}, {0.42f, 0.82f, 0.03f});
        // The fuel tank fills the space ahead of the rear pair of axles: on a tipper from -3.15 -
        // 0.75 = -3.9 to -5.9 + 0.75 = -5.15, which leaves the tyres 23 cm at both ends.
        b.color(kSteel).cylinder({0.88f, 0.72f, gap - 0.75f}, {0.88f, 0.72f, bogie + 0.75f}, 0.31f, 10);
        b.color(kAmber).box(kRearSignal + kForward * 0.02f, {0.16f, 0.17f, 0.05f});
    });
    b.color(kPanel).box({0, 0.9f, -kLength}, {0.52f, 0.13f, 0.03f});
    constexpr int kStripes = 8;
    for (int i = 0; i < kStripes; ++i)
        b.color(i % 2 ? Color::hex(0xd23b2e) : Color::hex(0xf4c430))
            .box({(float(i) - 3.5f) * 0.28f, 0.55f, -kLength + 0.06f}, {0.28f, 0.13f, 0.1f});
}

void addTipper(MeshBuilder& b) {
    constexpr float kFront = -2.45f, kBack = -8.5f, kTop = 2.8f;
    b.part(Matt).color(Color::hex(0x77808a));
    addProfile(b, {{kFront - 0.2f, kDeck}, {kFront, kTop}, {kBack, kTop}, {kBack + 0.1f, kDeck}}, kHalfWidth - 0.07f);
    addProfile(b,
               {{kFront, kTop},
                {kFront + 0.1f, 3.1f},
                {-1.3f, 3.18f},
                {-1.3f, 3.26f},
                {kFront - 0.2f, 3.24f},
                {kFront - 0.6f, kTop}},
               kHalfWidth - 0.07f);
    b.color(Color::hex(0x626a74)).mirrored([&] {
        for (const float height : {kDeck + 0.07f, kTop})
            b.box({kHalfWidth - 0.06f, height, -5.55f}, {0.14f, 0.16f, 5.9f});
        // Six ribs, from -3.1 to -8.3; a seventh at -9.34 would lie past the back.
        for (float z = -3.1f; z > kBack; z -= 1.04f)
            b.box({kHalfWidth - 0.06f, 2.03f, z}, {0.11f, 1.4f, 0.16f});
        b.box({0.45f, 2.03f, kBack + 0.02f}, {0.14f, 1.5f, 0.16f});
    });
    b.box({0, kTop, kBack}, {2.44f, 0.16f, 0.14f});
    // The body below is solid, so just the upper half of the heap shows, up to 2.78 + 0.5 = 3.28
    // m.
    b.color(Color::hex(0xc9a871)).ellipsoid({0, kTop - 0.02f, -5.7f}, {1.08f, 0.5f, 2.6f}, 10);
}

void addBox(MeshBuilder& b) {
    constexpr float kFront = -2.3f, kBack = -8.55f, kTop = 3.6f, kSide = kHalfWidth + 0.03f;
    constexpr Vec3 kMiddle{0, (kDeck + kTop) / 2, (kFront + kBack) / 2};
    b.part(Matt).color(kPanel).box(kMiddle, {2 * kSide, kTop - kDeck, kFront - kBack});
    b.color(kSteel).mirrored([&] {
        for (const float height : {kDeck, kTop})
            b.box({kSide / 2, height, kBack}, {kSide, 0.1f, 0.06f})
                .box({kSide, height, kMiddle.z}, {0.05f, 0.1f, kFront - kBack});
        for (const float z : {kFront, kBack})
            b.box({kSide, kMiddle.y, z}, {0.08f, kTop - kDeck, 0.08f});
        for (const float x : {0.01f, 0.3f, 0.8f})
            b.box({x, kMiddle.y, kBack}, {0.03f, kTop - kDeck, 0.05f});
    });
    // The livery, and a fairing on the cab.
    b.part(Paint).color(kWhite);
    // These slabs go right through the box and stand out 1 cm beyond its sides, so one outline
    // gives the slanted stripes on both.
    addProfile(b, {{-2.4f, 1.5f}, {-2.4f, 1.85f}, {-6.0f, 1.85f}, {-7.2f, 3.4f}, {-8.0f, 3.4f}, {-6.5f, 1.5f}},
               kSide + 0.01f);
    addProfile(b, {{-6.75f, 1.5f}, {-8.25f, 3.4f}, {-8.45f, 3.4f}, {-6.95f, 1.5f}}, kSide + 0.01f);
    addProfile(b, {{-0.35f, 3}, {-0.9f, 3.36f}, {-2.1f, kTop}, {-2.1f, 3}}, 1.05f);
}

void addTanker(MeshBuilder& b) {
    constexpr float kAxis = 2.25f;
    const auto alongTank = [&](Part part, Color color, const Outline& profile) {
        // Lays the lathe's axis along z, so an outline's second number is a z of the truck. The
        // scale makes the section an oval, for a radius of 1 reaching from 2.25 - 0.95 = 1.3 m up
        // to 3.2 m.
        const auto laid = b.at({0, kAxis, 0}, euler(90, 0, 0), {1.2f, 1, 0.95f});
        b.part(part).color(color).lathe(profile, 16);
    };
    alongTank(
        Gloss, Color::hex(0xd5d9de),
        {{0, -8.55f}, {0.6f, -8.47f}, {1, -8.2f}, {1, -8.2f}, {1, -2.7f}, {1, -2.7f}, {0.6f, -2.43f}, {0, -2.35f}});
    for (const float z : {-3.6f, -7.6f})
        alongTank(Paint, kWhite, {{1.012f, z}, {1.012f, z + 0.55f}});
    b.part(Matt).color(kChassis).box({0, 1.4f, -5.45f}, {1.6f, 0.35f, 5.2f});
    b.color(kSteel).box({0, 3.22f, -5.45f}, {0.7f, 0.06f, 5});
    for (const float z : {-3.9f, -5.45f, -7.0f})
        b.cylinder({0, 3.2f, z}, {0, 3.38f, z}, 0.27f, 8);
    b.mirrored([&] { b.box({0.22f, 2.15f, -8.58f}, {0.04f, 2.2f, 0.04f}); });
    for (float height = 1.3f; height < 3.2f; height += 0.35f)
        b.box({0, height, -8.58f}, {0.44f, 0.03f, 0.03f});
}

Vec3 hubAt(float axle, float side) {
    return {side * kTrack, kWheelRadius, axle};
}

// The key has to name whatever changes the shape, or a truck would be given another's mesh. Paint
// is left out of it because the colour comes with the material.
MeshPtr shellOf(TruckBody body, bool withWheels) {
    return cached<Mesh>(fmt::format("trucks/{}/{}", int(body), withWheels), [&] {
        MeshBuilder b;
        addCab(b);
        addChassis(b, axlesOf(body));
        (body == TruckBody::Tipper ? addTipper : body == TruckBody::Box ? addBox : addTanker)(b);
        for (const float axle : withWheels ? axlesOf(body) : std::vector<float>())
            b.part(Matt).mirrored([&] {
                const auto hub = b.at(hubAt(axle, 1));
                addWheel(b, 8);
            });
        return b.build();
    });
}

// A side of -1 flips the wheel across x, so that its outer face looks left.
MeshPtr wheelOf(float side) {
    return cached<Mesh>(fmt::format("trucks/wheel/{}", side), [&] {
        MeshBuilder b;
        addWheel(b.scale({side, 1, 1}), 16);
        return b.build();
    });
}

Object& addSignal(Object& root, Vec3 place) {
    // The glow stands 6 cm off the lamp, away from the truck: sign(0.04 + 1) is 1 at the front,
    // sign(-8.62 + 1) is -1 at the rear. The amber lens belongs to the shell and stays visible
    // while the glow is hidden.
    Object& lamp = root.addChild("Signal", place + kForward * sign(place.z + 1) * 0.06f);
    auto& glow = lamp.add<SpriteRenderer>();
    glow.color = kAmber;
    glow.size = {0.7f, 0.6f};
    lamp.hide();
    return lamp;
}

// Needs model.root to be set already. The lenses are kept out of the shell so that their material
// can be swapped alone; both materials are shared by name, so changing one would show on other
// trucks too.
void addBrakeLamps(TruckModel& model) {
    const MeshPtr lenses = cached<Mesh>("trucks/brake", [] {
        MeshBuilder b;
        return b.mirrored([&] { b.box(kBrakeLamp, {0.4f, 0.19f, 0.04f}); }).build();
    });
    const auto look = [](const char* name, const Material& material) {
        return *cached<MaterialPtr>(name, [&] { return makeMaterial(material); });
    };
    model.brakeOff = look("trucks/brakeOff", {.color = Color::hex(0x6a1210)});
    model.brakeOn = look("trucks/brakeOn", {.shading = Shading::Unlit, .color = cars::glowOf(cars::CarPart::Brake)});
    model.brakeLenses = model.root->addChild("BrakeLamps").add<MeshRenderer>(lenses, model.brakeOff);
    model.brakeLenses->castsShadow = false;
}

} // namespace

TruckModel buildTruckModel(Object& parent, TruckBody body, Color paint) {
    TruckModel model;
    Object& root = parent.addChild("Truck");
    model.root = root;
    model.body = {{-kHalfWidth, 0.35f, -kLength}, {kHalfWidth, kHeight, 0}};
    model.wheelRadius = kWheelRadius;

    const MaterialPtr matt = cars::sharedMaterial(Coat::Matt);
    auto& shell = root.add<MeshRenderer>(
        shellOf(body, false), std::vector{cars::paintMaterial(paint), matt, cars::sharedMaterial(Coat::Gloss)});
    shell.detailLevels = {{kWheelsTurnUpTo, shellOf(body, true)}};
    for (const float axle : axlesOf(body))
        for (const float side : {-1.0f, 1.0f}) {
            // Two entries for an axle, left then right: wheels[4] and wheels[5] are on the third
            // axle.
            model.wheels.emplace_back(root.addChild("Wheel", hubAt(axle, side)));
            auto& wheel = model.wheels.back()->add<MeshRenderer>(wheelOf(side), matt);
            // That is 43.6 m, a truck's length past the shell's switch at 35. A rear hub can be
            // over 7 m further off than the nose, and without the extra it could vanish before the
            // far shell brings its own wheels.
            wheel.drawDistance = kWheelsTurnUpTo + kLength;
            wheel.castsShadow = false;
        }
    for (const std::size_t side : {0, 1}) {
        const Vec3 mirror{side ? 1 : -1, 1, 1};
        model.frontSignal[side] = addSignal(root, kFrontSignal * mirror);
        model.rearSignal[side] = addSignal(root, kRearSignal * mirror);
    }
    addBrakeLamps(model);
    root.addChild("ContactShadow", {0, 0.02f, -kLength / 2}).add<ContactShadow>().size = {3, kLength + 0.4f};
    return model;
}

} // namespace rw::content
