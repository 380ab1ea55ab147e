/*
 * Lays out the road test in a town's scene, then finishes the job when a rig is built. addRoadTest
 * plans the route, makes the referee, the checkers, the guidance and the stopped trucks, and keeps
 * in a Wiring whatever still lacks a car or a screen. The callback it leaves in the rig's settings
 * hands that Wiring to wireRig, which joins the two sides. So the scene's part has to come first.
 */
#include "content/road_test/road_test.hpp"

#include <set>

#include "cockpit/referee.hpp"
#include "cockpit/road_test/coach.hpp"
#include "cockpit/road_test/end_box.hpp"
#include "content/cars/car_model.hpp"
#include "content/road_test/volumes.hpp"
#include "content/screens/road_test_screen.hpp"
#include "vehicle/car/crash_watch.hpp"
#include "world/traffic/presence.hpp"

namespace rw::content {
namespace {

/// What the scene has built for the rig to be wired to.
struct Wiring {
    Ref<SceneJuhang> referee;
    Ref<RouteProgress> progress;
    std::shared_ptr<GuidanceBanner> banner;
    Ref<Object> endBoxMarker;
    std::vector<Ref<StopTruckOnOff>> trucks;
};

/// Only what the route passes is judged, since leaving it ends the test.
void addRoadCheckers(const Volumes& volumes, const TestRoute& route) {
    // Holds the addresses of roads and junctions alike, so one that the route passes twice still
    // gets a single set of checkers.
    std::set<const void*> done;
    for (const TestLeg& leg : route.legs) {
        const Road& road = *leg.way->road;
        if (done.insert(&road).second)
            for (const Way& way : road.ways)
                addWayCheckers(volumes.group(road.name), way, route.centre);
        // The last leg has no turn and leaves the road before its junction, so it asks for no
        // checkers there.
        const Junction& junction = *leg.way->to->junction;
        if (leg.turn && done.insert(&junction).second)
            addJunctionCheckers(volumes.group(junction.name), junction);
    }
}

void wireReferee(const Rig& rig, const Wiring& wiring) {
    GearSwich& cockpit = *rig.cockpit;
    SceneJuhang& referee = *wiring.referee;
    referee.imt3 = cockpit;
    referee.MainCar = rig.car->object();
    referee.panel = cockpit.parts.referee->panel;
    referee.panel.ButtonCh1->onClick.subscribe(referee, &SceneJuhang::gamjumokwin);
    // Captures the reference itself, so the score is read when it is asked for and not now.
    cockpit.parts.referee->roadTestScore = [referee = wiring.referee] { return referee->score; };
    rig.root->add<EndBox>(cockpit).referee = referee;
}

/// The sensor looks from the middle of the car. At its full length, moving off in an ordinary queue would be a fault.
void fitForwardSensor(const Rig& rig, CarSlot slot) {
    // A body that reaches 2.3 m ahead of the car's middle gives a sensor of 4.3 m. A motorbike
    // keeps the length it came with.
    constexpr float kLeastGap = 2; // m
    if (!isMotorbike(slot))
        rig.car->parts.crashWatch->sensorLength = carDimensions(slot).body.max.z + kLeastGap;
}

void wireScreen(const Rig& rig, const Wiring& wiring, CarSlot slot) {
    const RoadTestScreen screen = addRoadTestScreen(rig.screen, isManual(slot));
    *wiring.banner = screen.banner;
    wiring.referee->navi2 = screen.lanePicture->object().parent();
    wiring.referee->Navi2RawImg = screen.lanePicture;
    auto& coach = rig.root->add<Coach>();
    coach.imt4 = wiring.referee;
    coach.route = wiring.progress;
    coach.briefing = screen.briefing;
    coach.tip = screen.tip;
}

void wireRig(const Rig& rig, const Wiring& wiring) {
    const CarSlot slot = rigIdentity(*rig.root).slot;
    wireReferee(rig, wiring);
    wireScreen(rig, wiring, slot);
    fitForwardSensor(rig, slot);
    // The route is the one that addRoadTest stored in the scene. The line's width of 0 does not
    // matter, since the marker takes just its middle and heading.
    const Path& endLane = rig.root->scene().shared<TestRoute>().endLaneFor(slot);
    wiring.endBoxMarker->setPose(lineAcross(endLane, endLane.length(), 0).middle.pose());
    for (const Ref<StopTruckOnOff>& truck : wiring.trucks)
        truck->MainCar = rig.car->object();
}

} // namespace

void addRoadTest(Scene& scene, const City& city, RigSettings& rig) {
    const Data plan = Data::load("maps/road_test.json");
    const TestRoute& route = scene.shared<TestRoute>() = planTestRoute(city, plan["route"]);

    Wiring wiring;
    wiring.referee = scene.addObject("SceneJuhang").add<SceneJuhang>();
    // Empty until wireScreen writes the screen's banner into it. The guidance shares this object,
    // so it has to be filled in place and not replaced.
    wiring.banner = std::make_shared<GuidanceBanner>();
    const Volumes volumes{city.fixed->addChild("Checkers"), *wiring.referee};
    addRoadCheckers(volumes, route);
    addSoundZones(volumes.group("Zones"), *city.roads, plan["limits"]);
    addStartZones(volumes.group("Start"), route.centre);
    wiring.progress = addGuidance(volumes.group("Route"), route, wiring.banner);
    // The finish is live on the last leg alone, so there is no short cut to it.
    const Volumes lastLeg{*wiring.progress->legs.back().guidance, *wiring.referee};
    wiring.endBoxMarker = addFinish(lastLeg.group("Finish"), route.centre);
    for (const Stop& layBy : city.roads->layBys) {
        const Volumes own = volumes.group("StoppedTruck");
        own.parent.setPosition(layBy.spot.position);
        // Sits on the group, above both the truck and its checkers, and is given the truck alone.
        // It has no car until wireRig sets one.
        auto& presence = own.parent.add<StopTruckOnOff>();
        presence.AICarBody = addStoppedTruck(own, layBy.spot);
        wiring.trucks.push_back(presence);
    }

    // An extension set earlier is moved into the new one and runs first, so extensions add up. The
    // Wiring is copied in because the local one is gone by the time a rig is built.
    rig.extend = [before = std::move(rig.extend), wiring](const Rig& built) {
        if (before)
            before(built);
        wireRig(built, wiring);
    };
}

} // namespace rw::content
