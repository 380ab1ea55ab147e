/*
 * Swaps the city for a neighbouring region, or for the ring road, as the player's vehicle passes.
 * A RegionGate works in two steps: CityChk freezes the game and shows the prompt, then enterRegion
 * or CityOn completes the change and lets time run again; waiting_ is set in between.
 * RingRoadCollider needs no prompt and swaps on contact and shortly after contact ends.
 */
#include "world/regions/region_gates.hpp"

#include "engine/animation/animator.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "world/regions/area_switches.hpp"
#include "world/regions/city_on_off_chk.hpp"

namespace rw {
namespace {

constexpr float kGasworkDelay = 0.5f; // s
constexpr int kStepsUntilGone = 2;

} // namespace

void keepPlayerOutOf(const Object& hidden, const Collider& player) {
    if (player.object().isInside(hidden))
        player.body()->object().setParent(nullptr);
}

void RegionGate::CityChk(const Collider& leaving) {
    // A positive dot means out of the city. A crossing counts only if it leads to the other side:
    // outwards with the city shown, or inwards with it hidden.
    const bool outwards = dot(leaving.object().position() - object().position(), object().forward()) > 0;
    // A car that backs out stays in the world that it is in.
    if (waiting_ || !isPlayer(leaving) || outwards != CityOff->activeSelf())
        return;
    waiting_ = true;
    prompt->show();
    outButton->setActive(outwards);
    backButton->setActive(!outwards);
    freeze(true);
    // Must come before the city is hidden, or a vehicle parented inside it would vanish too.
    keepPlayerOutOf(*CityOff, leaving);
    if (kind_.keepsCityCopy)
        return;
    showCity(!outwards);
    // CityOn makes a new copy, so the old ones go first and do not pile up.
    for (const Ref<Object>& copy : scene().findAll(format("{}(Clone)", CityOnOff_Chk::kResource)))
        copy->destroy();
}

void RegionGate::enterRegion() {
    showCity(false);
    region_ = scene().instantiate(scene().resource(kind_.resource));
    closePrompt();
}

void RegionGate::CityOn() {
    showCity(true);
    if (!kind_.keepsCityCopy)
        scene().instantiate(scene().resource(CityOnOff_Chk::kResource));
    closePrompt();
}

void RegionGate::showCity(bool shown) {
    CityOff->setActive(shown);
    for (const Ref<Object>& sea : seas)
        sea->setActive(shown);
    if (shown && region_)
        std::exchange(region_, {})->destroy();
}

void RegionGate::closePrompt() {
    waiting_ = false;
    prompt->hide();
    setSight(scene(), sight);
    freeze(false);
}

void RegionGate::freeze(bool frozen) {
    clock().timeScale = frozen ? 0 : 1;
    audio().listenerPaused = frozen;
}

// The qualified call passes over CrossOnOff2's override, which would search for the gas workers in
// each waiting frame.
void RegionGate::onLateFrame() {
    // Closing the pause menu must not set the car rolling towards a region that is not there yet.
    if (waiting_)
        RegionGate::freeze(true);
}

void RegionGate::onDestroy() {
    if (waiting_)
        RegionGate::freeze(false);
}

void CrossOnOff2::freeze(bool frozen) {
    RegionGate::freeze(frozen);
    if (frozen)
        animateGasWorkers(false);
    else
        after(kGasworkDelay, "Gaswork", [this] { animateGasWorkers(true); });
}

void CrossOnOff2::animateGasWorkers(bool enabled) {
    for (const Ref<Object>& worker : scene().findAll("GasWorker", Search::All))
        for (const Ref<Animator>& animator : worker->getAllInTree<Animator>(Search::All))
            animator->setEnabled(enabled);
}

void RingRoadCollider::onTriggerStay(Collider& other) {
    if (!isPlayer(other) || std::exchange(stepsLeft_, kStepsUntilGone) > 0)
        return;
    for (const Ref<Object>& piece : city)
        keepPlayerOutOf(*piece, other);
    swap(true);
}

// The player's contact sets the count back to 2, so passing between touching volumes does not
// swap. Without contact it goes 2, 1, 0, and the city returns at the second step.
void RingRoadCollider::onPhysicsStep() {
    if (stepsLeft_ > 0 && --stepsLeft_ == 0)
        swap(false);
}

void RingRoadCollider::swap(bool onRing) {
    for (const Ref<Object>& piece : ringRoad)
        piece->setActive(onRing);
    for (const Ref<Object>& piece : city)
        piece->setActive(!onRing);
    for (const JunctionSet& junction : sets) {
        junction.set->setActive(onRing);
        junction.set->setPose(onRing ? junction.onRing : junction.inCity);
    }
}

} // namespace rw
