#include "common/scene_names.hpp"
#include "content/geometry/mesh_builder.hpp"
#include "content/people/action_clips.hpp"
#include "content/rig/driver_wiring.hpp"
#include "content/sounds/sounds.hpp"
#include "content/walking/walker.hpp"
#include "engine/core/assets.hpp"
#include "vehicle/fuel/fuel_tank.hpp"
#include "vehicle/fuel/interaction_car.hpp"
#include "vehicle/fuel/progress_bars.hpp"
#include "world/walking/cgui.hpp"

namespace rw::content {
namespace {

using namespace theme;

constexpr float kStartingLevel = 0.8f;

void addGauge(FuelTank& tank, const Rig& rig, bool electric) {
    Object& face = addPanel(*rig.screen.instruments.fuelMount, "FuelGauge", Placement::fill(), kPanel,
                            electric ? kControlRadius : kPill);
    auto& gauge = face.add<CircularProgressBar>();
    // A race is not to be lost at the roadside.
    const bool racing = tank.scene().name() == scenes::RaceTrack || rigIdentity(*rig.root).online;
    gauge.m_FillAmount = racing ? 1 : kStartingLevel;
    gauge.m_MainColor = kTrack;
    gauge.m_Image = addImage(face, "Empty", Placement::fill(5), {});
    gauge.GasbarUI = addImage(gauge.m_Image->object(), "Level", Placement::fill(), {});
    gauge.CircleGage = ui::Sprite::rounded(kPill, 6);
    gauge.BarGage = ui::Sprite::rounded(4);
    gauge.barPlacement = Placement::at(ui::kBottom, {0, 9}, {48, 14});
    tank.FuelBar = gauge;

    const std::string_view icon = electric ? "bolt" : "fuel";
    const Placement place = Placement::at(ui::kCentre, {electric ? 0 : 1, electric ? 11 : 0}, Vec2(26));
    addIcon(face, "Icon", place, icon);
    tank.FuelLow = addIcon(face, "FuelLow", place, icon, kDanger).object();
    tank.FuelLow->hide();
}

Object& addCallButton(FuelTank& tank, const Rig& rig, std::string name, const ButtonStyle& style,
                      void (FuelTank::*handler)()) {
    ui::Button& button =
        addButton(*rig.screen.hud, std::move(name), Placement::at(ui::kBottom, {0, 156}, {220, 60}), style);
    button.onClick.subscribe(tank, handler);
    button.object().hide();
    return button.object();
}

/// In the figure's space, as it is held out: the nozzle, and its hose down to the ground and away behind.
Mesh nozzleMesh(Color color) {
    MeshBuilder b;
    const Vec3 grip = kRefuellingWrist + Vec3(-0.01f, -0.05f, 0.07f);
    b.color(color).bevelledBox(grip, {0.05f, 0.08f, 0.19f}, 0.015f);
    b.color(Color::hex(0xc4ccd4)).tube({grip, grip + Vec3(0, 0, 0.14f), grip + Vec3(0, -0.08f, 0.3f)}, 0.015f);
    std::vector<Vec3> hose;
    for (const Vec3& point : {Vec3(0, 0, -0.08f),
                              {0.08f, -0.08f, -0.17f},
                              {0.18f, -0.4f, -0.24f},
                              {0.25f, -0.72f, -0.36f},
                              {0.3f, -0.82f, -0.6f},
                              {0.42f, -0.82f, -1},
                              {0.7f, -0.82f, -1.5f}})
        hose.push_back(grip + point);
    b.color(Color::hex(0x1b1d21)).tube(hose, 0.018f);
    return b.build();
}

void addAttendant(FuelTank& tank, const Rig& rig, CarSlot slot) {
    const Walker walker = addWalker(*rig.root, "GasWorker", "attendant");
    Character& attendant = *walker.character;
    attendant.object().hide();
    addAction(*attendant.animator, boarding::kRefuel, refuelClip(), 0.2f, true);
    addAction(*attendant.animator, boarding::kRefuelEnd, refuelEndClip(), 0.1f, false);
    attendant.gui = attendant.object().add<CGUI>();
    attendant.gui->GasWorkerchk = true;
    attendant.gui->character = attendant;
    attendant.gui->imt2 = rig.cockpit;
    tank.GasWorker = attendant;

    // The filler is on the right, by the rear wheel.
    const CarDimensions& size = carDimensions(slot);
    const Vec3 spot{size.body.max.x + 0.6f, size.groundHeight, size.hubs[3].z - 0.3f};
    Object& car = rig.car->object();
    tank.GasPosition1 = car.addChild("GasPosition1", spot + Vec3(0.9f, 0.1f, -2.4f), euler(0, -20, 0));
    Collider& point = addStandingPoint(car, {spot, euler(0, -90, 0)});

    const bool electric = isElectric(slot);
    auto& filler = point.object().add<InteractionCar>();
    filler.GasWorker = true;
    filler.imt2 = rig.cockpit;
    filler.tank = tank;
    filler.interactionStartCollider = point;
    filler.fuelSound = addSound(*rig.sounds, electric ? Sound::Charger : Sound::FuelPump);
    filler.fuelEndSound = addSound(*rig.sounds, Sound::FillEnd);
    filler.nozzle = walker.person.root->addChild("Nozzle");
    filler.nozzle->add<MeshRenderer>(
        cached<Mesh>(electric ? "fuel/plug" : "fuel/nozzle",
                     [&] { return nozzleMesh(Color::hex(electric ? 0x2fb4ff : 0x2aa35a)); }),
        makeMaterial({.name = "Nozzle", .smoothness = 0.3f}));
    filler.nozzle->hide();
    tank.filler = filler;
}

} // namespace

void fitFuelTank(const Rig& rig, CarSlot slot) {
    const bool electric = isElectric(slot);
    const std::string icon = electric ? "bolt" : "fuel";
    auto& tank = rig.add(&CarParts::tank);
    addGauge(tank, rig, electric);
    tank.GasBtn =
        addCallButton(tank, rig, "fillUp", {electric ? "fuel.charge" : "fuel.fill_up", icon, Tone::Primary, Key::Y},
                      &FuelTank::fillUp);
    tank.GasBtnCar =
        addCallButton(tank, rig, "GasStart", {"fuel.call", icon, Tone::Primary, Key::Y}, &FuelTank::GasStart);
    if (storedMode(tank.prefs()) != Mode::FunctionTest)
        addAttendant(tank, rig, slot);
}

} // namespace rw::content
