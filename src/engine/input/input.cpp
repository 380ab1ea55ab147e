/*
 * Turns queued window events into keys, touches, text and scroll that hold still from one
 * beginFrame to the next. The send methods here only queue. beginFrame clears what belonged to the
 * last frame, then hands the events in order to the apply overloads until one returns false; that
 * event and those behind it wait, which spreads out quick changes and keeps their order.
 * Afterwards the arrow keys become eased axes and, if a control has claimed them, a touch.
 */
#include "engine/input/input.hpp"

#include <array>
#include <utility>

namespace rw {
namespace {

// Indexed by Key, so the order must follow the enum. A name left out would still compile and shift
// or empty the entries after it.
constexpr std::array<std::string_view, std::size_t(Key::Count)> kKeyNames{
    "A",      "B",          "C",         "D",    "E",     "F",           "G",      "H",        "I",
    "J",      "K",          "L",         "M",    "N",     "O",           "P",      "Q",        "R",
    "S",      "T",          "U",         "V",    "W",     "X",           "Y",      "Z",        "0",
    "1",      "2",          "3",         "4",    "5",     "6",           "7",      "8",        "9",
    "Left",   "Right",      "Up",        "Down", "Space", "Return",      "Escape", "Tab",      "Backspace",
    "Delete", "Left Shift", "Left Ctrl", ",",    ".",     "Right Shift", "PageUp", "PageDown", "`"};

constexpr float kAxisRate = 3;          // 1/s
constexpr float kArrowTurnRate = 420;   // Degrees/s round a wheel
constexpr float kArrowTilt = 75;        // Degrees of roll with an arrow key held
constexpr float kArrowWheelGrip = 0.8f; // Share of the wheel's radius
constexpr float kAxisPerPixel = 0.1f;

// Relies on the letters and digits coming first in Key, with Num9 as the last of them.
bool typesText(Key key) {
    return key <= Key::Num9 || key == Key::Space || key == Key::Comma || key == Key::Period;
}

/// Eases towards the keys, and snaps through zero when they reverse.
float easeAxis(float value, float target, float dt) {
    // From 0.5 towards -1 with dt 0.1 the value restarts at 0 and gives -0.3; towards 0 it only
    // eases down to 0.2.
    return moveTowards(value * target < 0 ? 0 : value, target, kAxisRate * dt);
}

} // namespace

std::string_view keyName(Key key) {
    return kKeyNames[std::size_t(key)];
}

std::string_view capName(Key key) {
    switch (key) {
    case Key::Escape: return "Esc";
    case Key::Return: return "Enter";
    case Key::LeftShift: return "Shift";
    case Key::LeftCtrl: return "Ctrl";
    default: return keyName(key);
    }
}

std::optional<Key> keyNamed(std::string_view name) {
    // The unsigned parameters matter, as std::tolower is undefined for negative values.
    const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    for (std::size_t i = 0; i < kKeyNames.size(); ++i)
        if (std::ranges::equal(kKeyNames[i], name, sameLetter))
            return Key(i);
    return {};
}

float Input::axis(Axis axis) const {
    const Vec2 drag = touches_.empty() ? Vec2() : touches_.front().delta * kAxisPerPixel;
    switch (axis) {
    case Axis::Horizontal: return arrowAxes_.x;
    case Axis::Vertical: return arrowAxes_.y;
    case Axis::MouseX: return drag.x;
    case Axis::MouseY: return drag.y;
    case Axis::MouseScroll: return scroll_ / 10;
    }
    return 0;
}

Vec3 Input::acceleration() const {
    // Without a sensor reading, Right fully eased in rolls by 75 degrees and gives about (0.97,
    // -0.26, 0).
    const float roll = radians(arrowAxes_.x * kArrowTilt);
    return sensor_.value_or(Vec3(std::sin(roll), -std::cos(roll), 0));
}

void Input::sendKey(Key key, bool down) {
    queue_.emplace_back(KeyEvent{key, down});
}

void Input::sendTouch(int finger, TouchPhase phase, Vec2 position) {
    queue_.emplace_back(Touch{finger, phase, position});
}

void Input::sendText(std::string_view text) {
    queue_.emplace_back(TextEvent{std::string(text)});
}

void Input::sendScroll(float notches) {
    queue_.emplace_back(ScrollEvent{notches});
}

void Input::releaseAll() {
    queue_.emplace_back(ReleaseAllEvent{});
}

void Input::beginFrame(float realSeconds) {
    pressed_.reset();
    released_.reset();
    typedText_.clear();
    scroll_ = 0;
    std::erase_if(touches_, [](const Touch& touch) { return touch.lifted(); });
    // Keeps the position, from which the next movement is measured, and zeroes the delta. Leaving
    // Began behind also lets apply accept further events for this finger.
    for (Touch& touch : touches_)
        touch = {touch.finger, TouchPhase::Stationary, touch.position};

    const auto mustWait = [this](const Event& event) {
        return !std::visit([this](const auto& held) { return apply(held); }, event);
    };
    // The search does the work: its predicate applies each event and stops at the first that must
    // wait. If a key goes down and up between two frames, the press is erased here and the release
    // stays queued.
    queue_.erase(queue_.begin(), std::ranges::find_if(queue_, mustWait));

    const Vec2 arrows = arrowDirection();
    arrowAxes_ = {easeAxis(arrowAxes_.x, arrows.x, realSeconds), easeAxis(arrowAxes_.y, arrows.y, realSeconds)};
    moveArrowFinger(realSeconds);
    // Cleared only after the arrow finger has used it; without a new claim before the next frame,
    // that finger lifts.
    arrowTarget_.reset();
}

bool Input::apply(const KeyEvent& event) {
    const auto key = std::size_t(event.key);
    // Drops repeats of the present state. While text is edited only presses of typing keys are
    // ignored, so a key held from before can still be released.
    if (held_[key] == event.down || (event.down && editingText && typesText(event.key)))
        return true;
    // Returns before held_ changes, so the event can be tried again unchanged in the next frame.
    if (pressed_[key] || released_[key])
        return false;
    held_[key] = event.down;
    (event.down ? pressed_ : released_)[key] = true;
    return true;
}

bool Input::apply(const Touch& event) {
    Touch* touch = touchOf(event.finger);
    if (!touch) {
        // A move or lift of an unknown finger is dropped, since there is no touch to update.
        if (event.phase == TouchPhase::Began)
            touches_.push_back(event);
        return true;
    }
    // Scripts must see where a finger landed, and that it left, before anything else happens to it.
    if (touch->phase == TouchPhase::Began || touch->lifted())
        return false;
    // Several moves can share a frame: from x 10 to 14 to 20 the delta adds up to 10.
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    if (event.lifted())
        touch->phase = event.phase;
    else if (touch->delta != Vec2())
        touch->phase = TouchPhase::Moved;
    return true;
}

bool Input::apply(const TextEvent& event) {
    typedText_ += event.text;
    return true;
}

bool Input::apply(const ScrollEvent& event) {
    scroll_ += event.notches;
    return true;
}

bool Input::apply(const ReleaseAllEvent&) {
    // New presses and landings must be visible for a frame before they are let go.
    if (pressed_.any() || std::ranges::find(touches_, TouchPhase::Began, &Touch::phase) != touches_.end())
        return false;
    // Keys released earlier in the frame keep their flag, and held_ is emptied in the same step.
    released_ |= std::exchange(held_, {});
    for (Touch& touch : touches_)
        if (!touch.lifted())
            touch.phase = TouchPhase::Cancelled;
    return true;
}

Touch* Input::touchOf(int finger) {
    const auto found = std::ranges::find(touches_, finger, &Touch::finger);
    return found == touches_.end() ? nullptr : &*found;
}

Vec2 Input::arrowDirection() const {
    return {int(held(Key::Right)) - int(held(Key::Left)), int(held(Key::Up)) - int(held(Key::Down))};
}

// On a wheel the finger takes hold at the top and travels round the rim; on a stick it lands in the middle and pushes.
void Input::moveArrowFinger(float dt) {
    const bool onWheel = arrowTarget_ && arrowTarget_->kind == ArrowTarget::Kind::Wheel;
    // A wheel ignores Up and Down, so holding just one of those lifts the finger.
    const Vec2 arrows = arrowDirection() * Vec2(1, onWheel ? 0 : 1);
    const Touch* finger = touchOf(kArrowFinger);
    if (!arrowTarget_ || arrows == Vec2()) {
        if (finger)
            apply(Touch{kArrowFinger, TouchPhase::Ended, finger->position});
        return;
    }

    // A new finger starts at 0 degrees; holding Right for 0.1 s then adds 42.
    arrowFingerAngle_ = finger ? arrowFingerAngle_ + arrows.x * kArrowTurnRate * dt : 0;
    const float angle = radians(arrowFingerAngle_);
    // Normalising keeps a diagonal push on the rim, at about (0.71, 0.71) of the radius.
    const Vec2 offset = onWheel  ? Vec2(std::sin(angle), std::cos(angle)) * kArrowWheelGrip
                        : finger ? normalized(arrows)
                                 : Vec2();
    // Bypasses the queue, so the finger follows the keys in the same frame even while other events
    // wait.
    apply(Touch{kArrowFinger, finger ? TouchPhase::Moved : TouchPhase::Began,
                arrowTarget_->centre + offset * arrowTarget_->radius});
}

} // namespace rw
