/*
 * Gives scripts controls by plain function calls, backed by scene objects that are kept from frame
 * to frame. Each call finds or makes a widget, marks it as asked for, places it and updates its
 * look. Controls are found by name and decorations by their order in the frame. Events on a
 * control set its `used` flag, which the next call for it reads. endFrame then hides what was not
 * asked for and clears the flags and counters, so it has to run after the frame's last call.
 */
#include "engine/ui/immediate.hpp"

#include <utility>

#include "engine/scene/game.hpp"
#include "engine/services/display.hpp"

namespace rw::ui {

namespace {

constexpr Color kPanelColor = Color::hex(0x0d131c, 0.78f);
constexpr Color kButtonColor = Color::hex(0x2b384b, 0.92f);
constexpr Color kActiveColor = Color::hex(0x1f86c4);
constexpr Color kKeyCapColor = Color::hex(0xd5dde8, 0.94f), kKeyTextColor = Color::hex(0x06131f);
constexpr float kKeyCapHeight = 17, kKeyCapWidthPerLetter = 6, kKeyTextSize = 12; ///< px
constexpr float kRadius = 10;                                                     ///< px
constexpr float kTextMargin = 8;                                                  ///< px
constexpr float kTextSize = 20;                                                   ///< px

} // namespace

// The highest sort order puts this canvas last in the layout, and so on top of the others.
Immediate::Immediate(Scene& scene) : canvas_(scene.addObject("Immediate").add<Canvas>()) {
    canvas_->sortOrder = std::numeric_limits<int>::max();
}

void Immediate::picture(Rect area, const Sprite& sprite, Color color) {
    decoration(area, sprite, color, {});
}

void Immediate::picture(Rect area, const Sprite& sprite, float angle, Vec2 pivot) {
    const Widget& widget = decoration(area, sprite, kWhite, {});
    Placement& placement = widget.box->placement;
    // The pivot becomes a share of the box from its bottom left, while the arguments count down
    // from the top. For an area at (100, 50) of 40 by 20 and a pivot at (110, 60) it is (10 / 40,
    // (70 - 60) / 20) = (0.25, 0.5). The position then has to name the pivot's place instead of
    // the corner's, so that the picture does not shift.
    placement.pivot = Vec2(pivot.x - area.x, area.max().y - pivot.y) / area.size();
    placement.position = {pivot.x, -pivot.y};
    // Positive angles turn counterclockwise where y points up, hence the sign.
    widget.object->setLocalEulerAngles({0, 0, -angle});
}

void Immediate::panel(Rect area, std::string_view title) {
    const Widget& widget = decoration(area, Sprite::rounded(kRadius), kPanelColor, title);
    widget.face->blocksPointers = true;
    widget.text->align = kTop;
}

void Immediate::label(Rect area, std::string_view text) {
    const float margin = kTextMargin;
    // makeWidget insets the text by the margin, so the box is made larger by as much on each side
    // and the text gets exactly the area asked for.
    decoration({area.x - margin, area.y - margin, area.width + 2 * margin, area.height + 2 * margin}, {}, kClear, text);
}

bool Immediate::button(std::string_view name, Rect area, std::string_view text, const Sprite& icon,
                       std::optional<Key> key) {
    Widget& widget = buttonWidget(name, area, text, icon);
    showKey(widget, key);
    // Set by onClick and kept until endFrame, so the click must have been dispatched before this
    // call in the same frame.
    return widget.used;
}

void Immediate::showKey(Widget& widget, std::optional<Key> key) {
    // Assigned on every call, so that a button asked for without a key loses the one it had.
    widget.button->shortcut = key;
    if (!key) {
        if (widget.keyCap)
            widget.keyCap->hide();
        return;
    }
    if (!widget.keyCap) {
        // The cap is a child of the button's object, so it moves and sinks with the button.
        Object& cap = widget.object->addChild("KeyCap");
        cap.add<Box>();
        cap.add<Image>(Sprite::rounded(5), kKeyCapColor);
        Object& label = cap.addChild("Key");
        label.add<Box>(Placement::fill());
        widget.keyText = label.add<Text>();
        widget.keyText->size = kKeyTextSize;
        widget.keyText->color = kKeyTextColor;
        widget.keyText->weight = FontWeight::Bold;
        widget.keyCap = cap;
    }
    const std::string_view letters = capName(*key);
    // One letter gives a square of 17 px; three give 17 + 6 * 2 = 29 px.
    const Vec2 size{kKeyCapHeight + kKeyCapWidthPerLetter * float(letters.size() - 1), kKeyCapHeight};
    widget.keyCap->get<Box>()->placement = Placement::at(kTopRight, {2, 5}, size);
    widget.keyText->setText(std::string(letters));
    widget.keyCap->show();
}

bool Immediate::holdButton(std::string_view name, Rect area, std::string_view text, const Sprite& icon) {
    return buttonWidget(name, area, text, icon).button->held();
}

bool Immediate::toggle(std::string_view name, Rect area, bool on, std::string_view text) {
    const Widget& widget = buttonWidget(name, area, text, {});
    // A click flips the state that the caller passed in: true with a click gives false, and
    // without one stays true. The caller has to keep the result, as the widget does not store it.
    on = on != widget.used;
    widget.face->color = on ? kActiveColor : kButtonColor;
    return on;
}

float Immediate::slider(std::string_view name, Rect area, float value, float min, float max) {
    Widget& widget = control(name, area);
    if (!widget.slider) {
        widget.slider = widget.object->add<Slider>();
        widget.slider->fillBar = widget.mark;
        // The callback holds a reference to the widget. That works because entries of a std::map
        // stay where they are; a widget in the decorations_ vector could move.
        widget.slider->onChange.subscribe(*widget.slider, [&widget](float) { widget.used = true; });
        // The bar is the icon's image, which makeWidget inset by the text margin; here it has to
        // cover the whole box.
        widget.mark->object().get<Box>()->placement = Placement::fill();
        widget.mark->sprite = Sprite::rounded(kRadius);
        widget.mark->color = kActiveColor;
        widget.mark->fill = Image::Fill::Rightward;
    }
    Slider& slider = *widget.slider;
    // The range comes first, because both value() and setValue clamp to it.
    slider.min = min;
    slider.max = max;
    // After a drag the slider's value wins, or the caller's older one would undo the move.
    // Otherwise the caller's value is written in. If that is a change, it raises onChange and sets
    // `used` as well, until endFrame clears it.
    if (widget.used)
        return slider.value();
    slider.setValue(value);
    return value;
}

void Immediate::endFrame() {
    const auto retire = [](Widget& widget) {
        // Reads and clears the mark in one step: a widget stays active only if this frame asked
        // for it, and starts the next one unasked.
        widget.object->setActive(std::exchange(widget.asked, false));
        widget.used = false;
    };
    for (auto& [name, widget] : controls_)
        retire(widget);
    for (Widget& widget : decorations_)
        retire(widget);
    decorationsAsked_ = 0;
    widgetsAsked_ = 0;
}

Immediate::Widget Immediate::makeWidget(std::string name) {
    Widget widget;
    Object& object = canvas_->object().addChild(std::move(name));
    widget.object = object;
    widget.box = object.add<Box>();
    widget.face = object.add<Image>(Sprite::rounded(kRadius), kButtonColor);
    // The icon is added before the label, so the label is drawn over it.
    Object& mark = object.addChild("Icon");
    mark.add<Box>(Placement::fill(kTextMargin));
    widget.mark = mark.add<Image>(Sprite(), kClear);
    Object& label = object.addChild("Label");
    label.add<Box>(Placement::fill(kTextMargin));
    widget.text = label.add<Text>();
    widget.text->size = kTextSize;
    widget.text->shadow = true;
    return widget;
}

Immediate::Widget& Immediate::place(Widget& widget, Rect area) {
    // With the display's size as reference, areas can be given in pixels; setting it on each call
    // follows a resized window.
    canvas_->referenceSize = canvas_->game().display().size;
    widget.asked = true;
    widget.box->placement = Placement::at(kTopLeft, {area.x, -area.y}, area.size());
    // Siblings are drawn in order, so a widget asked for later lies over the earlier ones,
    // whatever its kind.
    widget.object->setSiblingIndex(widgetsAsked_++);
    return widget;
}

Immediate::Widget& Immediate::decoration(Rect area, const Sprite& sprite, Color color, std::string_view text) {
    if (decorationsAsked_ == decorations_.size())
        decorations_.push_back(makeWidget("Decoration"));
    // A later push_back may move the vector's elements, so callers may use the returned reference
    // only until the next decoration.
    Widget& widget = place(decorations_[decorationsAsked_++], area);
    // The same widget may have been a turned picture or a panel in the last frame, so everything
    // that those change is set again here or in place().
    widget.object->setLocalRotation({});
    widget.face->sprite = sprite;
    widget.face->color = color;
    widget.face->blocksPointers = false;
    widget.text->align = kLeftEdge;
    widget.text->setText(std::string(text));
    return widget;
}

Immediate::Widget& Immediate::control(std::string_view name, Rect area) {
    // The name alone is the key: two calls with one name in a frame share a widget, and the later
    // area holds.
    auto known = controls_.find(name);
    if (known == controls_.end())
        known = controls_.emplace(name, makeWidget(std::string(name))).first;
    return place(known->second, area);
}

Immediate::Widget& Immediate::buttonWidget(std::string_view name, Rect area, std::string_view text,
                                           const Sprite& icon) {
    Widget& widget = control(name, area);
    if (!widget.button) {
        widget.button = widget.object->add<Button>();
        widget.button->pressedColor = kActiveColor;
        widget.button->onClick.subscribe(*widget.button, [&widget] { widget.used = true; });
    }
    widget.text->setText(std::string(text));
    widget.mark->sprite = icon;
    // An empty sprite would show as a plain white box, so without an icon the mark is made clear.
    widget.mark->color = icon == Sprite() ? kClear : kWhite;
    return widget;
}

Immediate& immediate(Scene& scene) {
    return scene.shared<Immediate>();
}

} // namespace rw::ui
