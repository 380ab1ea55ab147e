#include "cockpit/road_test/obstacles.hpp"
#include "content/cars/car_model.hpp"
#include "content/road_test/volumes.hpp"

namespace rw::content {

Object& addStoppedTruck(const Volumes& volumes, const Spot& spot) {
    constexpr float kSideClearance = 1, kRearClearance = 4; // m
    constexpr CarSlot kSlot = CarSlot::Packhorse;
    const CarDimensions& measures = carDimensions(kSlot);
    const Vec3 size = measures.body.size();

    Object& truck = volumes.parent.addChild("Truck");
    truck.setPose(spot.moved({0, -measures.groundHeight, -measures.body.centre().z}).pose());
    const CarLamps lamps = buildCarModel(truck, kSlot, CarDetail::Traffic, Color::hex(0xf08a1e)).lamps;
    truck.add<BoxCollider>(size, measures.body.centre());

    auto& body = volumes.add<StopTruck>("TruckBody", {spot, Vec2(size.x, size.z) + 0.2f});
    body.lenses = {lamps.frontSignal[0], lamps.frontSignal[1], lamps.rearSignal[0], lamps.rearSignal[1]};
    volumes.add<StopTruck>("BesideTruck", {spot, {size.x + 2 * kSideClearance, size.z}}).CollName =
        TruckZone::Clearance;
    volumes.add<StopTruck2>("BehindTruck",
                            {spot.moved(-kForward * (size.z + kRearClearance) / 2.0f), {size.x, kRearClearance}});
    return truck;
}

} // namespace rw::content
