// The widgets that take input.
#include "content/ui/widgets.hpp"

namespace rw::content {

using namespace theme;
using ui::Sprite;

// Builds buttons, toggles, sliders and text fields out of the plain widgets, and picks button
// colours by tone. Buttons, toggles and text fields start from addFace, which puts the control on
// the same object as a rounded panel; a slider sits on a bare box with a progress bar as its
// track. Buttons and choices share addContent, which lays out children named Icon and Label, the
// names by which iconOf and labelOf find them again. Toggles are given their marks before the
// first setOn, and makeAlternatives ties finished toggles into a group.
ToneColors colorsOf(Tone tone) {
    switch (tone) {
    case Tone::Primary: return {kAccent, lerp(kAccent, kWhite, 0.45f), kOnAccent};
    case Tone::Danger: return {kDanger.shaded(0.78f), kDanger, kText};
    case Tone::Glass: return {kPanel, kPressed, kText};
    case Tone::Plain: break;
    }
    return {kControl, kPressed, kText};
}

namespace {

constexpr float kInset = 16; ///< From the side of a control to its text.

/// The parent, less margins on the left and right.
Placement inset(float left, float right) {
    // The anchors span the parent, so the size is what to take off it. inset(16, 72) in a control
    // 300 wide starts at 16 and is 300 - 88 = 212 wide; the -8 leaves 4 units above and below.
    return {{0, 0}, {1, 1}, ui::kLeftEdge, {left, 0}, {-left - right, -8}};
}

/// A control of any kind on a rounded face.
template <class T>
T& addFace(Object& parent, std::string name, const Placement& placement, Color color, float radius = kControlRadius) {
    return addPanel(parent, std::move(name), placement, color, radius).add<T>();
}

void addContent(Object& button, const Placement& placement, const ButtonStyle& style, Color ink) {
    const Vec2 size = placement.size;
    // With anchors apart, the size is a difference from the parent and not a width, so the ratio
    // below would mean nothing; such a button is taken to be wide.
    const bool stretched = placement.anchorMin != placement.anchorMax;
    Placement iconPlace{Vec2(0.19f), Vec2(0.81f), ui::kCentre, {}, {}}, labelPlace = inset(kGap, kGap);
    LabelStyle label{.color = ink, .weight = FontWeight::Bold};
    if (!style.icon.empty() && !style.term.empty()) {
        // Side by side if there is room, else the icon above a small label. At 160 x 56 the limit
        // is 100.8, so the label goes beside the icon, starting at 16 + 28 + 8 = 52; at 90 x 80
        // the limit is 144 and they are stacked.
        if (stretched || size.x > size.y * 1.8f) {
            constexpr float kIconSize = 28;
            iconPlace = Placement::at(ui::kLeftEdge, {kInset, 0}, Vec2(kIconSize));
            labelPlace = inset(kInset + kIconSize + kGap, kInset);
        } else {
            iconPlace = {{0.2f, 0.4f}, {0.8f, 0.86f}, ui::kCentre, {}, {}};
            labelPlace = {{0, 0.06f}, {1, 0.36f}, ui::kCentre, {}, {-kGap, 0}};
            label.size = kSmallText;
        }
    }
    if (!style.icon.empty())
        addIcon(button, "Icon", iconPlace, style.icon, ink);
    // With neither term nor icon an empty label is still made, so that labelOf finds one to fill
    // in later.
    if (!style.term.empty() || style.icon.empty())
        addLabel(button, "Label", labelPlace, style.term, label);
}

Object& addSwitchMark(Object& toggle, bool on) {
    Object& track = addImage(toggle, on ? "On" : "Off", Placement::at(ui::kRightEdge, {-12, 0}, {52, 28}),
                             Sprite::rounded(kPill), on ? kAccent : kWell)
                        .object();
    // The knob's far edge is at 12 + 11 = 23 of the track's half width of 26, which leaves the
    // same 3 units at the end as above and below.
    addImage(track, "Knob", Placement::at(ui::kCentre, {on ? 12 : -12, 0}, Vec2(22)), Sprite::rounded(kPill),
             on ? kWhite : kMutedText);
    return track;
}

} // namespace

ui::Button& addButton(Object& parent, std::string name, const Placement& placement, const ButtonStyle& style) {
    const ToneColors colors = colorsOf(style.tone);
    auto& button = addFace<ui::Button>(parent, std::move(name), placement, colors.face, style.radius);
    button.pressedColor = colors.pressed;
    button.shortcut = style.key;
    addContent(button.object(), placement, style, colors.ink);
    if (style.key)
        addKeyCap(button.object(), *style.key);
    return button;
}

ui::Button& addIconButton(Object& parent, std::string name, const Placement& placement, std::string icon,
                          std::optional<Key> key) {
    return addButton(parent, std::move(name), placement, {.icon = std::move(icon), .tone = Tone::Glass, .key = key});
}

// Needs a button whose style had an icon; addContent makes no such child otherwise.
ui::Image& iconOf(const ui::Control& button) {
    return *button.object().child("Icon")->get<ui::Image>();
}

ui::Text& labelOf(const ui::Control& button) {
    return *button.object().child("Label")->get<ui::Text>();
}

ui::Toggle& addToggle(Object& parent, std::string name, const Placement& placement, std::string term, bool on) {
    auto& toggle = addFace<ui::Toggle>(parent, std::move(name), placement, kControl);
    toggle.pressedColor = kPressed;
    // The 72 on the right holds the switch mark: 52 wide, 12 from the edge and a gap of 8.
    addLabel(toggle.object(), "Label", inset(kInset, 72), std::move(term), {.align = ui::kLeftEdge});
    toggle.onMark = addSwitchMark(toggle.object(), true);
    toggle.offMark = addSwitchMark(toggle.object(), false);
    toggle.setOn(on);
    return toggle;
}

// Takes just the icon and term from the style; face, radius and pressed colour are fixed. There is
// no mark for the off state, which shows as the bare face.
ui::Toggle& addChoice(Object& parent, std::string name, const Placement& placement, const ButtonStyle& style) {
    auto& toggle = addFace<ui::Toggle>(parent, std::move(name), placement, kControl);
    toggle.pressedColor = kPressed;
    Object& chosen =
        addImage(toggle.object(), "On", Placement::fill(), Sprite::rounded(kControlRadius), kAccent.withAlpha(0.22f))
            .object();
    addImage(chosen, "Outline", Placement::fill(), Sprite::rounded(kControlRadius, 2.5f), kAccent);
    toggle.onMark = chosen;
    toggle.setOn(false);
    addContent(toggle.object(), placement, style, kText);
    return toggle;
}

// Gives each toggle the others as its alternatives: of A, B and C, A gets B and C. The list must
// not be empty, as the first one is turned on, and that waits until the whole group is linked.
void makeAlternatives(const std::vector<Ref<ui::Toggle>>& toggles) {
    for (const Ref<ui::Toggle>& toggle : toggles) {
        toggle->alternatives = toggles;
        std::erase(toggle->alternatives, toggle);
    }
    toggles.front()->setOn(true);
}

ui::Slider& addSlider(Object& parent, std::string name, const Placement& placement, const SliderRange& range) {
    constexpr float kHandleSize = 28, kTrackHeight = 8;
    auto& slider = addBox(parent, std::move(name), placement).add<ui::Slider>();
    // The track is one handle narrower than the slider, so that a handle centred on either end of
    // it still lies within the box, 14 units to each side.
    slider.fillBar = addProgressBar(slider.object(), "Track",
                                    {ui::kLeftEdge, ui::kRightEdge, ui::kCentre, {}, {-kHandleSize, kTrackHeight}});
    Object& handle =
        addImage(*slider.fillBar->object().parent(), "Handle", sized(Vec2(kHandleSize)), Sprite::rounded(kPill), kText)
            .object();
    addImage(handle, "Dot", Placement::fill(9), Sprite::rounded(kPill), kAccent);
    slider.handle = handle.get<ui::Box>();
    slider.min = range.min;
    slider.max = range.max;
    slider.wholeNumbers = range.wholeNumbers;
    slider.step = range.step;
    // Comes after the range and step, which the value depends on.
    slider.setValue(range.value);
    return slider;
}

ui::TextField& addTextField(Object& parent, std::string name, const Placement& placement, std::string placeholderTerm) {
    auto& field = addFace<ui::TextField>(parent, std::move(name), placement, kWell);
    field.placeholder = addLabel(field.object(), "Placeholder", inset(kInset, kInset), std::move(placeholderTerm),
                                 {.color = kMutedText, .align = ui::kLeftEdge})
                            .object();
    field.label = addLabel(field.object(), "Label", inset(kInset, kInset), {}, {.align = ui::kLeftEdge});
    field.label->wrap = false;
    return field;
}

} // namespace rw::content
