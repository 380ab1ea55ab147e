/*
 * Turns the function test's plan into invisible triggers with the scripts that react to them.
 * addCourseZones makes the rectangular zones and the thin sensors along lines and kerbs, and
 * addStagePlaces the start and end of each stage. Both place their objects below the grounds'
 * root, so the plan's coordinates serve as local ones. addTyreSensors works on the car instead,
 * and gives it the colliders for the kerbs' layer.
 */
#include "content/function_test/course_zones.hpp"

#include "cockpit/end_zones.hpp"
#include "cockpit/function_test/course_checkers.hpp"
#include "cockpit/function_test/g_stop_linecollider.hpp"
#include "common/layers.hpp"
#include "content/cars/car_model.hpp"
#include "content/ground/markings.hpp"
#include "content/props/signs.hpp"
#include "vehicle/car/car_controle_script_android.hpp"
#include "vehicle/car/rig_identity.hpp"
#include "world/signals/traffic_lights.hpp"

namespace rw::content {
namespace {

constexpr float kZoneHeight = 6;     ///< m; enough for a car on the hill
constexpr float kSensorWidth = 0.1f; ///< m
constexpr float kLaneWidth = 6;      ///< m

// `foot` is on the ground, so the box is raised by half its height and reaches from 0 to 6 m above
// it. The size is x across and y along the spot's heading.
Object& addTrigger(Object& parent, std::string name, const Spot& foot, Vec2 size, Layer layer = layer::Checker) {
    Object& zone = parent.addChild(std::move(name), foot.position, foot.pose().rotation);
    zone.setLayer(layer);
    zone.add<BoxCollider>(Vec3(size.x, kZoneHeight, size.y), kUp * (kZoneHeight / 2)).setTrigger(true);
    return zone;
}

void addChecker(Object& zone, const PlanItem& item, const TestGrounds& grounds, SceneGinung& course) {
    enum class Kind { Codes, Start, SuddenStop, EndBox, Finish, End, Direction };
    // The names must stand in the same order as the enumerators, because a name is matched to a
    // kind by its place in the list.
    switch (item.choice<Kind>("kind", {"codes", "start", "suddenStop", "endBox", "finish", "end", "direction"})) {
    case Kind::Codes: {
        auto& checker = zone.add<GStopLinecollider>(course);
        checker.InColl = item.get("in", 0);
        checker.OutColl = item.get("out", 0);
        // An entry without "light" gets the first one. The lights must have been laid out before,
        // as `at` throws for an index that is not there.
        checker.CrossSign = grounds.lights.at(item.get("light", 0));
        break;
    }
    case Kind::Start: zone.add<StartColGinung>(course); break;
    case Kind::SuddenStop: zone.add<DolBalColl>(course).DolBalChk = item.data()["choice"].as<int>(); break;
    case Kind::EndBox: zone.add<endboxcollider>(); break;
    case Kind::Finish: zone.add<EndCol2>(course); break;
    case Kind::End: zone.add<End_Charo>(); break;
    case Kind::Direction: zone.add<CourseDirection>(course).term = item.data()["term"].as<std::string>(); break;
    }
}

/// One script hears all the triggers below it, because they are parts of its body.
template <class Checker>
Object& addSensor(Object& root, std::string name, SceneGinung& course) {
    Object& sensor = root.addChild(std::move(name));
    sensor.add<Body>(BodySettings{.kinematic = true});
    sensor.add<Checker>(course);
    return sensor;
}

void addSensors(Object& root, const TestGrounds& grounds, SceneGinung& course) {
    Object& lines = addSensor<YellowLineColl>(root, "YellowLines", course);
    Object& bayLines = addSensor<T_YellowLineColl>(root, "BayLines", course);
    Object& kerbs = addSensor<StonTuchiColl>(root, "Kerbs", course);
    const Rect bay = PlanItem::rectOf(grounds.plan["bayLines"]);
    for (const Data& entry : grounds.plan["items"].items()) {
        if (!entry.has("sensor"))
            continue;
        const PlanItem item = grounds.item(entry);
        // "line" comes first and so means false, and "kerb" means true.
        const bool kerb = item.choice<bool>("sensor", {"line", "kerb"});
        const std::vector<Vec3> points = item.path().points();
        // A path of n points gives n - 1 boxes, and one of fewer than two points gives none. From
        // (0, 0, 0) to (4, 0, 3) the box is 5 m long, 0.1 m wide and centred on (2, 0, 1.5).
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            const Vec3 piece = points[i + 1] - points[i], middle = points[i] + piece / 2.0f;
            // The middle alone decides, so a piece that crosses the edge of the bay counts wholly
            // for one side. Kerbs are not split by the bay.
            Object& sensor = kerb ? kerbs : bay.contains(inPlan(middle)) ? bayLines : lines;
            addTrigger(sensor, "Piece", {middle, headingOf(piece)}, {kSensorWidth, length(piece)},
                       kerb ? layer::Kerb : layer::Checker);
        }
    }
}

Object& addStageEnd(Object& root, std::string name, const PlanItem& item) {
    const float span = item.get("span", 0.0f);
    // Without a span the trigger is one lane wide and nothing is drawn. With a span of 10 m it is
    // 10 m wide, and the chequers below measure 6.6 by 1.4 m, so a span has to be more than 3.4 m.
    Object& end = addTrigger(root, std::move(name), item.spot(), {std::max(span, kLaneWidth), 1});
    end.add<End_Charo>();
    if (span > 0) {
        Scenery gate(end, {});
        paintChequers(gate, {}, {span - 3.4f, 1.4f}, 0.7f);
        addSign(gate, {},
                {.form = SignPlan::Form::Gantry,
                 .lines = {gate.translate("course.stageEnd")},
                 .size = {span, 1.3f},
                 .clearance = 4.8f,
                 .color = hue::Orange});
        gate.finish();
    }
    // The gate's scenery was built on this same object, so it is hidden and shown together with
    // the trigger.
    end.hide();
    return end;
}

} // namespace

