/*
 * Adds the behaviour of a beach: a whale that a car can push, a swell in the bay with surf on it,
 * a shower, and a way ashore from deep water.
 */
#include "content/sights/place.hpp"
#include "world/props/moving_surfaces.hpp"
#include "world/props/props.hpp"
#include "world/regions/area_switches.hpp"

namespace rw::content {
namespace {

/// Light and slippery, so that the smallest car can push it.
void wireWhale(const Place& place) {
    auto& whale = place.add<WhaleLive>("Whale");
    // With z and all rotation locked, a push can move the whale only in x and y.
    whale.rb = place["Whale"].add<Body>(
        BodySettings{.mass = 350, .linearDrag = 0.8f, .lockPosition = {.z = true}, .lockRotation = {true, true, true}});
    whale.Ccol = place["Bulk"].add<CapsuleCollider>(0.9f, 11.0f);
    whale.Ccol->setMaterial({.staticFriction = 0, .dynamicFriction = 0});
    whale.anim = place.animator("Whale");
}

} // namespace

void wireBeach(const Place& place) {
    wireWhale(place);
    float phase = 0;
    for (const Ref<Object>& surf : place.all("Surf")) {
        auto& wave = surf->add<WaveAnimation>();
        // Raised before it is used, so the strips start at 0.7, 1.4, 2.1 and so on, and do not
        // move in step.
        wave.offset = phase += 0.7f;
        wave.slideSpeed = wave.scaleSpeed = 0.28f;
        wave.slideMin = 0.2f;
        wave.slideMax = -0.1f;
        // Taken from the first material, so a strip needs a renderer that has one. A scale of 10
        // here gives 8.5 at the other end.
        wave.scaleMin = surf->get<MeshRenderer>()->materials.front()->textureScale.y;
        wave.scaleMax = 0.85f * wave.scaleMin;
        wave.fadeSpeed = 0.9f;
    }
    // The long swell rolls in towards the shore, with the surf on it.
    auto& swell = place.add<WaveAnimation>("Bay");
    swell.siblings = place.all("Surf");
    swell.baseScale = Vec3(40);
    swell.baseScroll = {0.002f, -0.008f, 0};
    place.add<WaterColliderN>("UnderShower").outside = {place["Shower"]};
    auto& rescue = place.add<CarMovePoint>("DeepWater");
    rescue.MainCar = place.player.vehicle;
    rescue.Position = place["Ashore"];
}

} // namespace rw::content
