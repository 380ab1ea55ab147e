// One set of lights, with its cars, that serves whichever end of the avenue the player makes for.
#include "common/layers.hpp"
#include "common/tags.hpp"
#include "content/cars/finish.hpp"
#include "content/geometry/mesh_builder.hpp"
#include "content/scenes/practice/test_car.hpp"
#include "content/traffic/traffic.hpp"
#include "content/traffic/traffic_zones.hpp"
#include "world/signals/traffic_lights.hpp"
#include "world/traffic/junction_sets.hpp"
#include "world/traffic/stop_walls.hpp"

namespace rw::content::exhibit {
namespace {

// The ring road is the same after half a turn about its middle. Both sets are built for its north end, about that.
constexpr Vec3 kMiddle{0, 0, 90};
// Runs from -97 to 97 in x and from -133 to 133 in z, so its centre is the origin. The half turn
// relies on that.
constexpr Rect kRing{-97, -133, 194, 266};
constexpr float kRingCorner = 42; // m
constexpr float kGateOffset = 15; // m from the middle
// On the ring's north edge, in the straight between the corners, which spans x from -55 to 55.
// Placed about kMiddle it comes to z 223, and after the half turn to x 12, z -43.
const Spot kStopLine{{-12, 0, 133}, 90};

// The glow material is shared and the colour is in the mesh, so each lamp has a mesh of its own.
Object& addLamp(Object& post, Color color, float height) {
    Object& lamp = post.addChild("Lamp", {0, height, 0});
    const MaterialPtr glow = cars::sharedMaterial(cars::Coat::Glow);
    lamp.add<MeshRenderer>(MeshBuilder().color(color).sphere({}, 0.3f).share(), glow).castsShadow = false;
    return lamp;
}

/// Its lamps bulge out on every side, to be seen from the avenue too.
Object& addPortableLight(Object& parent) {
    // Light, poller and stop wall hang from one object, so that moving the set keeps the lamp and
    // the line it guards together.
    Object& set = parent.addChild("JunctionSet");
    Object& post = set.addChild("Light", kStopLine.toWorld({4.5f, 0, 1}));
    MeshBuilder mesh;
    mesh.color(Color::hex(0xf8701c))
        .bevelledBox({0, 0.25f, 0}, {1.1f, 0.5f, 1.1f}, 0.08f)
        .cylinder({}, {0, 2.4f, 0}, 0.07f);
    // The housing is 0.44 wide, so a lamp of radius 0.3 stands out 0.08 on each side. It reaches
    // from 2.25 to 4.35 in height, which takes in the lamps at 2.65, 3.3 and 3.95.
    mesh.color(Color::hex(0x15181c)).bevelledBox({0, 3.3f, 0}, {0.44f, 2.1f, 0.44f}, 0.06f);
    post.add<MeshRenderer>(mesh.share(), cars::sharedMaterial(cars::Coat::Matt));
    auto& light = post.add<SignLightAni_3Way_L2>();
    light.HidenSignLeft_R = addLamp(post, Color::hex(0xff3324), 3.95f);
    light.HidenSignLeft_Y = addLamp(post, Color::hex(0xffc414), 3.3f);
    light.HidenSignLeft_G = addLamp(post, Color::hex(0x2bff9a), 2.65f);

    auto& poller = set.add<AiCarStopColl>();
    poller.CollName = LaneCode::Right;
    poller.CollinderN = addStopWall(set, kStopLine);
    // The same object as the green lamp above, so the wall and the light cannot disagree.
    poller.WalkSignDown = light.HidenSignLeft_G;
    return set;
}

Object& addPack(Object& parent, Object& player) {
    const VehicleSettings vehicles[] = {
        {CarSlot::Lumo, Color::hex(0xb3202a)},     {TruckBody::Tipper, Color::hex(0xe8872a)},
        {CarSlot::Pip, Color::hex(0xe6c335)},      {CarSlot::Metroliner, Color::hex(0x2469c8)},
        {CarSlot::Ridgeway, Color::hex(0xf0f1ee)}, {TruckBody::Tanker, Color::hex(0x23915a)},
    };
    Object& pack = parent.addChild("CarPack");
    const Path ring = Path::around(kRing, kRingCorner);
    const Object& waypoints = addWaypoints(pack, ring);
    // The vehicles start 60 m apart, counted back from the stop line: the first is 60 m short of
    // it and the sixth 360 m, well within one lap.
    for (float along = ring.nearest(kStopLine.position); const VehicleSettings& settings : vehicles) {
        const PathPoint start = ring.at(along -= 60);
        sendRound(*buildTrafficVehicle(pack, {start.position, lookRotation(start.forward)}, settings).driver, waypoints,
                  player);
    }
    return pack;
}

} // namespace

void movingJunction(const Stage& stage) {
    const TestCar car = addTestCar(stage, CarSlot::Meridian, stage.grounds.start);
    addSkidmarks(car);
    addChaseCamera(stage, car);
    car.object.setTag(tag::FreeJuhang);

    // The pack gets the player's car, so that car has to be built first.
    Object &set = addPortableLight(stage.root), &pack = addPack(stage.root, car.object);
    for (const float yaw : {0.0f, 180.0f}) {
        Object& anchor = stage.root.addChild("Anchor", kMiddle, euler(0, yaw, 0));
        Object& gate = anchor.addChild("Gate", kForward * kGateOffset);
        gate.setLayer(layer::Checker);
        gate.add<BoxCollider>(Vec3(14, 6, 1)).setTrigger(true);
        auto& mover = gate.add<CrossOnOff>();
        mover.CarPack_X_From = pack;
        mover.CrossMain_3_2Way = set;
        mover.CarPack_X_To = mover.CrossOpenOn = anchor;
        // Runs for both anchors, so the second one counts: the set and the pack begin at the end
        // with yaw 180, until a gate moves them.
        for (Object* moved : {&set, &pack})
            moved->setPose(anchor.pose());
    }
}

} // namespace rw::content::exhibit