void addCourseZones(Object& root, const TestGrounds& grounds, SceneGinung& course) {
    Object& zones = root.addChild("Zones");
    for (const Data& entry : grounds.plan["zones"].items()) {
        const PlanItem item = grounds.item(entry);
        const Rect area = PlanItem::rectOf(entry["rect"]);
        // Copy 0 lies on the rectangle itself and each further one a step on: 3 copies with a step
        // of (0, 5) lie at 0, 5 and 10 m. They share all settings of the entry.
        for (int copy = 0; copy < item.get("copies", 1); ++copy) {
            const Vec2 middle = area.centre() + item.get("step", Vec2()) * float(copy);
            addChecker(addTrigger(zones, "Zone", {onGround(middle)}, area.size()), item, grounds, course);
        }
    }
    addSensors(root, grounds, course);
}

std::array<Stages::Place, Stages::Count> addStagePlaces(Object& root, const TestGrounds& grounds) {
    std::array<Stages::Place, Stages::Count> places;
    for (std::size_t stage = 0; stage < places.size(); ++stage) {
        const Data entry = grounds.plan["stages"].at(stage);
        if (entry.has("start")) {
            places[stage].start = grounds.item(entry["start"]).spot().pose();
            // A start is a pose in world space and needs the root's position added; the end marker
            // is a child of the root and does not. Only the position is added, so this holds for a
            // root that is not turned.
            places[stage].start->position += root.position();
        }
        if (entry.has("end"))
            places[stage].endMarker = addStageEnd(root, format("StageEnd{}", stage), grounds.item(entry["end"]));
    }
    return places;
}

void addTyreSensors(const CarControleScriptAndroid& car) {
    constexpr float kRadius = 0.2f; // m
    // The hubs are looked up by the slot in the rig's identity, so the car must have that identity
    // before this is called.
    for (const Vec3& hub : carDimensions(rigIdentity(car.object()).slot).hubs) {
        Object& tyre = car.object().addChild("Tyre", hub);
        tyre.setTag(tag::Wheel);
        tyre.setLayer(layer::Tyre);
        tyre.add<SphereCollider>(kRadius).setTrigger(true);
    }
}

} // namespace rw::content
