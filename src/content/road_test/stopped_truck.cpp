/*
 * Stands a solid box truck on a spot and lays three trigger volumes about the same spot: its body,
 * a wider one for the room beside it and one behind its tail.
 */
#include "cockpit/road_test/obstacles.hpp"
#include "content/road_test/volumes.hpp"
#include "content/traffic/truck_model.hpp"

namespace rw::content {

Object& addStoppedTruck(const Volumes& volumes, const Spot& spot) {
    constexpr float kSideClearance = 1, kRearClearance = 4; // m
    Object& truck = volumes.parent.addChild("Truck");
    const TruckModel model = buildTruckModel(truck, TruckBody::Box, Color::hex(0xf08a1e));
    const Vec3 size = model.body.size();
    // Shifted by the body's own centre, so that the middle of the body, and not the model's
    // origin, stands on the spot where the volumes are centred.
    truck.setPose(spot.moved(-kForward * model.body.centre().z).pose());
    truck.add<BoxCollider>(size, model.body.centre());

    // Reaches 0.1 m beyond the solid collider on each side, so a car that touches the truck is
    // already inside.
    auto& body = volumes.add<StopTruck>("TruckBody", {spot, Vec2(size.x, size.z) + 0.2f});
    body.lenses = {model.frontSignal[0], model.frontSignal[1], model.rearSignal[0], model.rearSignal[1]};
    volumes.add<StopTruck>("BesideTruck", {spot, {size.x + 2 * kSideClearance, size.z}}).CollName =
        TruckZone::Clearance;
    // For a truck 8 m long the centre lies 6 m back, which covers 4 to 8 m behind the middle.
    volumes.add<StopTruck2>("BehindTruck",
                            {spot.moved(-kForward * (size.z + kRearClearance) / 2.0f), {size.x, kRearClearance}});
    return truck;
}

} // namespace rw::content
