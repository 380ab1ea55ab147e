#include "world/traffic/junction_sets.hpp"

#include "common/tags.hpp"
#include "world/traffic/aicar.hpp"

namespace rw {
namespace {

/// Hiding and showing it restarts its cars.
void movePack(const Ref<Object>& pack, const Ref<Object>& anchor, bool turned) {
    if (!anchor)
        return;
    pack->hide();
    pack->setPose({anchor->position(), (turned ? anchor : pack)->rotation()});
    pack->show();
    // They have kept their places on the loop but gone back to their first waypoints.
    for (const Ref<AICAR>& car : pack->getAllInTree<AICAR>()) {
        car->RGBDY->placeAtRest(car->object().pose());
        car->rejoinLoop();
    }
}

} // namespace

void CrossOnOff::onTriggerEnter(Collider& other) {
    if (!other.hasTag(tag::MainCar) && !other.hasTag(tag::FreeJuhang))
        return;
    movePack(CarPack_X_From, CarPack_X_To, true);
    movePack(CarPack_Y_From, CarPack_Y_To, true);
    movePack(CarPack_R1_From, CarPack_R1_To, false);
    movePack(CarPack_R2_From, CarPack_R2_To, false);
    if (const Ref<Object>& set = CrossMain_4Way     ? CrossMain_4Way
                                 : CrossMain_3_2Way ? CrossMain_3_2Way
                                                    : CrossMain_4_2Way)
        set->setPose(CrossOpenOn->pose());
}

// Only the first to enter counts: a second would take the detour for home.
void RoundaboutChk::onTriggerEnter(Collider&) {
    if (inside_++ > 0)
        return;
    for (auto* detours : {&Ypath, &Xpath})
        for (Detour& detour : *detours) {
            detour.home = detour.waypoint->position();
            detour.waypoint->setPosition(detour.aside);
        }
}

void RoundaboutChk::onTriggerExit(Collider&) {
    if (--inside_ > 0)
        return;
    for (const auto* detours : {&Ypath, &Xpath})
        for (const Detour& detour : *detours)
            detour.waypoint->setPosition(detour.home);
}

} // namespace rw
