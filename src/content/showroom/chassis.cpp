/*
 * Generates a simplified mesh of a car's inner parts, stands it on the turntable and sets out
 * anchor points for labels. Layout reduces the car's dimensions to a few shared measures, and the
 * add functions each draw one group of parts from these into the same MeshBuilder. The builder's
 * colour carries over from one call to the next, so each function sets its own before it draws.
 * The mesh is cached by slot, so it must depend on nothing else that can vary.
 */
#include "content/showroom/chassis.hpp"

#include "content/geometry/mesh_builder.hpp"
#include "content/showroom/studio.hpp"
#include "engine/core/assets.hpp"
#include "engine/core/log.hpp"
#include "shell/effects/labels.hpp"

namespace rw::content {
namespace {

constexpr Color kFrame = Color::hex(0x5b6573), kAlloy = Color::hex(0xc3c9d1), kRubber = Color::hex(0x1c1e22);
constexpr Color kEngineRed = Color::hex(0xc9262b), kSpring = Color::hex(0xf4b81c), kCell = Color::hex(0x2f8fe0);

/// The few measures that everything is placed by, in the car's own space.
struct Layout {
    // Hubs 0 and 2 stand for the front and rear axles, and z grows towards the front. The height
    // comes from the front hub alone, so both axles are drawn level.
    explicit Layout(CarSlot slot) : electric(isElectric(slot)) {
        const CarDimensions& car = carDimensions(slot);
        front = car.hubs[0].z;
        rear = car.hubs[2].z;
        y = car.hubs[0].y;
        // The inner face of a wheel: a hub at x = 0.8 with a wheel 0.2 wide gives 0.7, and a rail
        // at 0.42.
        hub = std::abs(car.hubs[0].x) - car.wheelWidth / 2;
        rail = hub * 0.6f;
        wheelRadius = car.wheelRadius;
        using enum CarSlot;
        // Moves the engine to just ahead of the rear axle and the tank to the front. The gearbox,
        // 0.65 behind the engine, then falls exactly on the rear axle. An electric car draws
        // neither engine nor tank, but its seat still depends on this choice.
        const bool midEngined = isOneOf(
            slot, {Monarch, Talon, Halberd, Vesper, Scarlet, Aria, Fenrir, Razor, RazorOpen, Zephyr, Ion, Apogee});
        engine = {0, y + 0.14f, midEngined ? rear + 0.65f : front - 0.1f};
        gearbox = {0, y + 0.02f, engine.z - 0.65f};
        tank = {0, y + 0.04f, midEngined ? front - 0.1f : rear - 0.42f};
        radiator = {0, y + 0.14f, front + 0.55f};
        seat = {car.driverHip.x, y - 0.02f, midEngined ? rear + 1.4f : (front + rear) / 2 - 0.25f};
    }

