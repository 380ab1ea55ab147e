// Turns the "junctions" and "roads" of a plan into a RoadNetwork.
#include <map>

#include "content/maps/plan_item.hpp"
#include "content/roads/junction_geometry.hpp"

namespace rw::content {
namespace {

using Kind = Junction::Kind;

constexpr float kBayTaper = 12;      // m
constexpr float kLayByLength = 44;   // m
constexpr float kLayByDepth = 3.2f;  // m
constexpr float kUTurnRadius = 7.5f; // m
constexpr float kUTurnBayDepth = 9;  // m, enough for a truck

RoadProfile profileOf(const Data& data) {
    const RoadProfile usual;
    return {data.get("lanes", usual.lanes), data.get("median", usual.median), data.get("pavement", usual.pavement),
            data.get("speedLimit", usual.speedLimit)};
}

// Collects the kerb's corners together with their distance along the spine, because bays are given
// in those distances. This relies on the offset path having one point for each point of the spine.
Path kerbOf(const Way& way) {
    const float half = way.road->profile.halfWidth();
    std::vector<std::pair<float, Vec3>> points;
    const Path plain = way.spine.offset(half);
    for (std::size_t i = 0; i < plain.points().size(); ++i)
        points.emplace_back(way.spine.distanceOf(i), plain.points()[i]);
    for (const Bay& bay : way.bays) {
        const auto add = [&](float along, float out) {
            points.emplace_back(along, way.spot(along, half + out).position);
        };
        // For a lay-by centred at 100 m, points strictly between 78 and 122 go and new ones come
        // at 78, 90, 110 and 122, the middle two 3.2 m further out. They are appended, hence the
        // sort below.
        std::erase_if(points, [&](const auto& point) { return point.first > bay.from && point.first < bay.to; });
        add(bay.from, 0);
        add(bay.from + kBayTaper, bay.depth);
        add(bay.to - kBayTaper, bay.depth);
        add(bay.to, 0);
    }
    std::ranges::sort(points, {}, &std::pair<float, Vec3>::first);
    std::vector<Vec3> corners;
    for (const auto& point : points)
        corners.push_back(point.second);
    return way.bays.empty() ? plain : Path::rounded(corners, 8);
}

/// Half a circle from the pocket into the bay opposite, and from there into the outer lane.
Turn uTurnOf(const Way& way) {
    // The half circle ends 15 m to the left of this spot. The merge then reaches the outer lane at
    // kUTurnBefore + 26, which is also where the bay added by readFeature ends.
    const Spot start = way.spot(way.spine.length() - kUTurnBefore);
    const Lane& exit = way.opposite->lanes.back();
    std::vector<Vec3> points = PathPen(start.position, start.yaw).turn(-180, kUTurnRadius).forward(2).path().points();
    const Path merge =
        Path::spline({points[points.size() - 2], points.back(), exit.centre.at(kUTurnBefore + 26).position,
                      exit.centre.at(kUTurnBefore + 30).position});
    points.insert(points.end(), merge.points().begin() + 2, merge.points().end());
    return {&way.lanes.front(), &exit, Manoeuvre::UTurn, points};
}

// Builds the network in stages that share network_ and ways_. A reader serves a single read, since
// a second would append to the same network, and the plan must outlive it.
class PlanReader {
public:
    PlanReader(const Data& plan, float groundHeight) : plan_(plan), ground_(groundHeight) {}

    std::shared_ptr<RoadNetwork> read() {
        for (const Data& entry : plan_["junctions"].items())
            readJunction(entry);
        const std::vector<Data> roads = plan_["roads"].items();
        for (const Data& entry : roads)
            readRoad(entry);
        // The stages depend on each other: arms are numbered once all roads have added theirs,
        // roads are trimmed once their ways know from and to, and mouths come from the trimmed
        // spines. Entry i of the plan belongs to element i of the network, so neither list may be
        // reordered.
        for (std::size_t i = 0; i < network_->junctions.size(); ++i)
            orderArms(network_->junctions[i], plan_["junctions"].at(i));
        for (std::size_t i = 0; i < roads.size(); ++i)
            shapeRoad(network_->roads[i], roads[i]);
        for (Junction& junction : network_->junctions)
            shapeJunction(junction);
        // Turns point to lanes, so they are made only when the lane vectors of all ways are
        // complete.
        for (const auto& [way, draft] : ways_)
            for (Lane& lane : draft.way->lanes) {
                lane.turns = turnsFrom(lane);
                if (draft.uTurn && lane.number == 0)
                    lane.turns.push_back(uTurnOf(*way));
            }
        if (plan_.has("driveways"))
            for (const Data& corners : plan_["driveways"].items())
                network_->driveways.push_back(PlanItem::rectOf(corners));
        return network_;
    }

private:
    // The keys of ways_ are const pointers. This keeps the writable one, through which orderArms
    // sets from and to.
    struct Draft {
        Way* way = nullptr;
        bool uTurn = false; ///< Allowed at its end.
    };

