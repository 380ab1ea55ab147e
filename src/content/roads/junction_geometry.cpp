#include "content/roads/junction_geometry.hpp"

namespace rw::content {
namespace {

using Kind = Junction::Kind;

// Generous, since traffic has only 15 degrees of lock.
constexpr float kCornerRadius = 14;      // m at the kerb
constexpr float kRoundaboutFlare = 21;   // m; the radius of the curves into and out of the ring
constexpr float kRoundaboutReach = 42;   // m
constexpr float kCrossingSetBack = 4.6f; // m from the stop line to the middle of the zebra
constexpr float kLeastTurn = 30;         // degrees; less is straight on

const RoadProfile& profileOf(const Arm& arm) {
    return arm.out->road->profile;
}

/// The next arm clockwise (+1) or anticlockwise (-1).
const Arm& neighbour(const Arm& arm, int step) {
    const auto& arms = arm.junction->arms;
    return arms[std::size_t(&arm - arms.data() + int(arms.size()) + step) % arms.size()];
}

/// How far along `arm` its kerb begins to curve towards a neighbour that lies `angle` degrees round.
float cornerReach(const Arm& arm, const Arm& other, float angle) {
    if (angle > 180 - kLeastTurn)
        return 0;
    const float between = radians(angle);
    const float meeting = (profileOf(other).halfWidth() + profileOf(arm).halfWidth() * std::cos(between));
    return meeting / std::sin(between) + kCornerRadius / std::tan(between / 2);
}

PathPoint endOf(const Path& path) {
    return path.at(path.length());
}

/// In by one flare, anticlockwise at that radius, and out by another.
Path linkRound(const Path& from, const Path& to, Vec3 centre, float radius) {
    struct Flare {
        float straight; ///< m between it and the mouth
        float angle;
    };
    const auto flareAt = [&](const PathPoint& mouth) {
        const Vec3 out = mouth.position - centre;
        const float across = std::abs(dot(out, mouth.right)) + kRoundaboutFlare;
        const float angle = std::acos(across / (radius + kRoundaboutFlare));
        return Flare{std::abs(dot(out, mouth.forward)) - across * std::tan(angle), degrees(angle)};
    };
    const PathPoint a = endOf(from), b = to.at(0);
    const Flare in = flareAt(a), out = flareAt(b);
    PathPen pen(a.position, a.heading());
    pen.forward(in.straight).turn(in.angle, kRoundaboutFlare);
    pen.turn(-wrap(pen.heading() + out.angle - b.heading(), 360), radius);
    return pen.turn(out.angle, kRoundaboutFlare).forward(out.straight).path();
}

Manoeuvre manoeuvreBetween(const Arm& from, const Arm& to) {
    const float turn = deltaAngle(from.heading + 180, to.heading);
    return std::abs(turn) < kLeastTurn ? Manoeuvre::Straight : turn < 0 ? Manoeuvre::Left : Manoeuvre::Right;
}

bool offers(const Arm& from, Manoeuvre manoeuvre) {
    return std::ranges::any_of(from.junction->arms,
                               [&](const Arm& to) { return &to != &from && manoeuvreBetween(from, to) == manoeuvre; });
}

/// The number of the lane in which the manoeuvre ends, if this lane is one for it.
std::optional<int> laneAfter(const Lane& lane, Manoeuvre manoeuvre, int exitLanes) {
    const Arm& arm = *lane.way->to;
    const int lanes = profileOf(arm).lanes;
    const bool outer = lane.number == lanes;
    const int same = std::clamp(lane.number, 1, exitLanes);
    bool allowed = false;
    if (manoeuvre == Manoeuvre::Right)
        return outer ? std::optional(exitLanes) : std::nullopt;
    if (manoeuvre == Manoeuvre::Left)
        allowed = &lane == &lane.way->lanes.front() || (!outer && !offers(arm, Manoeuvre::Straight));
    else // Of three lanes or more, the outer one is kept for turning right.
        allowed = lane.number > 0 && !(outer && lanes >= 3 && offers(arm, Manoeuvre::Right));
    return allowed ? std::optional(same) : std::nullopt;
}

bool givesWay(const Arm& from, Manoeuvre manoeuvre) {
    switch (from.junction->kind) {
    case Kind::FourWayLights: return false;
    case Kind::ThreeWayLights: return from.number != 1 && manoeuvre == Manoeuvre::Left;
    case Kind::Priority: return from.number == 1 || manoeuvre == Manoeuvre::Left;
    default: return true;
    }
}

} // namespace

float reachOf(const Arm& arm) {
    if (arm.junction->kind == Kind::End)
        return 0;
    if (arm.junction->kind == Kind::Roundabout)
        return kRoundaboutReach;
    const Arm &left = neighbour(arm, 1), &right = neighbour(arm, -1);
    return std::max(cornerReach(arm, left, wrap(left.heading - arm.heading, 360)),
                    cornerReach(arm, right, wrap(arm.heading - right.heading, 360)));
}

Path link(const Path& from, const Path& to) {
    const PathPoint a = endOf(from), b = to.at(0);
    if (angleBetween(a.forward, b.forward) < kLeastTurn)
        return Path::line(a.position, b.position);
    const float ahead = dot(b.position - a.position, b.right) / dot(a.forward, b.right);
    return Path::rounded({a.position, a.position + a.forward * ahead, b.position}, 1000);
}

Path cornerOf(const Arm& arm) {
    const Path &from = arm.in->kerb, &to = neighbour(arm, -1).out->kerb;
    return arm.junction->kind == Kind::Roundabout ? linkRound(from, to, arm.junction->centre, roundabout::kKerb)
                                                  : link(from, to);
}

Path crossingOf(const Arm& arm) {
    // The zebra lies where the corners have begun to widen the road.
    const auto kerbOf = [&](const Path& corner, bool fromStart) {
        return corner.at(fromStart ? kCrossingSetBack : corner.length() - kCrossingSetBack).position;
    };
    const PathPoint mouth = endOf(arm.in->spine);
    const Vec3 middle = mouth.position + mouth.forward * kCrossingSetBack;
    const auto across = [&](Vec3 kerb) { return middle + mouth.right * dot(kerb - middle, mouth.right); };
    return Path::line(across(kerbOf(arm.corner, true)), across(kerbOf(neighbour(arm, 1).corner, false)));
}

std::vector<Turn> turnsFrom(const Lane& lane) {
    const Arm& from = *lane.way->to;
    std::vector<Turn> turns;
    for (const Arm& to : from.junction->arms) {
        const Manoeuvre manoeuvre = manoeuvreBetween(from, to);
        const auto number = laneAfter(lane, manoeuvre, profileOf(to).lanes);
        if (&to == &from || !number)
            continue;
        const Lane& exit = to.out->lane(*number);
        const float ring = &lane == &lane.way->lanes.back() ? roundabout::kOuterLane : roundabout::kInnerLane;
        turns.push_back({&lane, &exit, manoeuvre,
                         from.junction->kind == Kind::Roundabout
                             ? linkRound(lane.centre, exit.centre, from.junction->centre, ring)
                             : link(lane.centre, exit.centre),
                         givesWay(from, manoeuvre)});
    }
    return turns;
}

} // namespace rw::content
