/*
 * Drives the car along a track, a path laid out ahead of it, one frame at a time. A manoeuvre
 * gathers the points of its track, measures on them where the stop line lies, hands both to
 * setTrack(), and then loops over signal() and drive() until the rear axle has come far enough.
 * The distances track_, progress_ and line_ share one origin, the start of the current track, so a
 * distance taken on one track means nothing on the next. drive() renews progress_ in every frame,
 * and nose(), the steering and the loops rely on it.
 */
#include "playtest/pilots/road_driver.hpp"

#include "common/layers.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/wheel.hpp"
#include "vehicle/car/crash_watch.hpp"
#include "world/signals/traffic_lights.hpp"
#include "world/signals/walk_signals.hpp"

namespace rw::playtest {

using namespace content;

namespace {

constexpr float kBraking = 2.4f; ///< m/s²
// Speeds without a unit are in those of the car's own speed reading, kSpeedUnitsPerMps to 1 m/s.
// Distances and kBraking are metric.
constexpr float kYardSpeed = 18;
constexpr float kUTurnSpeed = 11;
constexpr float kChangeSpeed = 36;
constexpr float kClearOfJunction = 24; ///< m
constexpr float kSchoolLimit = 30;
constexpr float kChangeLength = 26;   ///< m
constexpr float kSignalDistance = 50; ///< m before a turn
constexpr float kStopShort = 1.2f;    ///< m before a line
constexpr float kRunOut = 40;         ///< m of track beyond where it is left
constexpr float kSample = 2;          ///< m between the points of a track

/// The speed from which `speed` can be reached in `room` metres.
float speedBefore(float speed, float room) {
    const float target = speed / kSpeedUnitsPerMps;
    // This is v² = u² + 2as: to stand still in 30 m it may do the root of 2 * 2.4 * 30 = 144,
    // which is 12 m/s. Once the room is used up or negative, the result is the target speed
    // itself.
    return std::sqrt(target * target + 2 * kBraking * std::max(room, 0.0f)) * kSpeedUnitsPerMps;
}

// Leaves out points within 0.2 m of the last one kept, so that two pieces that meet at the same
// spot do not put a segment of no length, and so of no direction, into the track.
void append(std::vector<Vec3>& points, const Path& path) {
    for (const Vec3& point : path.points())
        if (points.empty() || distance(points.back(), point) > 0.2f)
            points.push_back(point);
}

// Needs two different points at the end, since they give the direction. The extra stretch keeps
// the steering's aim on the track when the car is near the end of the manoeuvre.
void runOut(std::vector<Vec3>& points) {
    points.push_back(points.back() + normalized(points.back() - points[points.size() - 2]) * kRunOut);
}

// The last 3 s of whatever phase is showing count as well, so the car does not set off over a
// crossing that is about to change.
bool hasPedestrians(const WalkSignal& walk) {
    constexpr float kAboutToWalk = 3; // s
    return walk.vPos == phase::Walk || walk.mytimerSign < kAboutToWalk;
}

} // namespace

const TestRoute& RoadDriver::route() {
    const auto* route = driver().scene().findShared<TestRoute>();
    if (!route)
        throw std::runtime_error("this map has no roads");
    return *route;
}

bool RoadDriver::inTestCentre() {
    const Path& way = route().centre.wayOut;
    if (way.points().empty())
        return false;
    const float at = way.nearest(position());
    // The last 30 m of the way out do not count, so a car that is about to join the road is not
    // sent through the gate procedure again.
    return distance(way.at(at).position, position()) < 5 && at < way.length() - 30;
}

// One frame

Play RoadDriver::drive(float speed, float stopAt) {
    // The panel comes first, because answering it lets go of the controls that the rest of the
    // frame sets. progress_ comes next, as everything below is measured from it.
    co_await answerPanel();
    progress_ = track_.nearest(rearAxle());
    lookout_.lookAround(car().object());
    const Lookout::Obstacle obstacle = lookout_.firstOn(track_, progress_ + wheelbase());
    const float gap = roomAhead(obstacle), room = std::min(stopAt - nose(), gap);
    // Assuming only 70% of the leader's speed makes the distance grow with speed: at a steady 10
    // m/s behind a car doing 10, 100 = 49 + 4.8 * gap, which gives about 10.6 m. Within kStopShort
    // the leader counts as standing.
    const float leader = gap > kStopShort ? obstacle.speed * kSpeedUnitsPerMps * 0.7f : 0;
    speed = std::min({speed, speedBefore(0, stopAt - nose() - 0.3f), speedBefore(leader, gap)});
    steerAlongTrack();

    const bool standing = car().currentSpeedB < 0.5f;
    // A standing car needs 2.5 m of room to set off, while a moving one rolls on until 0.5 m is
    // left. Without that difference it would creep forward and change lever at every small
    // movement in a queue.
    if (room > (standing ? 2.5f : 0.5f)) {
        if (cockpit().lever() != Lever::D && standing)
            co_await select(Lever::D);
        holdSpeed(speed);
    } else if (standing && habits_.waitsInNeutral && cockpit().lever() != Lever::N) {
        co_await select(Lever::N);
    } else {
        holdSpeed(0);
    }
    co_await nextFrame();
}

/// Keeps further back than the examiner's sensor reaches, which looks straight ahead whatever the track does.
float RoadDriver::roomAhead(const Lookout::Obstacle& obstacle) {
    constexpr float kMargin = 3.5f; // m
    // The gap comes out as 0 where the obstacle is still the sensor's length and the margin away
    // from the car's position, so drive() stops before the sensor can reach it.
    const float reach = car().parts.crashWatch->sensorLength + kMargin;
    const auto seen = car().physics().raycast(position(), car().object().forward(), reach - 1, layer::kTraffic);
    // With the wheels turned, the ray points off the track and may meet traffic that is not in the
    // way, so in a bend only the distance along the track counts.
    const bool straight = std::abs(car().wheelFL->steerAngle) < 3;
    const float middle = progress_ + dot(position() - rearAxle(), car().object().forward());
    return seen && straight ? 0 : obstacle.along - middle - reach;
}

float RoadDriver::nose() {
    const Bounds body = car().object().get<BoxCollider>()->worldBounds();
    const Vec3 forward = car().object().forward();
    // The distance from the rear axle to the front is taken along the car's heading and added to
    // progress_, so it is exact on a straight and an approximation in a bend. It is only as fresh
    // as progress_.
    return progress_ + dot(body.centre() - rearAxle(), forward) + car().object().get<BoxCollider>()->size().z / 2;
}

void RoadDriver::steerAlongTrack() {
    // The aim moves further ahead with speed, for calmer steering: 7.5 m at 10 m/s, but never
    // nearer than a metre beyond the wheelbase.
    const float aim = progress_ + std::max(wheelbase() + 1, 2.5f + 0.5f * metresPerSecond());
    const Habits::Swerve& swerve = habits_.swerve;
    const float beforeLine = line_ - aim;
    // Both comparisons are strict, so the default swerve from 0 to 0 never applies, nor does any
    // swerve on a track whose line is at infinity.
    steerTowards(track_.at(aim).beside(beforeLine < swerve.from && beforeLine > swerve.to ? swerve.toRight : 0));
}

void RoadDriver::signal(Signal wanted) {
    const Signal lit = cockpit().arrowlight1 ? Signal::Left : cockpit().arrowlight2 ? Signal::Right : Signal::Off;
    const bool change = lit != wanted && (wanted != Signal::Off || habits_.cancelsSignals);
    // Down for one frame, then up for one.
    signalKeyDown_ = change && !signalKeyDown_;
    // The keys toggle: to put a signal out, it presses the key of the side that is lit. If the
    // light has not followed after the key is up again, the next frame presses once more.
    const Signal pressed = !signalKeyDown_ ? Signal::Off : wanted == Signal::Off ? lit : wanted;
    hold(Key::Q, pressed == Signal::Left);
    hold(Key::E, pressed == Signal::Right);
}

// Needed wherever a loop stops calling signal(), which may have left a key held down in its last
// frame.
void RoadDriver::leaveSignalAlone() {
    hold(Key::Q, false);
    hold(Key::E, false);
}

Play RoadDriver::answerPanel() {
    if (!cockpit().panelShown())
        co_return;
    letGo();
    letGoOfWheel();
    // A panel without the OK control is the disqualification, and the last fault recorded is taken
    // as its reason.
    if (!driver().control("gamjumokwin"))
        throw std::runtime_error(format("disqualified with code {}", cockpit().faults.back().code));
    co_await tap("gamjumokwin");
}

// Tracks

void RoadDriver::setTrack(std::vector<Vec3> points, float line) {
    // The extension goes on at the far end, so a line that the caller measured on its own points
    // stays valid. progress_ is set here because the callers' loops test it before their first
    // drive().
    runOut(points);
    track_ = Path(std::move(points));
    line_ = line;
    progress_ = track_.nearest(rearAxle());
}

std::vector<Vec3> RoadDriver::laneLine(const Way& way, int from, int to, Vec2 swing, float end) {
    const RoadProfile& profile = way.road->profile;
    std::vector<Vec3> points;
    const auto add = [&](float at) {
        // A cosine eases the car out of one lane and into the other: a quarter of the way along
        // the swing it has moved 15% across, halfway 50%. Where `from` and `to` are the same lane,
        // the swing has no effect.
        const float share = (1 - std::cos(radians(180) * inverseLerp(swing.x, swing.y, at))) / 2;
        points.push_back(way.spot(at, lerp(profile.offsetOf(from), profile.offsetOf(to), share)).position);
    };
    // Starting no later than 4 m before the end yields several points even if the car is already
    // past it. The loop stops short of the end, which is then added exactly, so that the length of
    // the line is where the caller's stop line goes.
    for (float at = std::min(along(way), end - 2 * kSample); at < end - kSample / 2; at += kSample)
        add(at);
    add(end);
    return points;
}

float RoadDriver::limitOn(const Way& way) {
    constexpr float kEarly = 12; // m
    float limit = float(way.road->profile.speedLimit) + habits_.overLimit;
    // It slows down so as to be at the zone's speed 12 m before it begins. Inside, the room is
    // negative and speedBefore() returns that speed, 30 - 4 = 26 by default, until the rear axle
    // is 3 m past the zone's end.
    for (const Zone& zone : route().roads->zones)
        if (zone.kind == Zone::Kind::School && zone.road == way.road && along(way) < zone.spanOn(way).y + 3)
            limit = std::min(limit,
                             speedBefore(kSchoolLimit + habits_.overLimit, zone.spanOn(way).x - along(way) - kEarly));
    return limit;
}

// Manoeuvres

Play RoadDriver::leaveTestCentre() {
    constexpr float kPulledOut = 24;                           // m along the way out
    constexpr float kSignalFrom = 45, kGate = 27, kRound = 18; // m before its end
    const Path& way = route().centre.wayOut;
    setTrack(way.points());
    const float gate = way.length() - kGate;
    // Taken from track_ and not from `way`, because it reaches 10 m past the way's end, into the
    // stretch that setTrack() has added.
    const Path road = track_.slice(way.length() - 14, way.length() + 10);
    while (habits_.signalsToPullAway && progress_ < 1 && !cockpit().arrowlight1) {
        signal(Signal::Left);
        setFoot(Foot::Brake);
        co_await nextFrame();
    }
    while (progress_ < way.length()) {
        if (progress_ < kPulledOut || progress_ > way.length() - kRound)
            leaveSignalAlone();
        else if (progress_ < way.length() - kSignalFrom)
            signal(habits_.cancelsSignals ? Signal::Off : Signal::Left);
        else
            signal(habits_.signalsTurns ? Signal::Right : Signal::Off);
        // Once the nose is more than a metre past the gate it no longer waits, or it would stop
        // half out on the road for a car that appears late.
        const bool clear = nose() > gate + 1 || lookout_.nobodyHeadsFor(road);
        co_await drive(kYardSpeed, clear ? kInfinity : gate);
    }
}

float RoadDriver::offRoad(Vec3 point) {
    float least = kInfinity;
    for (const Way* way : route().roads->ways())
        for (const Lane& lane : way->lanes)
            least = std::min(least, distance(lane.centre.at(lane.centre.nearest(point)).position, point));
    return least;
}

Play RoadDriver::leaveYard() {
    constexpr float kOnRoad = 6;     // m from a lane's middle
    constexpr float kLinedUp = 6;    // m inside the yard, where the car points into the driveway
    constexpr float kJoined = 10;    // m along the lane, where the car is in it
    constexpr float kCorner = 6;     // m, the radius of the track's bends
    constexpr float kLookRight = 45; // m of the lane, towards the traffic, that must be clear
    const std::vector<Rect>& driveways = route().roads->driveways;
    const Vec2 here = inPlan(position());
    if (driveways.empty() || offRoad(position()) < kOnRoad)
        co_return;
    const Rect& driveway =
        *std::ranges::min_element(driveways, {}, [&](const Rect& each) { return distance(each.centre(), here); });

    // It crosses the pavement along its shorter side, towards whichever end is nearer a lane.
    const Vec2 middle = driveway.centre();
    // Half of the shorter side, as a vector from the middle. It is turned round if need be, so
    // that middle + across is the road end and middle - across the yard end.
    Vec2 across = driveway.height < driveway.width ? Vec2(0, driveway.height / 2) : Vec2(driveway.width / 2, 0);
    if (offRoad(onGround(middle - across)) < offRoad(onGround(middle + across)))
        across = -across;
    const Vec2 out = normalized(across);
    const Vec3 edge = onGround(middle + across);
    // Turned 90 degrees from the way out, this heading picks the lane that a right turn leads
    // into.
    const Lane& lane = route().roads->nearestLane(edge, headingOf(onGround(out)) + 90);
    const float height = lane.centre.at(0).position.y, joined = lane.centre.nearest(edge) + kJoined;
    const Vec3 start = rearAxle() * Vec3(1, 0, 1) + kUp * height;
    const Path way = Path::rounded({start, onGround(middle - across - out * kLinedUp, height), edge + kUp * height,
                                    lane.centre.at(joined).position, lane.centre.at(joined + kJoined).position},
                                   kCorner);
    const float line = way.nearest(edge + kUp * height) - 2, end = way.length();
    // From 45 m before the driveway to 10 m after it, which is where the car joins.
    const Path traffic = lane.centre.slice(joined - kJoined - kLookRight, joined);
    setTrack(way.points(), line);
    while (progress_ < end) {
        signal(progress_ < line + kJoined ? Signal::Right : Signal::Off);
        const bool clear = nose() > line + 1 || lookout_.nobodyHeadsFor(traffic);
        co_await drive(kYardSpeed, clear ? kInfinity : line);
    }
    leaveSignalAlone();
}

Play RoadDriver::reachLane(const Way& way, int number, float by) {
    constexpr float kSettling = 8; // m between two changes, if it has had to stop
    const Spot here = way.spot(along(way));
    const float across = dot(rearAxle() - here.position, here.pose().rotation * kRight);
    const RoadProfile& profile = way.road->profile;
    // Lanes count from 1 at the left. A car 1.4 lane widths to the right of lane 1's middle gets 1
    // + round(1.4) = 2, and one beside the lanes gets the nearest.
    int lane = std::clamp(1 + int(std::round((across - profile.offsetOf(1)) / kLaneWidth)), 1, profile.lanes);
    while (lane != number) {
        const int next = habits_.oneLaneAtATime ? lane + (number > lane ? 1 : -1) : number;
        // The latest start that leaves room for the changes still to come. From lane 1 to 3 by 200
        // m, the first must start by 200 - 26 - 34 = 140 and the second by 174.
        const float lastStart = by - kChangeLength - (kChangeLength + kSettling) * float(std::abs(number - next));
        co_await changeLane(way, lane, next, lastStart);
        lane = next;
    }
}

Play RoadDriver::changeLane(const Way& way, int from, int to, float lastStart) {
    const float line = way.spine.length();
    const Signal side = !habits_.signalsLaneChanges ? Signal::Off : to < from ? Signal::Left : Signal::Right;
    const double since = cockpit().clock().time();
    const auto ready = [&] {
        // A signal that is still on from the last change does not count for this one.
        const float flashed = std::min(4 - (to < from ? cockpit().mytimerArrow1 : cockpit().mytimerArrow2),
                                       float(cockpit().clock().time() - since));
        const PathPoint beside = way.lane(to).centre.at(way.lane(to).centre.nearest(position()));
        const bool announced = side == Signal::Off || flashed > habits_.signalLead;
        return announced && along(way) > kClearOfJunction && lookout_.roomIn(beside, metresPerSecond());
    };
    const float began = along(way);
    setTrack(laneLine(way, from, from, {0, 1}, line), line - began);
    while (!ready()) {
        signal(side);
        // lastStart is meant for the rear axle and drive() stops the nose, hence the difference
        // between the two. If no gap opens, the car waits there and still has the length it needs
        // for the change.
        co_await drive(std::min(limitOn(way), kChangeSpeed), lastStart - began + nose() - progress_);
    }
    // The steering may cancel the signal on the way over. Switching it on again would count as signalling late.
    leaveSignalAlone();
    const float start = along(way);
    setTrack(laneLine(way, from, to, {start + 2, start + 2 + kChangeLength}, line), line - start);
    // The swing runs from 2 to 28 m on this track, so the loop ends with the car about 98% across.
    // The next track starts in the new lane and takes up the rest.
    while (progress_ < kChangeLength)
        co_await drive(std::min(limitOn(way), kChangeSpeed));
}

Play RoadDriver::take(const Turn& turn) {
    const Way& way = *turn.from->way;
    const float end = way.spine.length(), taper = end - kPocketLength - kPocketTaper;
    // Lane 0 is the pocket beside lane 1. It exists only near the junction, so the car first gets
    // into lane 1 and then swings over along the taper, as part of the turn's own track.
    const int lane = std::max(turn.from->number, 1);
    co_await reachLane(way, lane, turn.from->number == 0 ? taper : end - kSolidLength - 6);

    std::vector<Vec3> points = laneLine(way, lane, turn.from->number, {taper, taper + kPocketTaper + 2},
                                        way.spine.nearest(turn.path.points().front()));
    // Measured before the turn is appended, so this is where the approach ends and the turn
    // begins.
    const float line = Path(points).length();
    append(points, turn.path);
    const float joined = turn.to->centre.nearest(points.back());
    append(points, turn.to->centre.slice(joined, joined + kRunOut));
    setTrack(std::move(points), line);
    co_await cross(turn);
}

Play RoadDriver::cross(const Turn& turn) {
    constexpr float kZebraInside = 9, kRunOn = 8; // m before and after the end of the turn
    const Way& way = *turn.from->way;
    const bool uTurn = turn.manoeuvre == Manoeuvre::UTurn;
    const bool round = way.to->junction->kind == Junction::Kind::Roundabout;
    const bool straight = turn.manoeuvre == Manoeuvre::Straight && !round;
    const Signal side = straight || round || !habits_.signalsTurns ? Signal::Off
                        : turn.manoeuvre == Manoeuvre::Right       ? Signal::Right
                                                                   : Signal::Left;
    const float turnSpeed = uTurn ? kUTurnSpeed : straight ? kInfinity : habits_.turnSpeed;
    const Ref<WalkSignal> zebra = uTurn || !habits_.yieldsToPedestrians ? Ref<WalkSignal>() : turn.to->way->from->walk;
    // The car turns about its rear axle, so a U-turn waits with that at the place.
    const float stopLine = line_ + (uTurn ? nose() - progress_ - 2 : -kStopShort);
    const float out = line_ + turn.path.length(), zebraLine = out - kZebraInside;
    const float signalEnds = uTurn ? line_ + turn.path.length() / 2 : out - 4;

    // At 10 m/s it commits from 100 / 4.8 = 20.8 m before the stop line. Below 1 m/s the
    // commitment lapses, so a car that had to stop before the line asks mayEnter() again.
    bool committed = false;
    while (progress_ < out + kRunOn) {
        const float ahead = stopLine - nose(), pace = metresPerSecond();
        signal(ahead < kSignalDistance && progress_ < signalEnds ? side : Signal::Off);
        const bool allowed = committed || ahead < -kStopShort || mayEnter(turn, stopLine);
        // Once it could no longer stop in comfort, it keeps to its decision.
        committed = allowed && pace > 1 && ahead < pace * pace / (2 * kBraking);
        const bool yields = zebra && nose() < zebraLine + 1.5f && hasPedestrians(*zebra) && (committed || !straight);
        const float limit = progress_ < line_ ? limitOn(way) : std::min(limitOn(way), limitOn(*turn.to->way));
        const float stopAt = !allowed ? stopLine : yields ? zebraLine : kInfinity;
        co_await drive(std::min(limit, speedBefore(turnSpeed, ahead - 4)), stopAt);
    }
}

bool RoadDriver::mayEnter(const Turn& turn, float line) {
    constexpr float kRoomBeyond = 24, kCrawl = 3; // m, m/s
    if (turn.from->way->to->light && lightAllows(turn, line) != habits_.obeysLights)
        return false;
    // It must not be left standing on the line when the light changes.
    const Lookout::Obstacle obstacle = lookout_.firstOn(track_, progress_ + wheelbase());
    if (obstacle.along < line + kRoomBeyond && obstacle.speed < kCrawl)
        return false;
    return !(turn.givesWay || turn.manoeuvre == Manoeuvre::UTurn) ||
           lookout_.nobodyHeadsFor(track_.slice(line + 4, line + 35));
}

bool RoadDriver::lightAllows(const Turn& turn, float line) {
    constexpr float kPullingAway = 3; // m/s on average
    constexpr float kSpare = 1.5f;    // s
    const TrafficLight& light = *turn.from->way->to->light;
    const float pace = turn.manoeuvre == Manoeuvre::Straight ? kInfinity : habits_.turnSpeed / kSpeedUnitsPerMps;
    // From the rear axle to 4 m past the line. For 20 m, a standing car needs 20 / 3 + 1.5 = 8.2 s
    // of green left, and one going straight at 10 m/s needs 3.5 s. turnSpeed must come to at least
    // 3 m/s, since std::clamp needs its bounds in order.
    const float toClear = line + 4 - progress_;
    return light.vPos == goPhaseOf(turn) &&
           light.mytimerSign > toClear / std::clamp(metresPerSecond(), kPullingAway, pace) + kSpare;
}

Play RoadDriver::turnInto(const Lane& lane, Path gateway) {
    const Way& way = *lane.way;
    const float leaves = way.spine.nearest(gateway.points().front());
    co_await reachLane(way, lane.number, leaves);
    std::vector<Vec3> points = laneLine(way, lane.number, lane.number, {0, 1}, leaves);
    const float line = Path(points).length();
    append(points, gateway);
    setTrack(std::move(points), line);
    // Ends when the rear axle is a wheelbase short of the gateway's end, which is when the front
    // wheels get there.
    while (progress_ < line + gateway.length() - wheelbase()) {
        signal(line - progress_ < kSignalDistance && progress_ < line + 20 ? Signal::Right : Signal::Off);
        co_await drive(std::min(limitOn(way), speedBefore(kYardSpeed, line - nose())));
    }
}

Play RoadDriver::pullUpAt(Path path, Signal side) {
    std::vector<Vec3> points{rearAxle() * Vec3(1, 0, 1) + kUp * path.points().front().y};
    // Leaving out the path's first 12 m gives the car that distance to come across from where it
    // is.
    append(points, path.slice(12, path.length()));
    const float end = Path(points).length() + habits_.parksBeyondMiddle;
    setTrack(std::move(points));
    // The nose has to stop half a car's length beyond the point where the middle should be.
    const float stopAt = end + car().object().get<BoxCollider>()->size().z / 2;
    while (stopAt - nose() > 1) {
        signal(side);
        co_await drive(kYardSpeed, stopAt);
    }
    signal(side);
    co_await stop();
}

} // namespace rw::playtest
