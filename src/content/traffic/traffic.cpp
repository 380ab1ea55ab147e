/*
 * Puts traffic on a road network. TrafficBuilder plans loops through the network, lays waypoints
 * along each, fills the lanes with vehicles and sends them round. A managed vehicle starts hidden
 * and comes with a distance manager, while a roamer gets triggers that hold its body and its
 * driver. Waypoints must exist before vehicles, and zones come after them because they need the
 * bus lanes found on the way. addLoopTraffic serves a single closed path, with waypoints and
 * managers but no plan or zones.
 */
#include "content/traffic/traffic.hpp"

#include "common/layers.hpp"
#include "common/tags.hpp"
#include "content/traffic/traffic_zones.hpp"
#include "world/traffic/junction_sets.hpp"
#include "world/traffic/presence.hpp"
#include "world/traffic/traffic_voices.hpp"

namespace rw::content {
namespace {

constexpr float kZoneRadius = 135;    // m
constexpr float kScriptMargin = 45;   // m by which a roaming truck's driver wakes before it is shown
constexpr float kFirstStart = 14;     // m into a lane
constexpr float kRoamerSpacing = 450; // m
constexpr float kRoomInRing = 0.4f;   // m

// One is electric, for a player to take and hear hum.
constexpr CarSlot kModels[] = {
    CarSlot::Lumo,     CarSlot::Lumo,     CarSlot::Retrowave, CarSlot::Pip,       CarSlot::Pip,
    CarSlot::Voyage,   CarSlot::Voyage,   CarSlot::Consul,    CarSlot::Consul,    CarSlot::Ridgeway,
    CarSlot::Ridgeway, CarSlot::Meridian, CarSlot::Meridian,  CarSlot::Packhorse, CarSlot::Maverick,
};
constexpr TruckBody kTrucks[] = {TruckBody::Tipper, TruckBody::Box, TruckBody::Tanker};
// A paint listed twice is twice as likely: the first takes 2 of 14 places, one car in seven on
// average.
constexpr unsigned kCarPaints[] = {0xf0f1ee, 0xf0f1ee, 0xb9bec5, 0x6a7078, 0x1c1e22, 0xb3202a, 0x1f4f9c,
                                   0x5b9bd0, 0x1f6b52, 0xd9c9a3, 0xe8872a, 0x6e1f33, 0xe6c335, 0x23a0a0};
constexpr unsigned kTruckPaints[] = {0xe8872a, 0x1f5fb4, 0xc42b28, 0x23915a, 0xe6b822};
constexpr unsigned kBusPaints[] = {0x2aa35a, 0x2469c8, 0xd8432f};

// Each lane needs an entry in the plan's turns, and the first turn there must go straight on
// unless the way ends at a roundabout.
bool turnsOnlyAtRoundabouts(const TrafficLoop& loop, const TrafficPlan& plan) {
    return std::ranges::all_of(loop.lanes, [&](const Lane* lane) {
        const auto turns = plan.turns.find(lane);
        return turns != plan.turns.end() && (turns->second.front().manoeuvre == Manoeuvre::Straight ||
                                             lane->way->to->junction->kind == Junction::Kind::Roundabout);
    });
}

/// They would fill a roundabout's lanes with too little to spare.
bool suitsTrucks(const TrafficLoop& loop) {
    return std::ranges::none_of(
        loop.lanes, [](const Lane* lane) { return lane->way->to->junction->kind == Junction::Kind::Roundabout; });
}

bool keepsToOuterLanes(const TrafficLoop& loop) {
    // Compares addresses, so the loop's lanes must be the network's own objects and not copies.
    return std::ranges::all_of(loop.lanes, [](const Lane* lane) { return lane == &lane->way->lanes.back(); });
}

class TrafficBuilder {
public:
    // Keeps references to the network, the player and the settings, so it must not outlive them;
    // addTraffic uses it for one statement only. Its random generator is its own, seeded from the
    // game's.
    TrafficBuilder(Object& root, const RoadNetwork& network, CarDistanceLink& player, const TrafficSettings& settings)
        : root_(root), network_(network), player_(player), settings_(settings), plan_(planTraffic(network)),
          random_(root.scene().game().random().next()), cars_(root.addChild("Cars")),
          managers_(root.addChild("Managers")) {}

