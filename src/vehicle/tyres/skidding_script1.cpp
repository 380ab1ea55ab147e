/*
 * Reads the wheel's contact each frame, and while the tyre slides or is driven it starts screeches
 * and lays one quad as an object of its own. The edges kept from the last quad join the next one
 * to it, until a frame without a mark closes the trail.
 */
#include "vehicle/tyres/skidding_script1.hpp"

#include "engine/input/input.hpp"
#include "engine/physics/wheel.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "world/effects/destroy_timer_script.hpp"

namespace rw {
namespace {

// A driven wheel marks from above -300 rpm, so also when standing or rolling back slowly, but
// without a slide it screeches only above 300.
constexpr float kScreechRpm = 300, kMarkRpm = -300;
constexpr float kLift = 0.01f; // m

} // namespace

void SkiddingScript1::onFrame() {
    const Wheel& wheel = *object().get<Wheel>();
    const std::optional<WheelContact>& contact = wheel.contact();
    const bool slides = contact && std::abs(contact->sidewaysSlip) >= skidAt;
    const bool driven = contact && input().axis(Axis::Vertical) > 0;

    if (soundWait <= 0 && (slides || (driven && wheel.rpm() > kScreechRpm))) {
        scene().instantiate(skidSound, Pose{contact->point, {}});
        soundWait = 1;
    }
    // At a soundEmition of 10 the wait of 1 is used up in 0.1 s.
    soundWait -= deltaTime() * soundEmition;

    if (!slides && !(driven && wheel.rpm() > kMarkRpm))
        skidding = false;
    else if (deltaTime() > 0) // Paused, marks would pile up and never age.
        layMark(contact->point);
}

void SkiddingScript1::layMark(Vec3 point) {
    const std::array edges{point + object().toWorldDirection({-markWidth, kLift, 0}),
                           point + object().toWorldDirection({markWidth, kLift, 0})};
    // The first quad of a trail starts and ends on the same edges, so it has no area; the next one
    // continues from there.
    if (!skidding)
        lastPos = edges;
    auto mesh = std::make_shared<Mesh>();
    mesh->positions = {lastPos[1], lastPos[0], edges[0], edges[1]};
    mesh->uvs = {{1, 0}, {0, 0}, {0, 1}, {1, 1}};
    mesh->indices = {2, 1, 0, 0, 3, 2};
    mesh->recomputeNormals();
    mesh->changed();
    skidding = true;
    lastPos = edges;

    Object& mark = scene().addObject("Mark");
    mark.add<MeshRenderer>(mesh, skidMaterial).castsShadow = false;
    mark.add<DestroyTimerScript>();
}

} // namespace rw
