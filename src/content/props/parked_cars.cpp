/*
 * Fills a list of bays with cars, taking models and paints in turn and setting each a little askew
 * with the scenery's random numbers. Every car gets its own object in the scene and an obstacle of
 * its size.
 */
#include "content/props/parked_cars.hpp"

#include "content/cars/car_model.hpp"

namespace rw::content {
namespace {

using enum CarSlot;
constexpr float kCoarseFrom = 24; // m
// Nine models against eight paints: the two lists have no common factor, so the sequence of pairs
// repeats only after 72 bays.
constexpr CarSlot kModels[] = {Lumo, Ridgeway, Pip, Consul, Voyage, Meridian, Lumo, Pip, Ridgeway};
constexpr std::uint32_t kPaints[] = {0xf2f3f1, 0xc8262b, 0x2a62b8, 0xb9bec6, 0xf0b81e, 0x30353d, 0x2f9c8c, 0xe9e2d0};

} // namespace

void parkCars(Scenery& scenery, const std::vector<Spot>& bays) {
    Random& random = scenery.random();
    for (std::size_t i = 0; i < bays.size(); ++i) {
        const CarSlot slot = kModels[i % std::size(kModels)];
        const CarDimensions& car = carDimensions(slot);
        const Vec3 askew{random.range(-0.1f, 0.1f), 0, random.range(-0.15f, 0.1f)};
        // This is the middle of the car at ground level, as the obstacle needs it. The model has
        // another origin, so its pose is moved down and along from here.
        const Spot spot = bays[i].moved(askew, random.range(-2, 2));
        // Cars are the finest things on a map, so each is culled and coarsened by itself rather than with a cell.
        const Pose pose = spot.moved({0, -car.groundHeight, -car.body.centre().z}).pose();
        Object& holder = scenery.root().addChild("ParkedCar", pose.position, pose.rotation);
        buildCarModel(holder, slot, CarDetail::Parked, Color::hex(kPaints[i % std::size(kPaints)]));
        // The minimum can only bring distances nearer, so a part that already vanishes or coarsens
        // sooner keeps its own limit.
        for (const Ref<MeshRenderer>& renderer : holder.getAllInTree<MeshRenderer>()) {
            renderer->drawDistance = std::min(renderer->drawDistance, scenery.settings().parkedCarDistance);
            for (MeshRenderer::DetailLevel& level : renderer->detailLevels)
                level.fromDistance = std::min(level.fromDistance, kCoarseFrom);
        }
        scenery.addObstacle(spot, {car.body.size().x, car.body.max.y - car.groundHeight, car.body.size().z});
    }
}

} // namespace rw::content
