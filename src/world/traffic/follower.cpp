/*
 * Moves the CarDistanceLink's object to its target on every physics step, once UpdateChk is set.
 * The target is found by name for the player's own vehicle or figure, while FindDistanceObj hands
 * over a traffic car directly when it is enabled. That also holds the player's own car still until
 * CarChk frees it.
 */
#include "world/traffic/follower.hpp"

#include "common/layers.hpp"
#include "common/mode.hpp"
#include "common/tags.hpp"
#include "engine/physics/body.hpp"

namespace rw {
namespace {

constexpr float kDrivenMass = 1400, kLeftMass = 500; // kg

} // namespace

void CarDistanceLink::CarBikeChk() {
    follow(isMotorbike(pref::storedCar(prefs())) ? "Motorbike1" : "Car");
    UpdateChk = true;
}

void CarDistanceLink::trdPerson() {
    const int person = prefs().getInt(pref::PersonActive);
    if (!isLicenceTest(storedMode(prefs())) && (person == 0 || person == 1))
        follow("Character/Man");
}

// The scene must hold a body of this name with that child, as neither is checked here.
void CarDistanceLink::follow(std::string_view body) {
    FindCar = scene().find(body)->child("CarDistanceObj_Car");
}

void CarDistanceLink::CarChk() {
    follow("Car");
    leaveOwnCar(false);
}

void CarDistanceLink::leaveOwnCar(bool left) {
    // Does nothing if there is no "Car" or it has no body.
    if (const Ref<Object> car = scene().find("Car"))
        if (const Ref<Body> body = car->get<Body>())
            body->setKinematic(left);
}

void CarDistanceLink::onPhysicsStep() {
    if (UpdateChk)
        object().setPosition(FindCar->position());
}

void FindDistanceObj::onEnable() {
    imtF->AICarChk();
    imtF->FindCar = object();
    imtF->leaveOwnCar(true);
    AICar->get<Body>()->setMass(kDrivenMass);
    // Without the AI tag, DistanceManager::onDisable no longer puts the car back at its start, and
    // CrossOnOff reacts to it as to the player.
    AICar->setTag(tag::FreeJuhang);
    AICar->setLayer(layer::MainCar);
    for (const Ref<Object>& detached : {AICar, AICarCamera, AICarCamera2})
        if (detached)
            detached->setParent(nullptr);
}

// Undoes tag, layer and mass only: the car stays detached, and the link keeps its target until
// trdPerson or another call changes it.
void FindDistanceObj::onDisable() {
    AICar->setTag(tag::AI);
    AICar->setLayer(layer::AICar);
    AICar->get<Body>()->setMass(kLeftMass);
}

} // namespace rw
