/*
 * Switches scenery, viewing distance and the fuel attendant's place as the player crosses between
 * areas. AreaSwitch supplies the showing and hiding, which subclasses extend by calling it first.
 * AttendantMove picks a place by the stored car's slot, so readSlot has to come before post.
 */
#include "world/regions/area_switches.hpp"

#include "common/pref_keys.hpp"
#include "engine/render/lighting.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "vehicle/fuel/fuel_tank.hpp"
#include "world/walking/character.hpp"

namespace rw {
namespace {

constexpr float kRiverSight = 200, kCitySight = 170; // m

} // namespace

void setSight(Scene& scene, float metres) {
    constexpr float kClearShare = 0.58f;
    // Cameras that have a target keep their own range.
    for (const Ref<Camera>& camera : scene.findComponents<Camera>(Search::All))
        if (!camera->target)
            camera->farClip = metres;
    auto& air = scene.shared<Environment>();
    // Fog is complete exactly at the far plane, which hides the edge where things are cut off: for
    // 200 m it starts at 116 m.
    air.fogStart = metres * kClearShare;
    air.fogEnd = metres;
}

void AreaSwitch::onPlayerEnter() {
    show(true);
    if (sight_ > 0)
        setSight(scene(), sight_);
}

void AreaSwitch::show(bool entered) {
    for (const Ref<Object>& piece : inside)
        piece->setActive(entered);
    for (const Ref<Object>& piece : outside)
        piece->setActive(!entered);
}

void AttendantMove::readSlot(const Preferences& prefs) {
    slot_ = pref::storedCar(prefs);
}

void AttendantMove::post(Scene& scene, const Ref<Object>& atPump, const Ref<Object>& atCharger, bool turned) const {
    const Ref<FuelTank> tank = scene.findComponent<FuelTank>();
    // The function test has no attendant.
    if (!tank || !tank->GasWorker)
        return;
    const Object& place = *(isElectric(slot_) ? atCharger : atPump);
    // Without turned, the attendant keeps the heading it has and only its position changes.
    const Quat heading = turned ? place.rotation() : tank->GasWorker->object().rotation();
    tank->postAttendant({place.position(), heading});
}

void RiverCollider::onPlayerEnter() {
    AreaSwitch::onPlayerEnter();
    // Has to follow the base call, whose own sight would otherwise replace the motorbike's 200 m.
    if (isMotorbike(slot_))
        setSight(scene(), kRiverSight);
    post(scene(), GasPosition_River, ElecPosition_River, false);
}

void RiverCollider::onPlayerExit() {
    AreaSwitch::onPlayerExit();
    if (isMotorbike(slot_))
        setSight(scene(), kCitySight);
    post(scene(), GasPosition_City, ElecPosition_City, false);
}

void MountainCollider::onPlayerEnter() {
    post(scene(), GasPosition_Mountain, ElecPosition_Mountain, true);
    gaschk->LocationChk = MountChk;
}

void MountainCollider::onPlayerExit() {
    post(scene(), GasPosition_City, ElecPosition_City, true);
    // Leaving goes back to City, whatever value was there on entry.
    gaschk->LocationChk = GasStation::Location::City;
}

void CrossOnOff_Mountain::onPlayerExit() {
    AreaSwitch::onPlayerExit();
    // Comes last, so the water shows even if the base call has just hidden it.
    SeaWaterL->show();
}

void endcitycollider::showRoof(const Collider& other, bool shown) {
    // Narrower than isPlayer: a vehicle tagged only FreeJuhang changes nothing.
    if (other.hasTag(tag::MainCar))
        UpC->setEnabled(shown);
}

} // namespace rw