    bool electric;
    float front, rear, y, hub, rail, wheelRadius;
    Vec3 engine, gearbox, tank, radiator, seat;
};

void addFrame(MeshBuilder& b, const Layout& l) {
    b.color(kFrame).mirrored([&] {
        b.beam({l.rail, l.y - 0.08f, l.rear - 0.7f}, {l.rail, l.y - 0.08f, l.front + 0.65f}, {0.08f, 0.1f});
        // Swings out past the wheels' inner faces only between the axles, since at that width it
        // would run into the wheels beside them.
        b.tube({{l.rail, l.y - 0.1f, l.rear + 0.45f},
                {l.hub + 0.05f, l.y - 0.1f, l.rear + 0.65f},
                {l.hub + 0.05f, l.y - 0.1f, l.front - 0.65f},
                {l.rail, l.y - 0.1f, l.front - 0.45f}},
               0.04f);
    });
    for (float z : {l.rear - 0.7f, l.rear + 0.65f, l.seat.z, l.front - 0.65f, l.front + 0.65f})
        b.beam({-l.hub, l.y - 0.09f, z}, {l.hub, l.y - 0.09f, z}, {0.08f, 0.07f});
}

void addSuspension(MeshBuilder& b, const Layout& l, float z) {
    b.color(kAlloy).cylinder({-l.hub, l.y, z}, {l.hub, l.y, z}, 0.028f, 8);
    b.mirrored([&] {
        const Vec3 foot{l.hub - 0.08f, l.y, z}, top{l.hub - 0.2f, l.y + 0.44f, z};
        b.color(kAlloy).cylinder(foot, top, 0.022f, 8).cylinder(top, top + Vec3(0, 0.025f, 0), 0.085f);
        b.tube({{l.rail, l.y - 0.06f, z - 0.22f}, foot - Vec3(0, 0.06f, 0), {l.rail, l.y - 0.06f, z + 0.22f}}, 0.02f);
        b.color(kFrame).beam(top, {l.rail, l.y - 0.05f, z - 0.25f}, Vec2(0.04f));
        // 50 steps at 10 a turn make five turns, 36 degrees apart. The fraction runs from 0.25 to
        // 1, so the spring covers the upper three quarters of the strut. Its circles stay level
        // although the strut leans.
        constexpr int kSteps = 50, kStepsPerTurn = 10;
        std::vector<Vec3> coil;
        for (int i = 0; i <= kSteps; ++i)
            coil.push_back(lerp(foot, top, 0.25f + 0.75f * float(i) / kSteps) +
                           euler(0, 360.0f * float(i) / kStepsPerTurn, 0) * Vec3(0.065f, 0, 0));
        b.color(kSpring).tube(coil, 0.012f, 5);
    });
}

void addEngine(MeshBuilder& b, const Layout& l) {
    b.color(kAlloy).bevelledBox(l.engine, {0.42f, 0.38f, 0.66f}, 0.05f);
    b.mirrored([&] {
        // The builder draws in this tilted frame for as long as `bank` lives, so it needs a name
        // and the coordinates below count from the bank's middle. Mirroring it gives a V of 70
        // degrees.
        auto bank = b.at(l.engine + Vec3(0.17f, 0.17f, 0), euler(0, 0, -35));
        b.color(kAlloy).bevelledBox({}, {0.2f, 0.2f, 0.6f}, 0.02f);
        b.color(kEngineRed).bevelledBox({0, 0.12f, 0}, {0.18f, 0.07f, 0.58f}, 0.025f);
        // The pipes converge as they drop: starts at z = -0.21 and 0.21 end at -0.284 and -0.116,
        // closer together and further back.
        for (float z : {-0.21f, -0.07f, 0.07f, 0.21f})
            b.color(kAlloy).tube({{0.1f, 0, z}, {0.19f, -0.03f, z}, {0.24f, -0.2f, z * 0.4f - 0.2f}}, 0.02f);
    });
    b.color(kRubber).cylinder(l.engine + Vec3(0, 0.3f, 0), l.engine + Vec3(0, 0.37f, 0), 0.14f, 16);
    b.color(kAlloy).cone(l.gearbox + Vec3(0, 0, 0.33f), l.gearbox - Vec3(0, 0, 0.25f), 0.19f, 0.1f);
    // For a mid-engined car this shaft is only 0.02 long and vanishes inside the sphere, because
    // its gearbox already sits at the axle.
    b.cylinder(l.gearbox, {0, l.y, l.rear}, 0.03f, 8).color(kFrame).sphere({0, l.y, l.rear}, 0.13f);
    b.color(kRubber).bevelledBox(l.tank, {2 * l.rail - 0.1f, 0.22f, 0.42f}, 0.06f);
    b.color(kAlloy).mirrored([&] {
        const Vec3 silencer{l.rail + 0.14f, l.y - 0.1f, l.rear - 0.42f};
        b.tube({l.engine + Vec3(0.26f, -0.12f, -0.2f),
                {0.2f, l.y - 0.15f, l.engine.z - 0.5f},
                {0.2f, l.y - 0.15f, l.rear},
                silencer},
               0.028f);
        b.cylinder(silencer, silencer - Vec3(0, 0, 0.3f), 0.075f)
            .cylinder(silencer, silencer - Vec3(0, 0, 0.45f), 0.04f);
    });
}

void addElectricDrive(MeshBuilder& b, const Layout& l) {
    for (float z : {l.front, l.rear}) {
        b.color(kAlloy).cylinder({-0.26f, l.y + 0.04f, z}, {0.26f, l.y + 0.04f, z}, 0.16f, 16);
        b.color(kEngineRed).bevelledBox({0, l.y + 0.24f, z}, {0.36f, 0.1f, 0.28f}, 0.02f);
    }
    // The number of cells follows the wheelbase. Axles 2.6 apart give rows from 0.6 to 2.04 ahead
    // of the rear one, seven in all, with 0.04 between cells 0.2 long.
    for (float z = l.rear + 0.6f; z < l.front - 0.5f; z += 0.24f)
        b.color(kCell).mirrored([&] {
            b.bevelledBox({l.hub / 2, l.y - 0.03f, z}, {l.hub - 0.06f, 0.09f, 0.2f}, 0.015f);
        });
}

void addDriversPlace(MeshBuilder& b, const Layout& l) {
    b.color(kRubber).mirrored([&] {
        b.bevelledBox(l.seat + Vec3(0, 0.08f, 0.1f), {0.44f, 0.12f, 0.48f}, 0.04f);
        auto back = b.at(l.seat + Vec3(0, 0.08f, -0.14f), euler(-18, 0, 0));
        b.bevelledBox({0, 0.26f, 0}, {0.44f, 0.52f, 0.11f}, 0.045f)
            .bevelledBox({0, 0.6f, 0}, {0.22f, 0.15f, 0.09f}, 0.035f);
    });
    // From here on nothing is mirrored: there are two seats, but only the driver's gets a steering
    // wheel.
    const Vec3 boss = l.seat + Vec3(0, 0.48f, 0.5f);
    b.color(kAlloy).cylinder(boss, {boss.x, l.y, l.front - 0.3f}, 0.018f, 8);
    auto wheel = b.at(boss, euler(22, 0, 0));
    std::vector<Vec3> rim;
    // The 17th point falls on the first again, at 360 degrees, which closes the rim.
    for (int i = 0; i <= 16; ++i)
        rim.push_back(euler(0, 0, 22.5f * float(i)) * Vec3(0.16f, 0, 0));
    b.color(kRubber).tube(rim, 0.017f).box({}, {0.31f, 0.05f, 0.025f});
}

Mesh chassisMesh(const Layout& l) {
    MeshBuilder b;
    addFrame(b, l);
    addSuspension(b, l, l.front);
    addSuspension(b, l, l.rear);
    (l.electric ? addElectricDrive : addEngine)(b, l);
    addDriversPlace(b, l);
    b.color(kRubber).box(l.radiator, {2 * l.rail - 0.1f, 0.3f, 0.05f});
    // The limit lies a little above 0.15, so that rounding in the repeated sum cannot drop the
    // last of the seven slats.
    for (float dy = -0.15f; dy < 0.16f; dy += 0.05f)
        b.color(kAlloy).box(l.radiator + Vec3(0, dy, 0), {2 * l.rail, 0.012f, 0.07f});
    return b.build();
}

} // namespace

Chassis addChassis(Object& turntable, CarSlot slot) {
    const Layout l(slot);
    Object& root = turntable.addChild("Chassis");
    standOnTurntable(root, slot);
    Object& parts = root.addChild("Parts");
    parts.add<MeshRenderer>(cached<Mesh>(format("chassis/{}", number(slot)), [&] { return chassisMesh(l); }),
                            makeMaterial({.name = "Chassis", .smoothness = 0.55f, .metallic = 0.3f}));
    // Only the drawn parts are hidden. The root stays active, so its BillBoardEngine can start and
    // the label anchors exist while the mesh is out of sight.
    parts.hide();

    auto& labelled = root.add<BillBoardEngine>().billBoardTfs;
    const auto label = [&](const std::string& part, Vec3 at) {
        labelled.push_back(root.addChild("Billboard_" + part, at));
    };
    // An electric car has a motor on each axle; the label points at the front one.
    label(l.electric ? "Motor" : "Engine", l.electric ? Vec3(0, l.y + 0.3f, l.front) : l.engine + Vec3(0, 0.37f, 0));
    label(l.electric ? "Battery" : "FuelTank", l.electric ? Vec3(l.hub * 0.8f, l.y, l.rear + 0.6f) : l.tank);
    label("Steering", l.seat + Vec3(0, 0.64f, 0.55f));
    label("Suspension", {l.hub - 0.2f, l.y + 0.46f, l.rear});
    label("Frame", {l.hub + 0.05f, l.y - 0.1f, l.front - 0.85f});
    label("Radiator", l.radiator + Vec3(0, -0.1f, 0.05f));
    return {root, parts};
}

} // namespace rw::content