    void readJunction(const Data& entry) {
        // The index is cast to the enum, so the names must stand in the order of Junction::Kind:
        // "priority" becomes Kind(2).
        const Kind kind =
            Kind(PlanItem::indexOf(entry["kind"], {"fourWay", "threeWay", "priority", "roundabout", "end"}));
        network_->junctions.push_back(
            {entry["name"].as<std::string>(), kind, onGround(entry["at"].as<Vec2>(), ground_)});
    }

    Junction& junctionNamed(const Data& name) {
        const auto found = std::ranges::find(network_->junctions, name.as<std::string>(), &Junction::name);
        if (found == network_->junctions.end())
            name.fail("is not a junction");
        return *found;
    }

    /// Until shapeRoad, its ways run from centre to centre.
    void readRoad(const Data& entry) {
        const std::array ends{&junctionNamed(entry["from"]), &junctionNamed(entry["to"])};
        // Pointers to this road and its ways are kept while more roads are added, so
        // network_->roads must not move its elements as it grows.
        Road& road = network_->roads.emplace_back();
        road.name = ends[0]->name + "-" + ends[1]->name;
        road.term = entry.get("term", std::string());
        road.profile = profileOf(plan_["profiles"][entry["profile"].as<std::string>()]);
        std::vector<Vec3> corners{ends[0]->centre};
        if (entry.has("via"))
            for (const Vec2& point : entry["via"].asList<Vec2>())
                corners.push_back(onGround(point, ground_));
        corners.push_back(ends[1]->centre);
        road.ways[0].spine = Path::rounded(corners, entry.get("round", 80.0f));
        road.ways[1].spine = road.ways[0].spine.reversed();
        // Way 0 leaves the first end and way 1 the second. Each adds an arm to the junction it
        // leaves, with a heading that points away from there and the other way as its in.
        for (const int i : {0, 1}) {
            Way& way = road.ways[i];
            way.road = &road;
            way.opposite = &road.ways[1 - i];
            ways_[&way].way = &way;
            ends[i]->arms.push_back(
                {.junction = ends[i], .heading = way.spine.at(0).heading(), .in = way.opposite, .out = &way});
        }
    }

    /// Arm 1 is the road that ends at the junction, or else its widest.
    void orderArms(Junction& junction, const Data& entry) {
        auto& arms = junction.arms;
        const std::size_t count = arms.size();
        const bool fits = junction.kind == Kind::End             ? count == 1
                          : junction.kind == Kind::FourWayLights ? count == 4
                          : junction.kind == Kind::Roundabout    ? count == 3 || count == 4
                                                                 : count == 3;
        if (!fits)
            entry.fail("has the wrong number of roads for its kind");
        // Pairs compare by their first member, so an arm with no other roughly opposite beats any
        // width. Among equals max_element takes the earliest.
        const auto rank = [&](const Arm& arm) {
            const bool continues = std::ranges::any_of(
                arms, [&](const Arm& other) { return std::abs(deltaAngle(arm.heading + 180, other.heading)) < 45; });
            return std::pair(!continues, arm.out->road->profile.halfWidth());
        };
        const float first = std::ranges::max_element(arms, {}, rank)->heading;
        // The 45 centres each quarter on its direction: 80 degrees from arm 1 gives 125 / 90, so
        // number 2. Numbers can skip: arms at 0, 90 and 270 become 1, 2 and 4.
        for (Arm& arm : arms)
            arm.number = 1 + int(wrap(arm.heading - first + 45, 360) / 90);
        std::ranges::sort(arms, {}, &Arm::number);
        // The ways point into arms from here on, so this must follow the sort, and arms may not
        // grow or change order afterwards.
        for (const Arm& arm : arms)
            ways_[arm.out].way->from = ways_[arm.in].way->to = &arm;
    }

