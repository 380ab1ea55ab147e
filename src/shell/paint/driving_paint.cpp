/*
 * Repaints the driven car from the palette and places the point where the colour wave starts. That
 * point moves ahead with the car's speed, and changeColor reads its position at the moment of the
 * press. The palette button keeps its sprite and the palette's visibility in step, and closes the
 * palette when disabled.
 */
#include "shell/paint/driving_paint.hpp"

#include "common/pref_keys.hpp"
#include "engine/physics/body.hpp"

namespace rw {
namespace {

constexpr float kAheadAtRest = 3; // m

std::optional<float> leadOf(CarSlot slot) {
    using enum CarSlot;
    // These cars keep the point where the model has it.
    if (!isPaintable(slot) || isOneOf(slot, {Scarlet, Maverick}))
        return {};
    return slot == Lumo ? 1.0f : slot == Vesper ? 1.2f : 1.3f;
}

} // namespace

void DemoManagerJuhang::changeColor(int no) {
    const CarSlot slot = pref::storedCar(prefs());
    ColorSound->play();
    if (isPaintable(slot))
        palette.paint(*model, slot, no, MainCar->child("PaintPos")->position(), prefs());
}

void PaintPos::onStart() {
    lead_ = leadOf(pref::storedCar(prefs()));
}

void PaintPos::onFrame() {
    // At 20 m/s a lead of 1.3 s puts the point 20 * 1.3 + 3 = 29 m ahead; at rest it is 3 m.
    if (lead_)
        object().setLocalPosition({lp.x, lp.y, length(rb->velocity()) * *lead_ + kAheadAtRest});
}

void ColorBtn::setOpen(bool open) {
    Nchk = open;
    // Both may already be gone when the scene is being taken down.
    if (keyobject)
        keyobject->sprite = open ? keyon : keyoff;
    if (ColorPal)
        ColorPal->setActive(open);
}

} // namespace rw