    void build() {
        Object& loops = root_.addChild("Loops");
        // One group for each loop, in the same order, so an index into plan_.loops is also an
        // index into waypoints_.
        for (const TrafficLoop& loop : plan_.loops)
            waypoints_.push_back(&addWaypoints(loops, loop.path));
        for (const Way* way : network_.ways())
            for (const Lane& lane : way->lanes)
                populate(lane);
        // Roamers are set out every 450 m along loops that fit them. They go through addVehicle
        // and not addManaged, so they have no manager and are not passed to `extend`. Of truck()
        // only the paint is used.
        for (std::size_t i = 0; i < plan_.loops.size(); ++i)
            if (!settings_.ringRoad && turnsOnlyAtRoundabouts(plan_.loops[i], plan_) &&
                keepsToOuterLanes(plan_.loops[i]))
                for (const PathPoint& point : plan_.loops[i].path.every(kRoamerSpacing))
                    makeRoamer(root_, *addVehicle(i, point, {CarSlot::Packhorse, truck().paint}).driver,
                               *waypoints_[i]);
        // busLanes_ is complete only now that the lanes have been populated.
        addTrafficZones(root_.addChild("Zones"), network_, plan_, busLanes_);
        for (const Junction& junction : network_.junctions)
            if (junction.kind == Junction::Kind::Roundabout)
                addRoomInRing(junction);

        managers_.hide();
        auto& first = root_.add<FirstTraffic>();
        first.player = player_;
        first.managers = managers_;
    }

private:
    void populate(const Lane& lane) {
        std::vector<std::size_t> loops;
        for (std::size_t i = 0; i < plan_.loops.size(); ++i)
            if (std::ranges::count(plan_.loops[i].lanes, &lane) > 0)
                loops.push_back(i);
        // What is left once the first 14 m and the approach to the junction are set aside; a lane
        // too short for both stays empty.
        const float room = lane.centre.length() - kFirstStart - kApproachLength;
        if (loops.empty() || room < 0)
            return;
        // Right turns wait for pedestrians through most of their green, so few get through.
        const auto turns = plan_.turns.find(&lane);
        const bool right = turns != plan_.turns.end() && turns->second.front().manoeuvre == Manoeuvre::Right;
        // The random part rounds the share up or down by chance. A lane of 300 m at a spacing of
        // 80 m comes to 3.75: four vehicles three times in four, else three. With a right turn it
        // is 1.5, so one or two.
        const int count = int(lane.centre.length() / settings_.spacing * (right ? 0.4f : 1) + random_.value());
        // A lane that gets a bus starts with nothing else on it.
        if (addBus(lane, loops))
            return;
        for (int i = 0; i < count; ++i) {
            // Each vehicle has a slot of its own and keeps off the slot's ends. With 90 m of room
            // for three, a slot is 30 m: the first starts between 18.5 m and 39.5 m, the second
            // from 48.5 m, so they are at least 9 m apart.
            const float along = kFirstStart + room * (float(i) + random_.range(0.15f, 0.85f)) / float(count);
            const std::size_t loop = random_.pick(loops);
            const bool heavy = lane.number > 1 && !right && suitsTrucks(plan_.loops[loop]) && random_.chance(0.3f);
            addManaged(loop, lane.centre.at(along), heavy ? truck() : car());
        }
    }

    /// One for each stop, on its way there.
    bool addBus(const Lane& lane, const std::vector<std::size_t>& loops) {
        if (&lane != &lane.way->lanes.back() || std::ranges::count(network_.busStops, lane.way, &Stop::way) == 0)
            return false;
        // Takes the first loop through this lane that stays on outer lanes all the way round;
        // without one, the lane gets ordinary traffic.
        const auto route =
            std::ranges::find_if(loops, [&](std::size_t i) { return keepsToOuterLanes(plan_.loops[i]); });
        if (route == loops.end())
            return false;
        // The whole route is marked, not just this lane, for the zones that are added later.
        busLanes_.insert(plan_.loops[*route].lanes.begin(), plan_.loops[*route].lanes.end());
        addManaged(*route, lane.centre.at(kFirstStart),
                   {CarSlot::Metroliner, Color::hex(random_.pick(kBusPaints)), 11.5f});
        return true;
    }

