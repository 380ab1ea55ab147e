/*
 * Carries a press through a timed movement: press() flips the state and calls begin(), which
 * starts the animators, sounds, windows and boost and returns the seconds for which the switch
 * stays dead. DoorTime() then makes it ready and calls arrive() for what comes at the end.
 * SianOpen replaces both steps to move two parts in turn, and Neon ties switching on to the key.
 */
#include "vehicle/parts/part_toggle.hpp"

#include "cockpit/gear_swich.hpp"
#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace rw {
namespace {

constexpr std::size_t kRoof = 0, kHoops = 1;

void showAll(const std::vector<Ref<Object>>& objects, bool shown) {
    for (const Ref<Object>& object : objects)
        object->setActive(shown);
}

void sound(const Ref<AudioSource>& source) {
    if (source)
        source->play();
}

} // namespace

void TimedToggle::press() {
    // Only opening asks mayOpen(), so a part that is already open can be closed whatever it says.
    if (!DoorTimeChk || (!DoorChk && !mayOpen()))
        return;
    DoorChk = !DoorChk;
    for (const Indicator& picture : pictures)
        picture.show(DoorChk);
    // A kind with no delay stays ready and never gets arrive().
    if (const float seconds = begin(DoorChk); seconds > 0) {
        DoorTimeChk = false;
        after(seconds, "DoorTime", &TimedToggle::DoorTime);
    }
    onSwitched.raise(DoorChk);
}

void TimedToggle::DoorTime() {
    DoorTimeChk = true;
    arrive(DoorChk);
}

float PartToggle::begin(bool open) {
    used_ = true;
    showAll(shownWhileOpen, open);
    showAll(hiddenWhileOpen, !open);
    if (open) {
        // A late covering must not hit a part that has opened again: MustangGun is ready after
        // 1.18 s but covered only at 1.2 s.
        cancelCalls("Shut");
        layBare(true);
    } else {
        after(kind_.shutTime, "Shut", [this] { layBare(false); });
    }

    if (open || kind_.windowDelay == 0)
        moveWindows(open);
    else if (windows->isOpen())
        after(kind_.windowDelay, "WindowClose", [this] { moveWindows(false); });

    if (open && kind_.liftDelay > 0)
        after(kind_.liftDelay, "DoorUp", [this] { playAll(true); });
    else
        playAll(open);
    sound(open ? openSound : closeSound);
    boosted.apply(kind_.boost, open);
    return kind_.delay;
}

void PartToggle::arrive(bool open) {
    for (const Ref<Animator>& animator : animators) {
        animator->setFloat(kSpeed, 0);
        if (kind_.parksAnimator)
            animator->setEnabled(open);
    }
    if (!open)
        sound(latchSound);
}

/// Hiding the model stops its animators, perhaps half way.
void PartToggle::onEnable() {
    // A part that was never pressed is left as it is.
    for (std::size_t i = 0; used_ && i < animators.size(); ++i) {
        const PartStates& states = kind_.states[i];
        // A shut one-clip part is put at the start of its open state, any other at the end of the
        // state it last went to.
        const bool rewound = !isOpen() && states.reversible();
        animators[i]->setEnabled(true);
        animators[i]->play(isOpen() || rewound ? states.open : states.close, rewound ? 0 : 1);
    }
}

void PartToggle::play(std::size_t index, bool open) {
    const PartStates& states = kind_.states[index];
    Animator& animator = *animators[index];
    animator.setEnabled(true);
    animator.setFloat(kSpeed, open ? 1 : -1);
    animator.play(open || states.reversible() ? states.open : states.close);
}

void PartToggle::playAll(bool open) {
    for (std::size_t i = 0; i < animators.size(); ++i)
        play(i, open);
}

void PartToggle::moveWindows(bool open) {
    if (windows && windows->isOpen() != open)
        windows->press();
}

void PartToggle::layBare(bool bare) {
    showAll(shownUntilShut, bare);
    if (cover)
        cover->setEnabled(!bare);
}

float SianOpen::begin(bool open) {
    // On closing, the hoops move first; after the 1 s delay arrive() starts the roof, and a seated
    // driver is back 0.7 s later, at about 1.7 s.
    play(open ? kRoof : kHoops, open);
    moveWindows(open);
    sound(open ? openSound : closeSound);
    if (open)
        showDriver(false);
    return kind().delay;
}

void SianOpen::arrive(bool open) {
    Openobject1->setActive(open);
    Openobject2->setActive(!open);
    play(open ? kHoops : kRoof, open);
    showDriver(open);
    if (!open)
        after(kReturnTime, "DoorTime2", [this] { showDriver(true); });
}

void SianOpen::showDriver(bool shown) {
    if (Person)
        Person->setActive(shown && !(OutPerson && OutPerson->active()));
}

bool Neon::mayOpen() const {
    return !imt2 || imt2->keyswnum;
}

void Neon::Keyoff() {
    // press() flips the state, so a neon that is off must be left alone.
    if (isOpen() && !(imt2 && imt2->keyswnum))
        press();
}

} // namespace rw
