/*
 * Runs a launch as a chain of flags and timed calls. Entering the start volume asks for engines
 * and pad flames; the main block's frame starts its flames and sound, and its thrust follows 3 s
 * later. Scene changes run on their own timers, and at the end GoGoGo marks the parts, which act
 * on GoVar in their own frames.
 */
#include "world/rocket/rocket.hpp"

#include "world/carriers/carriage.hpp"

namespace rw {

void PhysicsSwitch::onFrame() {
    if (!GoVar)
        return;
    object().get<Body>()->setKinematic(false);
    object().get<BoxCollider>()->setEnabled(true);
    // The change is made once; switching the script off keeps later frames from repeating it.
    setEnabled(false);
}

void PhysicsSwitch2::onFrame() {
    if (!GoVar)
        return;
    object().get<BoxCollider>()->setEnabled(false);
    setEnabled(false);
}

void ThrustParts::onStart() {
    rocket = object().get<Body>();
    RocketFlame = object().child("flames_flame_red");
}

void ThrustParts::onFrame() {
    constexpr float kMainThrust = 1200, kFuelTime = 10; // N, s
    // EngineOn lets this run once. The main part goes to 1200 N and keeps it; the others push with
    // their own thrust for 10 s and then add a force of zero.
    if (GoVar && !EngineOn) {
        EngineOn = true;
        if (MainChk)
            thrust = kMainThrust;
        else
            after(kFuelTime, "burnOut", [this] {
                thrust = 0;
                RocketFlame->hide();
            });
    }
    if (EngineOn)
        rocket->addLocalForce(kForward * thrust);
}

void ThrustMainBlock::EngineStartGo() {
    EngineStart();
    for (const Ref<Object>& view : {CameraMan, CameraMan2})
        if (view)
            view->hide();
    CameraSpaceA->show();
    after(18, "MoveSpace2", &ThrustMainBlock::MoveSpace2);
}

void ThrustMainBlock::onFrame() {
    if (turnOn && !std::exchange(turnOn2, true)) {
        startRoutine(liftOff());
        for (const Ref<ParticleSystem>& flame : flames)
            flame->play();
        engineSource->play();
    }
    if (EngineOn)
        rocket->addLocalForce(kUp * thrust);
}

Routine ThrustMainBlock::liftOff() {
    co_await wait(3);
    EngineOn = true;
}

void ThrustMainBlock::MoveSpace2() {
    SunEarth->hide();
    SunSpace->show();
    scene().shared<Environment>() = skyBoxMaterial;
    // After the 18 s in EngineStartGo this adds 5 s, so the stages separate 23 s after the launch
    // is asked for, about 20 s into the main thrust.
    after(5, "MoveSpace3", &ThrustMainBlock::MoveSpace3);
}

void ThrustMainBlock::MoveSpace3() {
    SpaceCanvas->show();
    for (const Ref<ThrustParts>& part : imt)
        part->GoGoGo();
    for (const Ref<PhysicsSwitch>& part : imd)
        part->GoGoGo();
    imo1->GoGoGo();
}

void ThrustMainBlock::ShowUI() {
    MenuChk = !MenuChk;
    for (const Ref<Object>& menu : SpaceMenu)
        menu->setActive(MenuChk);
}

void LaunchPadFlames::onFrame() {
    if (turnon && !std::exchange(turnon2, true))
        for (const Ref<ParticleSystem>& flame : baseflames)
            flame->play();
}

void GoToSpace::onPlayerEnter() {
    imt->EngineStartGo();
    imt2->EngineStart();
}

void RoketCollider::onPlayerEnter() {
    RoketButton->show();
    cameras.setFarClip(250);
}

void RoketCollider::onPlayerExit() {
    RoketButton->hide();
    cameras.setFarClip(200);
}

void UpToRoket::lift() {
    if (!ChildObject->active())
        return;
    setCarrier(*ChildObject, ParentObject.get());
    putAt(*ChildObject, TopPosition->pose());
}

} // namespace rw