    VehicleSettings car() {
        return {random_.pick(kModels), Color::hex(random_.pick(kCarPaints)), random_.range(11.4f, 12.2f)};
    }
    VehicleSettings truck() { return {random_.pick(kTrucks), Color::hex(random_.pick(kTruckPaints)), 11}; }

    TrafficVehicle addVehicle(std::size_t loop, const PathPoint& start, VehicleSettings settings) {
        settings.lampsLit = settings_.lampsLit;
        const TrafficVehicle vehicle =
            buildTrafficVehicle(cars_, {start.position, lookRotation(start.forward)}, settings);
        sendRound(*vehicle.driver, *waypoints_[loop], player_.object());
        vehicle.driver->RingWay = settings_.ringRoad;
        vehicle.driver->object().hide();
        vehicle.model.root->add<DistanceFade>().MainCar = player_.object();
        return vehicle;
    }

    void addManaged(std::size_t loop, const PathPoint& start, const VehicleSettings& settings) {
        const TrafficVehicle vehicle = addVehicle(loop, start, settings);
        // The manager sits on an object of its own, so it is not hidden along with the car.
        Object& holder = managers_.addChild("Manager");
        holder.setPose(vehicle.driver->object().pose());
        // The cast gives both branches one type, so that the fields below are set through the
        // shared base class.
        DistanceManager& manager =
            settings_.ringRoad ? static_cast<DistanceManager&>(holder.add<AICARM_RingWay>()) : holder.add<AICARM>();
        manager.MainCar = player_.object();
        manager.AICarObject = vehicle.driver->object();
        if (settings_.extend)
            settings_.extend(vehicle, holder);
    }

    /// While the player is in a roundabout, its two lanes of traffic draw apart.
    void addRoomInRing(const Junction& junction) {
        using namespace roundabout;
        Object& zone = root_.addChild("RoundaboutChk");
        zone.setPosition(junction.centre);
        zone.setLayer(layer::Checker);
        zone.add<SphereCollider>(kKerb).setTrigger(true);
        auto& check = zone.add<RoundaboutChk>();
        for (const Object* loop : waypoints_)
            for (Object* waypoint : loop->children())
                if (const Vec3 out = waypoint->position() - junction.centre; length(out) < kOuterLane + 0.5f) {
                    // If the lanes had radii of 10 m and 14 m, they would split at 12 m: a
                    // waypoint at 14 m gets a place at 14.4 m, one at 10 m a place at 9.6 m, and
                    // the gap grows from 4 m to 4.8 m. Nothing moves here; the check only receives
                    // each waypoint with its place aside.
                    const bool outer = length(out) > (kInnerLane + kOuterLane) / 2;
                    const Vec3 aside = waypoint->position() + normalized(out) * (outer ? kRoomInRing : -kRoomInRing);
                    (outer ? check.Xpath : check.Ypath).push_back({waypoint, aside});
                }
    }

