/*
 * Turns touches on swatches into colour announcements for the car bodies. Each swatch gets a
 * listener that tracks whether the pointer is inside and hands on the control's events with its
 * object. The wheel takes the clicked object's name as an index into its colours and raises the
 * shared event. Free functions scale swatches in and out.
 */
#include "shell/paint/colour_wheel.hpp"

#include "engine/scene/tween.hpp"
#include "shell/effects/event_center.hpp"

namespace rw {

void EventTriggerListener::onCreate() {
    const Ref<ui::Control> control = object().get<ui::Control>();
    if (!control)
        return;
    control->onDown.subscribe(*this, [this](const ui::Pointer& pointer) {
        // Entering is raised before onDown, and leaving after onUp, so a press and its release
        // fall between the two.
        track(pointer, true);
        onDown.raise(object(), pointer);
    });
    control->onDrag.subscribe(*this, [this](const ui::Pointer& pointer) {
        track(pointer, object().get<ui::Box>()->screenRect().contains(pointer.position));
    });
    control->onUp.subscribe(*this, [this](const ui::Pointer& pointer) {
        onUp.raise(object(), pointer);
        track(pointer, false);
    });
    // The control's click brings no pointer, so the one last seen by track is handed on.
    control->onClick.subscribe(*this, [this] { onClick.raise(object(), latest_); });
}

void EventTriggerListener::track(const ui::Pointer& pointer, bool inside) {
    latest_ = pointer;
    // Raises only on a change. Dragging off the control raises onExit once; a release out there
    // then raises onUp alone, since inside_ is already false.
    if (inside != std::exchange(inside_, inside))
        (inside ? onEnter : onExit).raise(object(), pointer);
}

void ColorWheel::onStart() {
    InitColliderAddListeners();
    // Hidden first and shown again by the last call, so the wheel is open once onStart is done.
    SetBeginState();
    scene().shared<EventCenter::ConfigEvent>().ClickBodyEvent.subscribe(*this, &ColorWheel::ClickBodyEvent);
    ShowColorWheel(true);
}

void ColorWheel::InitColliderAddListeners() {
    for (const Ref<Object>& swatch : colorTfs)
        EventTriggerListener::Get(*swatch).onClick.subscribe(*this, &ColorWheel::OnClickChild);
}

void ColorWheel::ShowColorWheel(bool show) {
    if (!show)
        return;
    rootTransform->show();
    isOpened = true;
}

void ColorWheel::OnClickChild(Object& go, const ui::Pointer& pointer) {
    // A swatch named "3" announces colors[3]. A name that doesn't start with a number, or an index
    // past the end of the list, throws.
    scene().shared<EventCenter::ConfigEvent>().RaiseClickColorWheel(colors.at(std::stoul(go.name())), pointer);
}

void ColorWheelAnim::SetBeginState(std::span<const Ref<Object>> swatches) {
    for (const Ref<Object>& swatch : swatches)
        swatch->setLocalScale(Vec3(0));
}

void ColorWheelAnim::PlayForward(Component& owner, std::span<const Ref<Object>> swatches) {
    for (const Ref<Object>& swatch : swatches)
        tweenLocalScale(owner, *swatch, Vec3(1), 0);
}

void ColorWheelAnim::PlayBackward(Component& owner, std::span<const Ref<Object>> swatches,
                                  std::function<void()> onComplete) {
    Ref<Tween> last;
    // Only the last swatch's tween carries the callback, so it is attached once however many there
    // are. With no swatches it is dropped uncalled.
    for (const Ref<Object>& swatch : swatches)
        last = tweenLocalScale(owner, *swatch, Vec3(0), 0);
    if (last)
        last->onComplete(std::move(onComplete));
}

} // namespace rw
