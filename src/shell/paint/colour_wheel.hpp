#pragma once

#include "engine/scene/script.hpp"
#include "engine/ui/controls.hpp"

namespace rw {

/// Hands on the pointer events of the control on its object, together with that object.
class EventTriggerListener final : public Script {
public:
    using VoidDelegate = Event<Object&, const ui::Pointer&>;
    VoidDelegate onClick, onDown, onEnter, onExit, onUp;

    static EventTriggerListener& Get(Object& object) { return object.getOrAdd<EventTriggerListener>(); }

    void onCreate() override;

private:
    void track(const ui::Pointer& pointer, bool inside);

    ui::Pointer latest_;
    bool inside_ = false;
};

/// A set of swatches, each named by the index of its colour. Touching one announces that colour to the car bodies.
class ColorWheel final : public Script {
public:
    std::vector<Ref<Object>> colorTfs;
    Ref<Object> rootTransform;
    bool isOpened = false;
    std::vector<Color> colors;

    /// Once shown, the wheel stays: false does nothing, here and in ClickBodyEvent.
    void ShowColorWheel(bool show);
    void ClickBodyEvent(bool click) { ShowColorWheel(click); }
    void OnClickChild(Object& go, const ui::Pointer& pointer);

    void onStart() override;

private:
    void InitColliderAddListeners();
    void SetBeginState() { rootTransform->hide(); }
};

/// Scales swatches in and out, at the next step of the tweens.
namespace ColorWheelAnim {
void SetBeginState(std::span<const Ref<Object>> swatches);
void PlayForward(Component& owner, std::span<const Ref<Object>> swatches);
void PlayBackward(Component& owner, std::span<const Ref<Object>> swatches, std::function<void()> onComplete);
} // namespace ColorWheelAnim

} // namespace rw
