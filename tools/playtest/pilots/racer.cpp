/*
 * Races a car or a motorbike round a course until the standings say that it is over. play() first
 * gets through the lobby and the wait for a car, then picks the bike loop or the car loop. Both
 * follow their progress along one line through the course's markers and take their speed from a
 * profile of that line. The car loop also keeps a sideways offset, lane_, which chooseLane moves
 * to pass rivals while safeSpeed holds the car back behind them; the bike loop ignores rivals.
 */
#include "playtest/pilots/racer.hpp"

#include "common/layers.hpp"
#include "common/scene_names.hpp"
#include "engine/net/transform_sync.hpp"
#include "engine/physics/body.hpp"
#include "multiplayer/online/online_standings.hpp"
#include "multiplayer/track/grid_start.hpp"
#include "multiplayer/track/standings.hpp"
#include "playtest/game_state.hpp"
#include "vehicle/bike/bike_control.hpp"

namespace rw::playtest {
namespace {

using content::Path;

constexpr float kCarWidth = 2.5f, kCarLength = 6; // m, with a margin
constexpr float kSight = 60;                      // m
constexpr float kLaneChangeRate = 3;              // m/s
constexpr float kStuckSpeed = 0.5f;               // m/s
constexpr float kPatience = 3;                    // s
constexpr float kRemoteDelay = 0.1f;              // s by which another player's car is seen late
constexpr float kStreetCornering = 7.5f;          // m/s²; between walls there is no room to run wide
constexpr float kLobbyPatience = 3600;            // s
constexpr float kHardBraking = 2.5f;              // m/s too fast, from which the brake is held and not pumped

// Markers are numbered from 1 without gaps; the search ends at the first number not found, so
// anything after a gap is ignored.
std::vector<Vec3> placesOf(const Scene& scene, std::string_view prefix) {
    std::vector<Vec3> places;
    while (true) {
        const auto found = scene.findAll(format("{}{}", prefix, places.size() + 1), Search::All);
        if (found.empty())
            return places;
        places.push_back(found.front()->position());
    }
}

} // namespace

Play Racer::play() {
    if (driver().scene().name() == scenes::Lobby)
        co_await leaveLobby();
    // Online, the car comes a little after the scene.
    const auto hasCar = [this] { return bool(driver().scene().findComponent<GridStart>()); };
    if (driver().scene().name() == scenes::OnlineCity) {
        co_await until(hasCar, kLobbyPatience, "the car");
        co_await wait(0.5f);
        // Only ever lowers the cornering limit; a more careful style keeps its own.
        style_.pace.cornering = std::min(style_.pace.cornering, kStreetCornering);
    }
    if (driver().control("Play"))
        co_await tap("Play");
    if (Zorvik2::BikeControl* bike = findBike()) {
        co_await rideLaps(*bike);
        co_return;
    }
    co_await getReady();
    co_await driveLaps();
}

Zorvik2::BikeControl* Racer::findBike() {
    const Ref<GearSwich> cockpit = playersCockpit(driver().scene());
    // A bike counts only while the car is inactive, since a cockpit may hold both.
    if (!cockpit || !cockpit->BikePack || cockpit->CarPack->active())
        return nullptr;
    return cockpit->BikePack->getInTree<Zorvik2::BikeControl>(Search::All).get();
}

// The keys steer fully or not at all, and the bike eases towards either, so they are held in bursts that keep its
// steering near the angle that the line asks for.
Play Racer::rideLaps(Zorvik2::BikeControl& bike) {
    constexpr float kWheelbase = 1.45f; // m
    constexpr float kSteerSlack = 0.06f;
    constexpr float kBikeCornering = 6; // m/s²
    const Ref<Zorvik2::BikeControl> held = bike;
    const Path line = findLine();
    content::Pace pace = style_.pace;
    pace.cornering = std::min(pace.cornering, kBikeCornering);
    const content::SpeedProfile speeds(line, pace);
    const auto position = [&] { return held->object().position(); };

    float along = line.nearest(position());
    while (!finished()) {
        // The searched slice starts kSight behind the last position, so subtracting kSight gives a
        // signed movement: a nearest point at 61.5 m means 1.5 m forwards. Searching close by
        // keeps the bike from jumping to another part of a course that crosses itself.
        const float moved = line.slice(along - kSight, along + kSight).nearest(position()) - kSight;
        along = wrap(along + moved, line.length());
        const float speed = held->body().speed();

        const Vec3 target = line.at(along + 6 + 0.3f * speed).position;
        const Vec3 local = held->object().toLocalDirection(target - position());
        const float bearing = std::atan2(local.x, local.z);
        // The same arc as for a car, written with the bearing: a target 10 m off at 30 degrees
        // needs atan(2 * 1.45 * 0.5 / 10), about 8 degrees.
        const float wheelAngle = degrees(std::atan(2 * kWheelbase * std::sin(bearing) / length(local)));
        const float lock = held->bikeSetting.maxSteerAngle;
        // The steering range shrinks as speed rises above the lock's number. With a lock of 30, a
        // speed of 60 leaves 15 degrees, and 30 or less leaves all 30.
        const float reach = lock / std::clamp(held->speed / lock, 1.0f, lock); // degrees of the front wheel
        const float wanted = std::clamp(wheelAngle / reach, -1.0f, 1.0f);
        // With 0.5 wanted, Right is held below 0.44 and Left above 0.56; between them neither is,
        // so the keys do not chatter.
        hold(Key::Right, held->steer < wanted - kSteerSlack);
        hold(Key::Left, held->steer > wanted + kSteerSlack);

        // The profile is read where the bike will be in 0.15 s, to allow for the time it takes to
        // react.
        const float clear = speeds.at(along + 0.15f * speed);
        hold(Key::A, speed < clear);
        hold(Key::Z, speed > clear + kHardBraking);
        co_await nextFrame();
    }
    // Keys stay down until released, so the bike would otherwise ride on after the finish.
    for (const Key key : {Key::Left, Key::Right, Key::A, Key::Z})
        hold(key, false);
}

Play Racer::leaveLobby() {
    const auto left = [this] { return driver().scene().name() != scenes::Lobby; };
    // The race can begin without this robot's tap, so the wait also ends when the scene changes,
    // and the button is pressed only if the lobby is still there.
    co_await until([&] { return left() || driver().control("OnClickPlayButton"); }, kLobbyPatience, "the start");
    if (!left())
        co_await tap("OnClickPlayButton");
    co_await until(left, kLobbyPatience, "the race");
}

// Online standings take precedence. With neither kind in the scene the race counts as still
// running.
bool Racer::finished() {
    if (const OnlineStandings* online = driver().scene().findShared<OnlineStandings>())
        return online->finished;
    const Standings* standings = driver().scene().findShared<Standings>();
    return standings && standings->finished;
}

Path Racer::findLine() {
    // Waypoints are preferred; checkpoints serve when there are fewer than three of them.
    for (const std::string_view prefix : {kWaypointName, kCheckpointName})
        if (const std::vector<Vec3> places = placesOf(driver().scene(), prefix); places.size() > 2)
            return Path::spline(places, true);
    throw std::runtime_error("there is no course");
}

Play Racer::driveLaps() {
    const Path line = findLine();
    const content::SpeedProfile speeds(line, style_.pace);
    findOthers();

    float along = line.nearest(position()), standing = 0;
    // Starting from the car's present offset avoids a swerve to the middle at the start.
    lane_ = dot(position() - line.at(along).position, line.at(along).right);
    while (!finished()) {
        // Only the stretch just here is searched, since a course may cross itself.
        const float moved = line.slice(along - kSight, along + kSight).nearest(position()) - kSight;
        // Carries the position over the end of a lap: 998 m plus 5 on a 1000 m course gives 3.
        along = wrap(along + moved, line.length());
        // A car that is moved far from its last place would never be found again by the local
        // search, so the whole line is searched.
        if (distance(position(), line.at(along).position) > kSight)
            along = line.nearest(position());

        const float dt = driver().game().clock().deltaTime(), speed = car().rb->speed();
        const float aside = dot(position() - line.at(along).position, line.at(along).right);
        const std::vector<Rival> rivals = rivalsNear(line, along);
        const float clear = speeds.at(along + 0.15f * speed);
        const bool held = car().rb->settings().lockPosition.x;
        // While the car is held in place the list of rivals is gathered afresh each frame, which
        // picks up cars that appear late; once it is let go the last list stays in use.
        if (held)
            findOthers();
        else
            lane_ = moveTowards(lane_, chooseLane(rivals, aside, std::min(clear, speed + 5)), kLaneChangeRate * dt);
        // The aim point moves away with speed, 13 m ahead at 20 m/s, which calms the steering when
        // fast and keeps it tight when slow.
        steerTowards(line.at(along + 7 + 0.3f * speed).beside(lane_));

        const float wanted = std::min(clear, safeSpeed(rivals, aside));
        if (speed > wanted + kHardBraking)
            setFoot(Foot::Brake);
        else
            holdSpeed(wanted * kSpeedUnitsPerMps);

        // The time held in place does not count as being stuck, and any movement above kStuckSpeed
        // starts the count again.
        standing = speed < kStuckSpeed && !held ? standing + dt : 0;
        if (standing > kPatience) {
            co_await backOut();
            standing = 0;
        }
        co_await nextFrame();
    }
}

void Racer::findOthers() {
    others_ = driver().scene().findComponents<Body>();
    std::erase_if(others_, [](const Ref<Body>& body) { return body->object().layer() != layer::Opponent; });
}

std::vector<Racer::Rival> Racer::rivalsNear(const Path& line, float along) {
    // Starts two car lengths back so that rivals beside and just behind are measured too; one 8 m
    // behind is found at 4 m and gets ahead = -8.
    const Path stretch = line.slice(along - 2 * kCarLength, along + kSight);
    std::vector<Rival> rivals;
    for (const Ref<Body>& other : others_) {
        if (!other || !other->running() || distance(other->object().position(), position()) > kSight)
            continue;
        const Ref<net::TransformSync> remote = other->object().get<net::TransformSync>();
        const Vec3 velocity = remote ? remote->velocity() : other->velocity();
        // A remote car is moved on by the delay: at 30 m/s it is taken to be 3 m further along
        // than it appears.
        const Vec3 place = other->object().position() + velocity * (remote ? kRemoteDelay : 0);
        const float at = stretch.nearest(place);
        const content::PathPoint point = stretch.at(at);
        rivals.push_back({at - 2 * kCarLength, dot(place - point.position, point.right),
                          std::max(0.0f, dot(velocity, point.forward))});
    }
    return rivals;
}

float Racer::safeSpeed(std::span<const Rival> rivals, float aside) const {
    constexpr float kCrawl = 2; // m/s; a car must roll to steer round another
    float speed = kInfinity;
    for (const Rival& rival : rivals)
        if (rival.ahead > kCarLength / 2 && std::abs(rival.aside - aside) < kCarWidth) {
            // The highest speed from which braking can still match the rival's, v² = u² + 2ad,
            // with a car length and 2 m kept free. Braking at 8 m/s² behind a rival 28 m ahead
            // doing 15 m/s gives sqrt(225 + 320), about 23 m/s. Closer than 8 m the result drops
            // below the rival's speed.
            const float room = 2 * style_.pace.braking * (rival.ahead - kCarLength - 2);
            speed = std::min(speed, std::sqrt(std::max(rival.speed * rival.speed + room, kCrawl * kCrawl)));
        }
    return speed;
}

float Racer::chooseLane(std::span<const Rival> rivals, float aside, float speed) const {
    const auto cost = [&](float lane) {
        // The cost favours the middle of the line and the present lane, so the car passes only for
        // a reason and returns afterwards.
        float sum = 0.2f * std::abs(lane) + 0.15f * std::abs(lane - lane_);
        for (const Rival& rival : rivals) {
            const float crowding = std::max(0.0f, kCarWidth + 0.4f - std::abs(rival.aside - lane));
            const bool alongside = std::abs(rival.ahead) < kCarLength;
            // The reach grows with the speed difference: at 20 m/s a rival doing 12 matters up to
            // 12 + 2.5 * 8 = 32 m ahead.
            const bool inTheWay = rival.ahead > 0 && rival.ahead < 2 * kCarLength + 2.5f * (speed - rival.speed);
            // The product is negative when the rival lies between the car and the lane: with the
            // car at 0 and a rival at 2, lane 3 gives 2 * -1. Going there would mean driving
            // through it, so the cost is made prohibitive.
            if (alongside && (rival.aside - aside) * (rival.aside - lane) < 0)
                sum += 20;
            else if (alongside || inTheWay)
                sum += crowding * (alongside ? 4 : 1.5f);
        }
        return sum;
    };
    float best = 0;
    // The middle is the starting choice and a lane must be strictly cheaper to replace it, so a
    // tie goes to the middle.
    for (const float share : {-1.0f, -0.5f, 0.5f, 1.0f})
        if (cost(share * style_.passingRoom) < cost(best))
            best = share * style_.passingRoom;
    return best;
}

Play Racer::backOut() {
    // Nothing steers during the wait below, and a finger left on the wheel would hold the angle
    // that got the car stuck.
    letGoOfWheel();
    co_await select(Lever::R);
    setFoot(Foot::Accelerator);
    co_await wait(2.5f);
    // Comes back with the brake held; the driving loop sets the pedals again in the next frame.
    co_await select(Lever::D);
}

} // namespace rw::playtest
