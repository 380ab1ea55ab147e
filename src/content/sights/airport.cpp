/*
 * Sets up an airport's cargo plane, trains, gates and other props by adding components to things
 * the place already holds and handing them the objects they act on. The plane is the involved
 * part: a traveler takes it round the circuit, and Tovarin::Airplane looks after its hold and
 * door. A press of the door button and a change in the plane's movement both end in recolouring
 * the loading arrows.
 */
#include "content/sights/trains.hpp"
#include "content/ui/widgets.hpp"
#include "world/carriers/carriers.hpp"
#include "world/props/moving_surfaces.hpp"
#include "world/props/props.hpp"
#include "world/regions/event_spots.hpp"

namespace rw::content {
namespace {

void wireCargoPlane(const Place& place) {
    auto& flight = place.addTraveler("CargoPlane", place.route("circuit"), 240);
    flight.MoveSpeed = 22;
    flight.LookAtSpeed = 0.6f;
    flight.Autostarttime = 90;
    flight.anim = place.animator("CargoPlane");
    flight.Waypoints->object().add<PathScript>();

    auto& plane = place.add<Tovarin::Airplane>("Hold");
    plane.Plane = plane.ParentObject = place["CargoPlane"];
    plane.anotherColl = place["LoadingArrows"];
    plane.ChildObject = plane.ChildObject3 = place.player.rig;
    plane.ChildObject4 = place.player.motorbike;
    plane.MainCar = place.player.vehicle;
    plane.planesc = flight;
    plane.anim = flight.anim;
    plane.Audio1 = place.addSound("Hold", Sound::JetEngine, 0.45f);
    plane.Audio1->volume = 0.4f;
    plane.DoorChk = true;
    plane.Dooron = ui::Sprite::icon("trunk");
    plane.Dooroff = ui::Sprite::icon("lock");
    flight.onMovingChanged.subscribe(plane, &Tovarin::Airplane::setFlying);

    ui::Button& button =
        addButton(addCanvas(place.root, "PlaneCanvas"), "Door", Placement::at(ui::kLeftEdge, {20, 50}, {190, 56}),
                  {.term = "sights.ramp", .icon = "trunk", .tone = Tone::Glass});
    button.onClick.subscribe(plane, &Tovarin::Airplane::Door);
    button.object().add<CommonOnScreenControl>();
    plane.PlaneDoorbutton = button.object();
    plane.Doorobject = iconOf(button);

    auto& arrows = place.add<WayAni2>("LoadingArrows");
    arrows.chkW = 0;
    // Holds references to components of the scene, not to locals, so the copies kept by the two
    // events stay usable after this function returns.
    const auto showRamp = [&plane, &arrows] {
        constexpr int kYellow = 0, kRed = 8;
        arrows.UpdateMaskInfoNew(plane.DoorChk ? kYellow : kRed);
    };
    // Subscribed after Door, since it picks the colour from DoorChk and has to read it once the
    // press has been dealt with.
    button.onClick.subscribe(plane, showRamp);
    flight.onMovingChanged.subscribe(plane, [showRamp](bool) { showRamp(); });
}

} // namespace

void wireAirport(const Place& place) {
    wireCargoPlane(place);
    addTrains<TrainMove_Airport>(place).Velocity = 12;
    place.root.add<TrainOnInvoke>().TrainSet = place["TrainSet"];
    // Each sensor is a thing apart from what it moves, so it is handed the other's animator.
    place.add<GateCollider>("MainGateSensor").anim = place.animator("MainGate");
    place.add<GateCollider1>("RunwayGateSensor").anim = place.animator("RunwayGate");
    place.add<StairCarCollider>("StairCarSensor").anim = place.animator("StairCar");
    place.add<WayAni>("LeadInLights");
    place.add<CCTV>("Tower").Sign1 = place["Tower/Lamp"];
}

} // namespace rw::content