    Object& root_;
    const RoadNetwork& network_;
    CarDistanceLink& player_;
    const TrafficSettings& settings_;
    TrafficPlan plan_;
    Random random_;
    Object &cars_, &managers_;
    std::vector<Object*> waypoints_; ///< For each loop.
    std::set<const Lane*> busLanes_;
};

} // namespace

CarDistanceLink& addPlayerFollower(Scene& scene) {
    Object& follower = scene.addObject("CarDistanceLink");
    follower.setTag(tag::AICarChk);
    follower.setLayer(layer::PlayerZone);
    follower.add<Body>(BodySettings{.kinematic = true});
    follower.add<SphereCollider>(kZoneRadius).setTrigger(true);
    follower.add<TrafficVoices>();
    return follower.add<CarDistanceLink>();
}

Object& addTraffic(Object& parent, const RoadNetwork& network, CarDistanceLink& player,
                   const TrafficSettings& settings) {
    Object& root = parent.addChild("Traffic");
    TrafficBuilder(root, network, player, settings).build();
    return root;
}

Object& addWaypoints(Object& parent, const Path& loop) {
    constexpr float kInBends = 2.4f, kOnStraights = 9.6f; // m
    Object& group = parent.addChild("Waypoints");
    // Ends half a fine step before the start, so that the last waypoint does not crowd the first.
    for (float along = 0; along < loop.length() - kInBends / 2;) {
        const PathPoint point = loop.at(along);
        group.addChild("Waypoint").setPosition(point.position);
        // Tested both ahead and behind, so that fine steps begin before a bend and last until it
        // is past. Near the start the distance falls below 0, which at() has to accept.
        const auto bends = [&](float ahead) {
            return angleBetween(point.forward, loop.at(along + ahead).forward) > 0.5f;
        };
        // Fine steps also close the loop. On 100 m without bends the last points are 86.4, 96 and
        // 98.4; the next, 100.8, is over the limit of 98.8.
        along += bends(kOnStraights) || bends(-kOnStraights) || along + kOnStraights > loop.length() ? kInBends
                                                                                                     : kOnStraights;
    }
    return group;
}

Object& addLoopTraffic(Object& parent, const LoopTraffic& traffic, Object& player) {
    Object& cars = parent.addChild(traffic.name);
    Object& managers = cars.addChild("Managers");
    // Measured on the path before it is offset. Each direction gets the full list of vehicles, so
    // `bothWays` doubles their number.
    const float gap = traffic.loop.length() / float(traffic.vehicles.size());
    std::vector<Path> lanes{traffic.bothWays ? traffic.loop.offset(traffic.laneOffset) : traffic.loop};
    // Turned round before it is offset, so the same offset puts this lane on the opposite side of
    // the path.
    if (traffic.bothWays)
        lanes.push_back(traffic.loop.reversed().offset(traffic.laneOffset));
    for (const Path& lane : lanes) {
        const Object& waypoints = addWaypoints(cars, lane);
        for (float along = traffic.firstAlong; const VehicleSettings& settings : traffic.vehicles) {
            // `along` moves before it is used: 600 m and four vehicles from 0 give 150, 300, 450
            // and 600, the last being the start of the loop again.
            const PathPoint start = lane.at(along += gap);
            const TrafficVehicle vehicle =
                buildTrafficVehicle(cars, {start.position, lookRotation(start.forward)}, settings);
            sendRound(*vehicle.driver, waypoints, player);
            vehicle.driver->RingWay = true;
            // It keeps the car out of sight while the player is far round the loop.
            auto& manager = managers.addChild("Manager").add<AICARM_RingWay>();
            manager.MainCar = player;
            manager.AICarObject = vehicle.driver->object();
        }
    }
    return cars;
}

void sendRound(AICAR& car, const Object& waypoints, Object& player) {
    car.path.assign(waypoints.children().begin(), waypoints.children().end());
    car.MainCar = player;
    // Comes last, when the path and the player are in place.
    car.rejoinLoop();
}

void makeRoamer(Object& parent, AICAR& car, Object& waypoints) {
    // Body and driver are switched off separately, because they are handed to separate triggers:
    // the body to the holder, the script to the DriverSwitch.
    car.object().hide();
    car.setEnabled(false);
    Object& holder = parent.addChild("Roamer");
    holder.setPosition(car.object().position());
    holder.setLayer(layer::ZoneWatcher);
    holder.add<SphereCollider>(1.0f).setTrigger(true);
    auto& mover = holder.add<AICarOnOff>();
    mover.AICarBody = car.object();
    mover.imt7 = car;
    mover.pathGroup2 = waypoints;
    mover.currentPathObj = car.currentPathObj;
    // As a child it travels with the holder. Against the player's zone of 135 m, its sphere
    // overlaps from 180 m and the holder's from 136 m, which puts the driver 44 m ahead of the
    // body.
    Object& waker = holder.addChild("DriverSwitch");
    waker.add<SphereCollider>(kScriptMargin).setTrigger(true);
    waker.add<ScripOnOff>().CARscript = car;
}

} // namespace rw::content
