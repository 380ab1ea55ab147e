/*
 * Objects of the player's ride along by becoming children of a vehicle when the player enters its
 * trigger, and go back when the player leaves. setCarrier() remembers the parent that an object
 * had at its first call, so a null carrier returns it there. The plane also runs its ramp, and the
 * ferry moves itself, while BoardingGate reads a WaypointsTraveler to decide when a platform's
 * trigger is on.
 */
#include "world/carriers/carriers.hpp"

#include "world/carriers/carriage.hpp"
#include "world/regions/area_switches.hpp"

namespace rw {
namespace {

void setCarrierOf(std::initializer_list<Ref<Object>> objects, Object* carrier) {
    for (const Ref<Object>& carried : objects)
        if (carried)
            setCarrier(*carried, carrier);
}

} // namespace

namespace Tovarin {

void Airplane::onFrame() {
    // Between the two limits the button keeps its state, so it doesn't flicker at the edge: at
    // 3995 m² nothing changes.
    constexpr float kShowWithin = 3990, kHideBeyond = 4000; // m²
    Cardistance = lengthSquared(MainCar->position() - Plane->position());
    if (Cardistance <= kShowWithin || Cardistance >= kHideBeyond)
        PlaneDoorbutton->setActive(Cardistance <= kShowWithin);
}

void Airplane::Door() {
    constexpr float kRampTime = 7; // s
    if (!DoorTimeChk)
        return;
    // This flips DoorChk before the next line reads it, so a shut ramp becomes true here and then
    // plays "airplaneDown".
    noteRamp(!DoorChk);
    anim->play(DoorChk ? "airplaneDown" : "airplaneUp");
    DoorTimeChk = false;
    after(kRampTime, "DoorTime", &Airplane::DoorTime);
}

void Airplane::setFlying(bool flying) {
    noteRamp(!flying);
    if (flying)
        planesc->autodoorUp();
    else
        planesc->autodoorDown();
}

void Airplane::noteRamp(bool open) {
    DoorChk = open;
    Doorobject->sprite = open ? Dooron : Dooroff;
}

void Airplane::onPlayerEnter() {
    anotherColl->hide();
    planesc->MoveInvoke();
    Audio1->play();
    if (carriesBike())
        return setCarrierOf({ChildObject3}, ParentObject.get());
    setCarrierOf({ChildObject, ChildObject2}, ParentObject.get());
    setSight(scene(), 300);
}

void Airplane::onPlayerExit() {
    anotherColl->show();
    if (carriesBike())
        return setCarrierOf({ChildObject3}, nullptr);
    // ChildObject3 is in this list too, in case the motorbike was switched off aboard. For an
    // object that is already home the call changes nothing.
    setCarrierOf({ChildObject, ChildObject2, ChildObject3}, nullptr);
    setSight(scene(), homeSight(scene()));
}

void MonorailUp::carry(Object* carrier) {
    for (const Ref<Object>& carried : {ChildObject, ChildObject2})
        if (carried && carried->active())
            return setCarrier(*carried, carrier);
}

} // namespace Tovarin

void BoardingGate::onFrame() {
    // A pause at a station sets MoveSpeed to 0 but leaves moving() true, so both are tested.
    const bool standing = !ride->moving() || ride->MoveSpeed == 0;
    trigger->setEnabled(standing || platform->ChildObject->isInside(*platform->ParentObject));
}

void BoatMove::onFrame() {
    constexpr float kFarBank = 4.9f; // local z
    Boat->translate(kForward * Velocity * deltaTime());
    if (Boat->localPosition().z >= kFarBank)
        Boat->setPosition(BoatOriginPosition->position());
}

void BoatMove::onPlayerEnter() {
    if (ChildObject->active())
        setCarrier(*ChildObject, ParentObject.get());
}

void BoatMove::onPlayerExit() {
    if (ChildObject->active())
        setCarrier(*ChildObject, nullptr);
}

} // namespace rw
