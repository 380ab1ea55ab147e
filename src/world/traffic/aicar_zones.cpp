// What the zones along the road make a traffic car do: slow down, signal, wait at a stop.
#include "common/tags.hpp"
#include "world/traffic/aicar.hpp"

namespace rw {
namespace {

constexpr float kBusWait = 7;        // s
constexpr float kBlinkPeriod = 0.8f; // s

// The code given to the car for each zone tag; enterSignalZone tests every row, so if a zone
// carried two of these tags, the lower row would win.
constexpr std::pair<tag::Tag, LaneCode> kCodeZones[] = {
    {tag::AICarLightCol31, LaneCode::SideLeft}, {tag::AICarLightCol33, LaneCode::SideRight},
    {tag::AICarLightCol41, LaneCode::Left},     {tag::AICarLightCol44, LaneCode::Right},
    {tag::ArrowLigStart2, LaneCode::Left},      {tag::ArrowLigStart3, LaneCode::Right},
};

// These zones set the lane code and arm the blinkers at once, and leaving them clears both. The
// code from an AICarLightCol zone outlasts its zone, for a later ArrowLigStart to use.
bool bringsItsOwnCode(const Collider& zone) {
    return zone.hasTag(tag::ArrowLigStart2) || zone.hasTag(tag::ArrowLigStart3);
}

} // namespace

void AICAR::onTriggerEnter(Collider& zone) {
    if (drivenByPlayer())
        return;
    if (zone.hasTag(tag::SlowZone)) {
        // Set even if the car is braking and its torque is left alone.
        SlowZone = true;
        if (running() && AICarDrive == Driver::Traffic && !isBraking)
            setTorques(Axles::Main, maxTorque * 0.5f, 0);
    } else if (zone.hasTag(tag::BusZone2) && Bus) {
        if (const Ref<Object> wall = zone.object().child("Busstop"))
            Busstop = wall;
        // Repeated, since the bus in front raises the wall again as it leaves.
        every(kBusWait, kBusWait, "BusCol", &AICAR::BusCol);
    } else {
        enterSignalZone(zone);
    }
}

void AICAR::enterSignalZone(const Collider& zone) {
    for (const auto& [tag, code] : kCodeZones)
        if (zone.hasTag(tag))
            AICarLightColName = code;
    if (bringsItsOwnCode(zone))
        ArrowZone = true;
    // Only arms the blinkers, and startBlinker picks the side from the code. After AICarLightCol31
    // has set SideLeft, ArrowLigStart therefore leads to a left signal.
    if (bringsItsOwnCode(zone) || zone.hasTag(tag::ArrowLigStart))
        arrowlightOnOff = arrowlight1 = true;
}

void AICAR::onTriggerExit(Collider& zone) {
    if (drivenByPlayer())
        return;
    if (zone.hasTag(tag::SlowZone)) {
        SlowZone = false;
        if (running() && AICarDrive == Driver::Traffic && !isBraking)
            setTorques(Axles::Main, maxTorque, 0);
    } else if (zone.hasTag(tag::BusZone2) && Bus) {
        // Cancelled along with raising the wall, or the next repeat would hide it again and let
        // the following bus through without a stop.
        cancelCalls("BusCol");
        Busstop->show();
    } else if (zone.hasTag(tag::ArrowLigStart)) {
        stopBlinkers();
    } else if (bringsItsOwnCode(zone)) {
        stopBlinkers();
        AICarLightColName = LaneCode::None;
        ArrowZone = false;
    }
}

// A car that is hidden inside a zone gets no exit from it.
void AICAR::leaveZones() {
    stopBlinkers();
    SlowZone = ArrowZone = isBraking = false;
    // Asked before the calls are cancelled, since a pending BusCol is what tells that this bus was
    // still at the stop and may have left the wall hidden.
    if (isCallPending("BusCol") && Busstop)
        Busstop->show();
    cancelCalls("BusCol");
}

void AICAR::BusCol() {
    Busstop->hide();
}

void AICAR::startBlinker() {
    // arrowlight1 is a latch: it drops once the timers are set, so calling this again does not
    // stack a second pair.
    if (!arrowlight1 || !arrowlightOnOff)
        return;
    // With any other LeftTurnCar nothing starts and the latch stays up, so a later call can still
    // begin the signal.
    if (turnsLeft(AICarLightColName) && (LeftTurnCar == 0 || LeftTurnCar == 14)) {
        every(0, kBlinkPeriod, "blink", &AICAR::allowlightL1);
        // Half a period behind the dark call: dark at 0 and 0.8 s, lit at 0.4 and 1.2 s.
        every(kBlinkPeriod / 2, kBlinkPeriod, "blink", &AICAR::allowlightL2);
        arrowlight1 = false;
    } else if (turnsRight(AICarLightColName)) {
        every(0, kBlinkPeriod, "blink", &AICAR::allowlightR1);
        every(kBlinkPeriod / 2, kBlinkPeriod, "blink", &AICAR::allowlightR2);
        arrowlight1 = false;
    }
}

// Cancels the timers before darkening both sides, so that no lamp stays lit, and raises the latch
// for the next signal.
void AICAR::stopBlinkers() {
    arrowlightOnOff = false;
    arrowlight1 = true;
    cancelCalls("blink");
    allowlightL1();
    allowlightR1();
}

void AICAR::light(const Ref<Object>& front, const Ref<Object>& rear, bool lit) {
    // Goes through pointers, which copies no Ref; either lens may be absent.
    for (const Ref<Object>* lens : {&front, &rear})
        if (*lens)
            (*lens)->setActive(lit);
}

} // namespace rw
