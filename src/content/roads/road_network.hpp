// The roads of a map, worked out from its plan. Surface, paint and signals are built from this, and so are the
// traffic's paths, the referee's volumes and the navigator's graph: what is painted is what is judged.
//
// Traffic keeps right. Positions are in world space and on the road's surface. All pointers lead into the same
// network and last as long as it does.
#pragma once

#include <deque>
#include <memory>
#include <optional>

#include "content/ground/scenery.hpp"
#include "engine/core/data.hpp"

namespace rw {
class TrafficLight;
class WalkSignal;
} // namespace rw

namespace rw::content {

struct Arm;
struct Junction;
struct Lane;
struct Road;
struct Way;

inline constexpr float kLaneWidth = 3.6f;  ///< m
inline constexpr float kGutter = 0.4f;     ///< m between the outer lane and the kerb
inline constexpr float kCrossingWidth = 4; ///< m
inline constexpr float kSolidLength = 25;  ///< m before a stop line in which the lines between lanes are unbroken
inline constexpr float kUTurnBefore = 20;  ///< m before the stop line at which a U-turn begins
inline constexpr float kPocketLength = 45; ///< m at full width
inline constexpr float kPocketTaper = 18;  ///< m before that

/// A road's cross-section.
struct RoadProfile {
    int lanes = 2;       ///< In each direction.
    float median = 0.6f; ///< m. As wide as a lane, it is an island, and a left-turn pocket before four-way lights.
    float pavement = 4;  ///< m; 0 has none
    int speedLimit = 50; ///< In the game's unit.

    bool hasIsland() const { return median >= kLaneWidth; }
    /// m from the road's spine to the middle of that lane. The pocket, lane 0, lies on the spine.
    float offsetOf(int lane) const { return lane == 0 ? 0 : median / 2 + (float(lane) - 0.5f) * kLaneWidth; }
    /// m from the spine to the kerb
    float halfWidth() const { return median / 2 + float(lanes) * kLaneWidth + kGutter; }
};

enum class Manoeuvre { Straight, Left, Right, UTurn };

/// A lawful way from one lane to another.
struct Turn {
    const Lane* from = nullptr;
    const Lane* to = nullptr;
    Manoeuvre manoeuvre = Manoeuvre::Straight;
    /// From the stop line to the start of `to`. A U-turn leaves and joins its lanes short of the junction.
    Path path;
    /// No light keeps other traffic out of its way: a left turn off a through road, or a way onto a major one.
    bool givesWay = false;
};

struct Lane {
    const Way* way = nullptr;
    /// 1 is next to the middle of the road, and they count up to the right. 0 is the left-turn pocket.
    int number = 1;
    /// From the mouth of one junction to the stop line of the next. A pocket is only kPocketLength long.
    Path centre;
    /// Ten times the number of the arm that it leads to, plus its place there from the left: 11..14, 21..23, ...
    int approachCode = 0;
    /// Ten times the number of the arm that it comes from, plus its own number.
    int exitCode = 0;
    std::vector<Turn> turns;

    /// Null if that is not allowed from this lane.
    const Turn* turn(Manoeuvre manoeuvre) const;
};

/// Where the kerb steps back from the outer lane.
struct Bay {
    float from = 0, to = 0; ///< m along the way, tapers included
    float depth = 3;        ///< m
};

/// One direction of a road.
struct Way {
    const Road* road = nullptr;
    const Way* opposite = nullptr;
    const Arm* from = nullptr; ///< By which it leaves a junction.
    const Arm* to = nullptr;   ///< By which it reaches the next.
    Path spine;                ///< The middle of the road, in this direction; lanes lie to its right.
    Path kerb;
    std::vector<Lane> lanes; ///< From left to right; the first may be a pocket.
    std::vector<Bay> bays;

