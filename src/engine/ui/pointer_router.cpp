/*
 * Keeps a list of grips, each tying a finger or key to the control it holds, and turns input into
 * calls and events on those controls. A dispatch first drops grips whose finger or control is
 * lost, then follows touches, keys and the wheel. Touches and keys go through press, drag and
 * release; the wheel scrolls a view directly. A control has at most one grip. Handlers run inside
 * these calls and may change grips and layout, so grips are looked up again by finger.
 */
#include "engine/ui/pointer_router.hpp"

#include "engine/scene/object.hpp"

namespace rw::ui {

namespace {

/// Each key is a finger of its own, numbered from here.
constexpr int kFirstKeyFinger = 1000;
/// A finger that moves this far in a scroll view scrolls, and clicks nothing.
constexpr float kScrollThreshold = 10; ///< Canvas units
constexpr float kScrollPerNotch = 64;  ///< Canvas units
constexpr float kNotchesPerAxisUnit = 10;

int fingerOf(Key key) {
    return kFirstKeyFinger + int(key);
}

bool usable(const Placed& placed) {
    return placed.control() && placed.interactable && placed.control()->interactable;
}

/// Still in a state to be held; cheaper than a whole layout.
bool canBeHeld(const Control& control) {
    // One enabled group above is enough to forbid it. What covers the control is not looked at, so
    // a held one stays held when something slides over it.
    for (const Object* object = &control.object(); object; object = object->parent())
        if (const Ref<Group> group = object->get<Group>(); group && group->enabled() && !group->interactable)
            return false;
    return control.interactable && !frameOf(control.object()).edgeOn();
}

bool takesArrowKeys(const Object& object) {
    return object.getInParents<ArrowKeyTarget>() || object.getInTree<ArrowKeyTarget>();
}

} // namespace

void PointerRouter::dispatch() {
    dropLostGrips();
    for (const Touch& touch : input_.touches())
        follow(touch);
    followKeys();
    if (const float scroll = input_.axis(Axis::MouseScroll); scroll != 0)
        turnMouseWheel(scroll * kNotchesPerAxisUnit);
}

void PointerRouter::letGo(Control& control) {
    // One search is enough, as press refuses a control that is already held.
    const auto grip = std::ranges::find(grips_, &control, [](const Grip& g) { return g.control.get(); });
    if (grip != grips_.end())
        release(grip->pointer.finger, false);
}

bool PointerRouter::reachable(const Placed& placed) const {
    // Compares addresses, so `placed` has to be an entry of the layout's own list and not a copy.
    return usable(placed) && layout_.hit(placed.frame.pointAt(kCentre)) == &placed;
}

PointerRouter::Grip* PointerRouter::gripOf(int finger) {
    const auto grip = std::ranges::find(grips_, finger, [](const Grip& g) { return g.pointer.finger; });
    return grip == grips_.end() ? nullptr : &*grip;
}

Control* PointerRouter::usableAt(Vec2 pixel) {
    layout_.update();
    const Placed* top = layout_.hit(pixel);
    // The topmost element decides: if it is unusable the answer is null, not the control beneath
    // it.
    return top && usable(*top) ? top->control() : nullptr;
}

void PointerRouter::dropLostGrips() {
    const auto lost = [&](const Grip& grip) {
        // A key let go just now still counts as present, because followKeys has yet to turn it
        // into a click.
        const bool fingerGone = grip.key
                                    ? !input_.held(*grip.key) && !input_.released(*grip.key)
                                    : std::ranges::count(input_.touches(), grip.pointer.finger, &Touch::finger) == 0;
        return fingerGone || !grip.control || !canBeHeld(*grip.control);
    };
    // Releasing runs handlers that may change grips_, so each round searches from the start.
    for (auto grip = std::ranges::find_if(grips_, lost); grip != grips_.end();
         grip = std::ranges::find_if(grips_, lost))
        release(grip->pointer.finger, false);
}

void PointerRouter::follow(const Touch& touch) {
    const Pointer pointer{touch.finger, touch.position, touch.delta};
    if (touch.phase == TouchPhase::Began) {
        release(touch.finger, false);
        Control* control = usableAt(touch.position);
        // The arrow keys must not work whatever happens to lie over their control.
        if (control && (touch.finger != Input::kArrowFinger || takesArrowKeys(control->object())))
            press(*control, pointer);
        return;
    }
    if (const Grip* grip = gripOf(touch.finger); grip && grip->pointer.position != touch.position) {
        // May pass the finger to a scroll view. drag then looks the grip up again and moves
        // whichever control has it now.
        handOverToScrollView(pointer);
        drag(pointer);
    }
    // Looked up afresh, as the handlers above may have ended the grip. A click needs the held
    // control to be on top under the finger still.
    if (const Grip* grip = gripOf(touch.finger); grip && touch.lifted())
        release(touch.finger, touch.phase == TouchPhase::Ended && usableAt(touch.position) == grip->control.get());
}

void PointerRouter::followKeys() {
    for (int index = 0; index < int(Key::Count); ++index) {
        const Key key = Key(index);
        // Not tied to text editing, so a key that was down when editing began still lets go.
        if (input_.released(key))
            release(fingerOf(key), true);
        if (input_.pressed(key) && !input_.editingText)
            pressKey(key);
    }
}

void PointerRouter::pressKey(Key key) {
    // Stops at the first match, counted from the back, since press and stroke run handlers that
    // may outdate the list.
    for (const Placed& placed : layout_.update()) {
        Control* control = placed.control();
        if (!control)
            continue;
        if (control->shortcut == key && reachable(placed))
            return press(*control, {fingerOf(key), placed.frame.pointAt(kCentre), {}}, key);
        const auto keyStroke = std::ranges::find(control->keyStrokes, key, &Control::KeyStroke::key);
        // The frame is copied because stroke goes on using it after handlers have run.
        if (keyStroke != control->keyStrokes.end() && reachable(placed))
            return stroke(*control, BoxFrame(placed.frame), *keyStroke);
    }
}

void PointerRouter::stroke(Control& control, const BoxFrame& frame, Control::KeyStroke stroke) {
    Pointer pointer{fingerOf(stroke.key), frame.pointAt(kCentre), {}};
    press(control, pointer, stroke.key);
    for (const Vec2& share : stroke.path) {
        // Path points are shares of the box: from the centre of an upright box 200 px wide to a
        // share of x = 1, the delta is 100 px.
        pointer.delta = frame.pointAt(share) - pointer.position;
        pointer.position += pointer.delta;
        drag(pointer);
    }
    // The whole gesture ends here, so the key's later release finds no grip.
    release(pointer.finger, false);
}

/// The mouse has no position unless it is pressed, so the wheel works the topmost scroll view that is not covered.
void PointerRouter::turnMouseWheel(float notches) {
    const std::span<const Placed> all = layout_.update();
    for (auto placed = all.rbegin(); placed != all.rend(); ++placed) {
        auto* view = usable(*placed) ? dynamic_cast<ScrollView*>(placed->control()) : nullptr;
        // The view's middle must show the view or something inside it; otherwise the next one
        // further back is tried.
        const Placed* top = view ? layout_.hit(placed->frame.pointAt(kCentre)) : nullptr;
        if (!top || !top->element->object().isInside(view->object()))
            continue;
        view->onBeginScroll.raise();
        view->stop();
        view->scrollBy((view->vertical ? Vec2(0, -notches) : Vec2(notches, 0)) * kScrollPerNotch);
        view->onEndScroll.raise();
        return;
    }
}

void PointerRouter::press(Control& control, const Pointer& pointer, std::optional<Key> key) {
    if (control.held_ || !control.running())
        return;
    // The grip and the flag are in place before pressed runs, so that it can already let go. In
    // that case onDown is not raised.
    grips_.push_back({control, pointer, pointer.position, key});
    control.held_ = true;
    control.pressed(pointer);
    if (control.held_)
        control.onDown.raise(pointer);
}

void PointerRouter::drag(const Pointer& pointer) {
    Grip* grip = gripOf(pointer.finger);
    if (!grip)
        return;
    // Stored before the handlers run, so that an onUp raised from one of them carries the newest
    // position.
    grip->pointer = pointer;
    Control& control = *grip->control;
    control.dragged(pointer);
    if (control.held_)
        control.onDrag.raise(pointer);
}

void PointerRouter::handOverToScrollView(const Pointer& pointer) {
    // The caller has checked that there is a grip. The reference points into grips_ and must not
    // be read after the release below.
    const Grip& grip = *gripOf(pointer.finger);
    if (grip.control->usesDrags())
        return;
    const Ref<ScrollView> view = grip.control->object().getInParents<ScrollView>();
    if (!view || !view->interactable)
        return;
    const BoxFrame frame = frameOf(view->object());
    // Measured from where the press began, in the view's units: in an upright view with 2 px for
    // each unit, 10 units along its axis are 20 px.
    if (length((frame.toLocal(pointer.position) - frame.toLocal(grip.start)) * view->axes()) < kScrollThreshold)
        return;
    release(pointer.finger, false);
    press(*view, pointer);
}

void PointerRouter::release(int finger, bool click) {
    const Grip* found = gripOf(finger);
    if (!found)
        return;
    // Copied and erased before the handlers run, so that a letGo from within one finds nothing to
    // release a second time.
    const Grip grip = *found;
    grips_.erase(grips_.begin() + (found - grips_.data()));
    Control* control = grip.control.get();
    if (!control)
        return;
    control->held_ = false;
    control->released();
    control->onUp.raise(grip.pointer);
    // Asked after onUp, whose handlers may have stopped the control.
    if (click && control->running()) {
        control->clicked();
        control->onClick.raise();
    }
}

} // namespace rw::ui