    void shapeRoad(Road& road, const Data& entry) {
        auto& [there, back] = road.ways;
        there.spine = there.spine.slice(reachOf(*there.from), there.spine.length() - reachOf(*there.to));
        back.spine = there.spine.reversed();
        // Features come before the kerbs of both ways, because they add the bays that kerbOf
        // reads, and a U-turn adds its bay to the other way.
        if (entry.has("features"))
            for (const Data& feature : entry["features"].items())
                readFeature(road, feature);
        for (Way& way : road.ways) {
            way.kerb = kerbOf(way);
            addLanes(way);
        }
    }

    /// A feature lies "at" a point of the map, and belongs to the way on whose side that is.
    void readFeature(Road& road, const Data& feature) {
        enum { School, Tunnel, BusStop, LayBy, UTurn };
        const int kind = PlanItem::indexOf(feature["make"], {"school", "tunnel", "busStop", "layBy", "uTurn"});
        const Vec3 point = onGround(feature["at"].as<Vec2>(), ground_);
        const float middle = road.ways[0].spine.nearest(point);
        const PathPoint beside = road.ways[0].spine.at(middle);
        const int side = dot(point - beside.position, beside.right) >= 0 ? 0 : 1;
        Way& way = road.ways[side];
        const float along = way.spine.nearest(point);
        const float outerLane = road.profile.offsetOf(road.profile.lanes);

        // The local values are cast to Zone::Kind, so both enums must agree on them. A zone covers
        // both ways and is measured along way 0, hence middle and not along.
        if (kind == School || kind == Tunnel) {
            const float half = feature["length"].as<float>() / 2;
            network_->zones.push_back({Zone::Kind(kind), &road, middle - half, middle + half});
        } else if (kind == BusStop) {
            network_->busStops.push_back({&way, along, way.spot(along, outerLane)});
        } else if (kind == LayBy) {
            way.bays.push_back({along - kLayByLength / 2, along + kLayByLength / 2, kLayByDepth});
            network_->layBys.push_back({&way, along, way.spot(along, outerLane + kLaneWidth)});
        } else {
            // Only the side of the point counts here. The turn starts at a fixed distance before
            // this way's end, and its bay lies at the start of the other way.
            ways_[&way].uTurn = true;
            road.ways[1 - side].bays.push_back({0.5f, kUTurnBefore + 26, kUTurnBayDepth});
        }
    }

    static void addLanes(Way& way) {
        const RoadProfile& profile = way.road->profile;
        const float end = way.spine.length();
        // The pocket runs along the spine itself, in the space of the median. It goes in first, so
        // that lanes.front() is the innermost lane and lanes.back() the outermost.
        if (profile.hasIsland() && way.to->junction->kind == Kind::FourWayLights)
            way.lanes.push_back({&way, 0, way.spine.slice(end - kPocketLength, end)});
        for (int number = 1; number <= profile.lanes; ++number)
            way.lanes.push_back({&way, number, way.spine.offset(profile.offsetOf(number))});
        int place = 0;
        for (Lane& lane : way.lanes) {
            // A way from arm 3 to arm 2 with a pocket and two lanes gets approach codes 21, 22 and
            // 23, and exit codes 0, 31 and 32. The pocket has no exit code, as it begins only
            // further along the way.
            lane.approachCode = 10 * way.to->number + ++place;
            lane.exitCode = lane.number == 0 ? 0 : 10 * way.from->number + lane.number;
        }
    }

    // Needs the trimmed spines for the mouths. A priority junction gets a crossing only over arm 1
    // and a roundabout gets none, so arm.crossing can be empty.
    static void shapeJunction(Junction& junction) {
        for (Arm& arm : junction.arms) {
            arm.mouth = arm.out->spine.points().front();
            if (junction.kind != Kind::End)
                arm.corner = cornerOf(arm);
        }
        // At a three-way junction nobody crosses where the left turn from arm 1 comes out.
        for (Arm& arm : junction.arms)
            if (junction.kind == Kind::FourWayLights || (junction.kind == Kind::ThreeWayLights && arm.number != 2) ||
                (junction.kind == Kind::Priority && arm.number == 1))
                arm.crossing = crossingOf(arm);
    }

    const Data& plan_;
    float ground_;
    std::shared_ptr<RoadNetwork> network_ = std::make_shared<RoadNetwork>();
    std::map<const Way*, Draft> ways_;
};

} // namespace

std::shared_ptr<RoadNetwork> layOutRoads(const Data& plan, float groundHeight) {
    return PlanReader(plan, groundHeight).read();
}

} // namespace rw::content
