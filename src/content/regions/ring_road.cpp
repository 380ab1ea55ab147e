/*
 * Builds the ring road, its traffic and the volume whose script swaps it with the city.
 * addRingRoad lifts the plan's path to the ground and uses it for both the chart and the cars.
 * RingRoadCollider then gets two groups, the ring's cars and pieces and the city's, and a list of
 * crossing sets with a pose at the ring and one at the city.
 */
#include "content/regions/region_kit.hpp"
#include "content/regions/regions.hpp"
#include "content/traffic/traffic.hpp"
#include "world/regions/region_gates.hpp"
#include "world/traffic/presence.hpp"

namespace rw::content {
namespace {

constexpr float kLaneOffset = 2.7f; // m from the middle
constexpr float kBand = 26;         // m from the edge of the site that count as the ring road,
constexpr float kCornerBand = 60;   // and in its corners

Object& addRingCars(Object& parent, const Path& ring, Object& player) {
    return addLoopTraffic(parent,
                          {.name = "RingRoadCars",
                           .loop = ring,
                           .laneOffset = kLaneOffset,
                           .firstAlong = 250,
                           .vehicles = {{CarSlot::Lumo, Color::hex(0xb3202a)},
                                        {TruckBody::Tipper, Color::hex(0xe8872a)},
                                        {CarSlot::Pip, Color::hex(0xe6c335)},
                                        {CarSlot::Consul, Color::hex(0x24457c)},
                                        {CarSlot::Ridgeway, Color::hex(0xf0f1ee)},
                                        {TruckBody::Tanker, Color::hex(0x23915a)}}},
                          player);
}

/// A frame of boxes on one object.
Object& addRingVolume(Object& parent, const Rect& site) {
    constexpr float kHeight = 120;
    // addVolume's own box of 1 m stays 120 m down. The boxes added below are raised by the same
    // 120 m, which brings them back to the level of the ground.
    Object& volume = addVolume(parent, "RingRoadCollider", {onGround(site.centre(), -kHeight)}, Vec3(1));
    const auto addBox = [&](Vec2 size, Vec2 side) {
        // This sets a box flush with the edge of the site. On a site 1000 m wide, a band of 26 has
        // its centre at 487 and reaches from 474 to 500. A side of 0 leaves it in the middle.
        const Vec2 centre = side * (site.size() - size) / 2.0f;
        volume.add<BoxCollider>(onGround(size, kHeight), onGround(centre, kHeight)).setTrigger(true);
    };
    for (const float side : {-1.0f, 1.0f}) {
        addBox({kBand, site.height}, {side, 0});
        addBox({site.width, kBand}, {0, side});
        // The corner squares reach 60 m inwards, past the 26 m of the bands that cross there.
        addBox(Vec2(kCornerBand), {side, 1});
        addBox(Vec2(kCornerBand), {side, -1});
    }
    return volume;
}

} // namespace

void addRingRoad(const OpenWorld& world) {
    const City& city = world.city;
    const Data plan = Data::load("maps/ring_road.json");
    const Path ring = pathOf(plan, "ring").offset(0, city.groundHeight);
    world.chart.roads.push_back({ring, 12});

    Object& root = city.fixed->addChild("RingRoad", kUp * city.groundHeight);
    auto& swap = addRingVolume(*city.fixed, city.site).add<RingRoadCollider>();
    // The path already includes the height of the ground, so the cars hang below `fixed`. Below
    // `root`, the height would count twice.
    swap.ringRoad = {addRingCars(*city.fixed, ring, world.follower), addPiece(root, plan, "RingRoadObjects")};
    swap.city = {world.cityCars, addPiece(root, plan, "RingRoad_UPObjects")};
    for (const Ref<Object>& piece : swap.ringRoad)
        piece->hide();
    for (const Data& anchors : plan["crossings"].items()) {
        // The list is merged anew for each crossing, which gives every one an object of its own.
        Object& set = addPiece(root, plan, "CrossSet");
        const auto anchor = [&](std::string_view key) {
            return PlanItem(plan, anchors[key], kUp * city.groundHeight, 0).spot().pose();
        };
        swap.sets.push_back({set, anchor("ring"), anchor("city")});
        set.hide();
    }
}

} // namespace rw::content
