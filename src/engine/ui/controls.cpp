/*
 * Holds the behaviour of the interface's controls: toggles, sliders, text fields, scroll views and
 * arrow key targets. Input and program code go through the same setters, which store the new
 * state, refresh the visible parts and raise onChange last, if the value really changed. Dragging
 * reaches sliders and scroll views as pointer positions in pixels, converted through a box's
 * frame. Text entry, gliding and arrow key claims run in onFrame().
 */
#include "engine/ui/controls.hpp"

#include <utility>

#include "engine/core/utf8.hpp"
#include "engine/scene/game.hpp"
#include "engine/ui/interface.hpp"

namespace rw::ui {

namespace {

constexpr float kGlideDecay = 4;      ///< 1/s
constexpr float kVelocityEasing = 20; ///< 1/s
constexpr float kSlowestGlide = 4;    ///< Canvas units a second

} // namespace

void Control::onDisable() {
    // A scene that is being left has no use for the release.
    if (held_ && game().scene() == &scene())
        scene().shared<Interface>().router_.letGo(*this);
}

// Toggle

void Toggle::setOn(bool on) {
    const bool changed = std::exchange(on_, on) != on;
    showState();
    if (!changed)
        return;
    // Only switching on reaches the alternatives, so toggles that list each other do not recurse.
    // Their onChange comes before this one's, when on_ is already set here.
    for (const Ref<Toggle>& other : alternatives)
        if (on && other)
            other->setOn(false);
    onChange.raise(on);
}

void Toggle::showState() {
    if (onMark)
        onMark->setActive(on_);
    if (offMark)
        offMark->setActive(!on_);
}

// Slider

void Slider::setValue(float wanted) {
    // NaN would pass through the clamp, be stored and count as a change each time.
    if (std::isnan(wanted))
        return;
    const float before = value();
    value_ = std::clamp(wholeNumbers ? roundHalfEven(wanted) : wanted, min, max);
    showValue();
    if (value_ != before)
        onChange.raise(value_);
}

void Slider::dragged(const Pointer& pointer) {
    // The handle is placed by anchors, which are shares of its parent, so the parent is the track
    // to measure against.
    const BoxFrame track = frameOf(handle ? *handle->object().parent() : object());
    const float share =
        inverseLerp(track.rect.min()[axis()], track.rect.max()[axis()], track.toLocal(pointer.position)[axis()]);
    // Steps count from zero, not from min: with step 2, a wanted 3.2 gives round(1.6) / 0.5 = 4.
    // Only dragging snaps to steps; setValue() called directly does not.
    const float wanted = lerp(min, max, alongTrack(share));
    // Dividing by the steps in one gives 0.3 where multiplying by the step would give 0.30000001.
    setValue(step > 0 ? std::round(wanted / step) / (1 / step) : wanted);
}

void Slider::showValue() {
    const float share = inverseLerp(min, max, value());
    if (handle)
        handle->placement.anchorMin[axis()] = handle->placement.anchorMax[axis()] = alongTrack(share);
    if (fillBar)
        fillBar->fillAmount = share;
}

int Slider::axis() const {
    return direction == Direction::Rightward || direction == Direction::Leftward ? 0 : 1;
}

float Slider::alongTrack(float share) const {
    // The flip is its own inverse, so it serves both to read the pointer and to place the handle.
    return direction == Direction::Leftward || direction == Direction::Downward ? 1 - share : share;
}

// TextField

void TextField::setText(std::string text) {
    // Drops line breaks, tabs and other control characters. Comparing as unsigned keeps the bytes
    // of multi-byte characters, which would be negative as signed chars.
    std::erase_if(text, [](unsigned char c) { return c < ' '; });
    // Cuts by characters rather than bytes, so no multi-byte character is split.
    text.resize(leadingCharacters(text, std::size_t(maxLength)).size());
    const bool changed = std::exchange(text_, text) != text;
    if (label)
        label->setText(text);
    // Runs even if the text is the same, because setEditing() calls setText() just to refresh
    // this.
    if (placeholder)
        placeholder->setActive(text.empty() && !editing_);
    if (changed)
        onChange.raise(text);
}

void TextField::onFrame() {
    if (!editing_)
        return;
    Input& input = game().input();
    // Again in each frame, because the field that was left for this one clears it.
    input.editingText = true;
    if (!input.typedText().empty())
        setText(text_ + input.typedText());
    if (input.pressed(Key::Backspace) && !text_.empty())
        setText(std::string(leadingCharacters(text_, decodeUtf8(text_).size() - 1)));
    if (input.pressed(Key::Return)) {
        // Editing ends before the event, so a handler may start it again. The handler gets a copy
        // of the text, which stays intact if it clears the field.
        setEditing(false);
        onSubmit.raise(std::string(text_));
    } else if (input.pressed(Key::Escape) || !interactable || touchedElsewhere()) {
        setEditing(false);
    }
}

void TextField::onDisable() {
    Control::onDisable();
    if (editing_)
        setEditing(false);
}

void TextField::setEditing(bool editing) {
    editing_ = game().input().editingText = editing;
    if (label)
        label->caret = editing;
    setText(text_);
}

bool TextField::touchedElsewhere() const {
    return !held() && std::ranges::count(game().input().touches(), TouchPhase::Began, &Touch::phase) > 0;
}

// ScrollView

void ScrollView::scrollBy(Vec2 offset) {
    if (!content)
        return;
    if (clamped) {
        const BoxFrame view = frameOf(object());
        const Rect shown = content->screenRect();
        const Vec2 least = view.toLocal(shown.min()) + offset, greatest = view.toLocal(shown.max()) + offset;
        // A positive gap is empty space inside the view's edge. For wide content with gaps of -100
        // on the left and 30 on the right, x is corrected by min(30, 100) = 30, which closes the
        // right gap. For narrow content with gaps of 10 and 40 it is min(40, -10) = -10, which
        // brings it to the left edge.
        const Vec2 gapAtLeast = least - view.rect.min(), gapAtGreatest = view.rect.max() - greatest;
        // Content smaller than the view rests at the top left.
        const Vec2 correction{std::min(std::max(0.0f, gapAtGreatest.x), -gapAtLeast.x),
                              std::max(std::min(0.0f, -gapAtLeast.y), gapAtGreatest.y)};
        offset += correction;
        if (length(correction * axes()) > 0)
            stop();
    }
    content->placement.position += offset * axes();
}

void ScrollView::onFrame() {
    const float dt = game().clock().realDeltaTime();
    if (held()) {
        // Eases towards the speed of the drag, by a third of the difference in a frame of 1/60 s.
        // Taking the drag resets it, so a pointer held still lets the velocity die down and its
        // release starts no glide.
        if (dt > 0)
            velocity_ = lerp(velocity_, std::exchange(draggedThisFrame_, {}) / dt, kVelocityEasing * dt);
    } else if (inertia && length(velocity_) > kSlowestGlide) {
        // Exponential decay slows the glide equally at any frame rate, to about 37% after a
        // quarter of a second.
        velocity_ *= std::exp(-kGlideDecay * dt);
        scrollBy(velocity_ * dt);
    } else if (clamped && content && content->placement.position != Vec2(0)) {
        // The content may have shrunk.
        scrollBy({});
    }
}

void ScrollView::dragged(const Pointer& pointer) {
    if (!std::exchange(scrolling_, true))
        onBeginScroll.raise();
    const BoxFrame view = frameOf(object());
    // Converting both ends of the movement and subtracting accounts for the view's scale and
    // rotation.
    draggedThisFrame_ = (view.toLocal(pointer.position) - view.toLocal(pointer.position - pointer.delta)) * axes();
    scrollBy(draggedThisFrame_);
}

void ScrollView::released() {
    // velocity_ is left alone, since the glide starts from it.
    draggedThisFrame_ = {};
    if (std::exchange(scrolling_, false))
        onEndScroll.raise();
}

void ArrowKeyTarget::onFrame() {
    const BoxFrame frame = frameOf(object());
    if (frame.edgeOn())
        return;
    // Half the shorter side, scaled by the length of the frame's first axis: a box of 100 by 60
    // with length 1.5 gives 45.
    const float radius = std::min(frame.rect.width, frame.rect.height) / 2 * length(frame.axes[0]);
    game().input().claimArrowKeys({kind_, frame.pointAt(kCentre), radius});
}

} // namespace rw::ui
