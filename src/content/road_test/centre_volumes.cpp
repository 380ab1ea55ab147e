#include "cockpit/end_zones.hpp"
#include "cockpit/road_test/end_box.hpp"
#include "cockpit/road_test/lane_checkers.hpp"
#include "cockpit/road_test/line_checkers.hpp"
#include "cockpit/road_test/obstacles.hpp"
#include "cockpit/road_test/start_col.hpp"
#include "cockpit/road_test/stop_lines.hpp"
#include "cockpit/road_test/stop_zones.hpp"
#include "content/road_test/volumes.hpp"

namespace rw::content {
namespace {

constexpr float kYardWidth = 20; // m

/// A glowing floor under a pin.
Object& addEndBoxMarker(Object& parent, Vec2 size) {
    constexpr Color kGlow = Color::hex(0x3ee07f);
    constexpr float kLift = 0.03f, kRim = 0.12f;
    const Path rim = Path::around({-size.x / 2 + 0.3f, -size.y / 2 + 0.3f, size.x - 0.6f, size.y - 0.6f}, 0.4f, kLift);
    MeshBuilder mesh;
    mesh.color(kGlow.withAlpha(0.35f)).floor(rim.outline(), kLift);
    mesh.color(kGlow).ribbon(rim.offset(0, kLift), -kRim, kRim);
    const Vec3 tip{0, 2.6f, size.y / 2};
    mesh.cone(tip, tip + kUp * 1.1f, 0, 0.55f, 16).cylinder(tip + kUp * 1.1f, tip + kUp * 1.9f, 0.22f);

    Object& marker = parent.addChild("EndJucha");
    const auto material = makeMaterial({.name = "EndBox", .shading = Shading::Unlit, .blend = Blend::Alpha});
    marker.add<MeshRenderer>(mesh.share(), material).castsShadow = false;
    marker.add<EndJuhangSign>();
    marker.hide();
    return marker;
}

void addEndBox(const Volumes& volumes, const TestCentre& centre, int lane) {
    const Path& path = centre.endLanes[std::size_t(lane - EndBox::kManualLane)];
    const Spot middle = lineAcross(path, path.length(), 0).middle;
    const float half = centre.endBoxSize.y / 2;
    // Short, so that a car that touches it is well inside the box.
    Object& box = volumes.addVolume("EndBox", {middle.moved(kForward * 1.5f), {0.6f, 2 * half - 3}});
    volumes.add<CharoChange>(box).CharoColl = lane;
    box.add<endboxcollider>();
    volumes.add<ParkingCol>("EndLine", {middle.moved(kForward * (half + 0.2f)), {0.6f, 0.2f}});
}

} // namespace

void addStartZones(const Volumes& volumes, const TestCentre& centre) {
    const Path& way = centre.wayOut;
    // Under the back of the car, so that it is left before the steering can have cancelled the signal.
    volumes.add<StartCol>("Start", {centre.start.moved(-kForward), {3, 0.4f}});
    // The reminder to switch the signal off comes once the way out is straight. Where it bends, the wheel coming back
    // may switch the signal off just after the reminder, and a player who obeys at once switches it on again.
    constexpr float kStraight = 30; // m along
    for (const float along : {kStraight, 58.0f, way.length() - 30})
        volumes.add<StartCol>("Start", lineAcross(way, along, kYardWidth));
    volumes.add<StartCol>("Start", lineAcross(way, way.length(), kYardWidth));

    Patch exit = lineAcross(way, way.length() - 42, kYardWidth);
    exit.size.y = 14;
    volumes.add<GamjumLinecollider1>("GiveWay", exit);
}

Object& addFinish(const Volumes& volumes, const TestCentre& centre) {
    // The boxes have lanes' numbers, so the lane that the car came by must be forgotten, and choosing a box must not
    // count as a change of lane.
    const Path &wayIn = centre.wayIn, &lane = centre.endLanes.back();
    Object& gateway = volumes.addVolume("Gateway", lineAcross(wayIn, wayIn.length() - 4, kYardWidth));
    volumes.add<UnderTunnelFreezone>(gateway);
    volumes.add<StopLinecolliderCrossOut>("ForgetLane", lineAcross(lane, lane.length() / 2, kYardWidth));

    Object& marker = addEndBoxMarker(volumes.parent, centre.endBoxSize);
    auto& finish = volumes.add<GamjumLinecolliderEnd>(
        "Finish", {lineAcross(wayIn, wayIn.length() - 2, 0).middle, {kYardWidth, 8}});
    finish.CollName = LineCode::Finish;
    finish.EndJucha = marker;

    for (const int number : {EndBox::kManualLane, EndBox::kAutomaticLane})
        addEndBox(volumes, centre, number);
    // It belongs to the marker, which shows only at the finish: driving here from the start must not pass the test.
    const Patch beyond{{kForward * centre.endBoxSize.y}, {kYardWidth, 0.4f}};
    Volumes{marker, volumes.referee}.addVolume("EndOfYard", beyond).add<End_Charo>();
    return marker;
}

} // namespace rw::content