    bool hasPocket() const { return lanes.front().number == 0; }
    bool allowsUTurn() const { return lanes.front().turn(Manoeuvre::UTurn) != nullptr; }
    const Lane& lane(int number) const { return lanes[std::size_t(number - lanes.front().number)]; }
    /// So many metres along the spine and to its right, looking the way that traffic goes.
    Spot spot(float along, float toRight = 0) const;
};

struct Road {
    std::string name; ///< "<junction>-<junction>"
    std::string term; ///< What its signs call it; it may be empty.
    RoadProfile profile;
    std::array<Way, 2> ways; ///< As the plan names it, and back.
};

/// Where a road meets a junction.
struct Arm {
    const Junction* junction = nullptr;
    /// 1..4, clockwise: a left turn leads to the next number, a right turn to the one before. Under four-way lights 1
    /// and 3 are the avenue. Of a three-way junction, 1 is the road that ends, and there is no 3.
    int number = 1;
    float heading = 0; ///< Outwards.
    const Way* in = nullptr;
    const Way* out = nullptr;
    Vec3 mouth; ///< On the road's spine, level with the stop line.
    /// The kerb from the end of `in` round to the start of the road on its right.
    Path corner;
    /// The middle of the zebra from kerb to kerb, starting on the side of `in`. It lies inside the stop line.
    std::optional<Path> crossing;

    // Set by addSignals.

    /// For `in`. Four-way: SignLightAniILBAN on 1 and 3, ...DONGSI1 on 2, ...DONGSI2 on 4.
    /// Three-way: SignLightAni_3Way_L on 1, SignLightAni_3Way_L2 on 2 and 4.
    Ref<TrafficLight> light;
    /// For `crossing`. Four-way: SignWalk_4_1 on 1, SignWalk_hiden_1 on 2, SignWalk_4_2 on 3, SignWalk on 4.
    /// Three-way: SignWalk_3Way_L on 1; SignWalk_3Way_L_2 on 4, which walks exactly while 2 and 4 have red.
    Ref<WalkSignal> walk;
    /// A lamp that is shown while nobody may walk on `crossing`; only under lights.
    Ref<Object> dontWalkLamp;

    /// Across the lanes of `in`, from left to right.
    Path stopLine() const;
};

struct Junction {
    enum class Kind {
        FourWayLights,
        ThreeWayLights,
        Priority, ///< No lights: arm 1 gives way.
        Roundabout,
        End, ///< Of a road that leads off the map.
    };

    std::string name;
    Kind kind = Kind::Priority;
    Vec3 centre;
    std::vector<Arm> arms; ///< By number.
    Ref<Object> signals;   ///< Holds its lights and walk signals; set by addSignals.

    bool hasLights() const { return kind == Kind::FourWayLights || kind == Kind::ThreeWayLights; }
    /// Null if it has none of that number.
    const Arm* arm(int number) const;
};

/// The radii of every roundabout, in metres. Traffic goes anticlockwise.
namespace roundabout {
inline constexpr float kIsland = 17.5f, kInnerLane = 20, kOuterLane = 24.2f, kKerb = 26.7f;
}

/// A stretch of a road, in both its directions.
struct Zone {
    enum class Kind { School, Tunnel };

    Kind kind = Kind::School;
    const Road* road = nullptr;
    float from = 0, to = 0; ///< m along its first way

    /// Where it begins and ends along either way of its road.
    Vec2 spanOn(const Way& way) const;
};

/// A place beside a way's outer lane, or in it.
struct Stop {
    const Way* way = nullptr;
    float along = 0; ///< m
    Spot spot;       ///< Where the middle of the vehicle stands.
};

struct RoadNetwork {
    RoadNetwork() = default;
    RoadNetwork(const RoadNetwork&) = delete;

    std::deque<Junction> junctions;
    std::deque<Road> roads;
    std::vector<Zone> zones;
    std::vector<Stop> busStops;  ///< In the outer lane.
    std::vector<Stop> layBys;    ///< In a bay, clear of the traffic.
    std::vector<Rect> driveways; ///< Where the pavement is level with the road; their y is z.

    /// These throw for names that the plan lacks.
    const Junction& junction(std::string_view name) const;
    const Way& way(std::string_view fromJunction, std::string_view toJunction) const;

    std::vector<const Way*> ways() const;
    /// The lane whose centre passes closest, among those that run within 90 degrees of the heading.
    const Lane& nearestLane(Vec3 position, float heading) const;
};

/// Reads a plan's "profiles", "junctions" and "roads"; docs/city.md describes them.
std::shared_ptr<RoadNetwork> layOutRoads(const Data& plan, float groundHeight = 0);

} // namespace rw::content
