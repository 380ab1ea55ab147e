/*
 * Moves scenery trains a little each frame and puts them back at their origin objects once they
 * pass an end. In the paired kinds run() moves the trains that are not waiting, then restartAt()
 * checks the ends and holds the first to finish until the other is back. TrainMove reads the first
 * train's position between those two calls to work the crossing. MoveToTrain shares none of this
 * and only changes an object's carrier.
 */
#include "world/trains/trains.hpp"

#include "world/carriers/carriage.hpp"

namespace rw {

void PairedTrains::run() {
    if (!moveon1)
        Train->translate(-kRight * Velocity * deltaTime());
    if (!moveon2)
        Train2->translate(-kRight * Velocity2 * deltaTime());
}

void PairedTrains::restartAt(float end, float end2) {
    if (Train->localPosition().x <= end) {
        Train->setPosition(TrainOriginPosition->position());
        moveon1 = true;
    }
    if (Train2->localPosition().x >= end2) {
        Train2->setPosition(TrainOriginPosition2->position());
        moveon2 = true;
    }
    // Both are back, so they leave together on the next frame.
    if (moveon1 && moveon2)
        moveon1 = moveon2 = false;
}

void TrainMove::onFrame() {
    // The gap between the last two keeps the crossing from closing again.
    constexpr float kCloseFrom = -150, kCloseUntil = -870, kOpenFrom = -880;
    run();
    // Read before restartAt(), which may send the train back to its start.
    const float x = Train->localPosition().x;
    // turn lets each change happen once per run and not on every frame: the gates close at -150
    // and open at -880.
    if (!turn && x <= kCloseFrom && x >= kCloseUntil)
        setClosed(true);
    if (turn && x <= kOpenFrom)
        setClosed(false);
    restartAt(-2198, 833.64f);
}

void TrainMove::setClosed(bool closed) {
    constexpr float kFlashPeriod = 1.16f; // s
    turn = closed;
    TrainUpLight->setActive(closed);
    TrainUpLight2->setActive(closed);
    for (const Ref<Animator>& barrier : {anim, anim2})
        barrier->play(closed ? "RailGateDown" : "RailGateUp");
    if (closed) {
        every(0, kFlashPeriod, "allowlightL1", [this] { flash(true, false); });
        // Starts half a period late, so the two sides alternate every 0.58 s.
        every(kFlashPeriod / 2, kFlashPeriod, "allowlightL2", [this] { flash(false, true); });
    } else {
        cancelCalls("allowlightL1");
        cancelCalls("allowlightL2");
        // Cancelling alone would leave the side that flashed last alight.
        flash(false, false);
    }
}

void TrainMove::flash(bool left, bool right) {
    TrainLightLeft->setActive(left);
    TrainLightLeft2->setActive(left);
    TrainLightRight->setActive(right);
    TrainLightRight2->setActive(right);
}

void TrainMovePlayground::onFrame() {
    run();
    restartAt(-1000, 0);
}

void TrainMove_Airport::onFrame() {
    Train->translate(kForward * Velocity * deltaTime());
    Train2->translate(-kForward * Velocity * deltaTime());
    if (Train2->localPosition().x >= 2000)
        Train2->setPosition(TrainOriginPosition2->position());
    if (Train->localPosition().x <= 0)
        Train->setPosition(TrainOriginPosition->position());
}

void MoveToTrain::put(Object* parent) {
    // A null parent takes the child off its carrier, and it is still put at Position.
    setCarrier(*ChildObject, parent);
    putAt(*ChildObject, Position->pose());
}

} // namespace rw
