// The kit that every screen is built from. Each function adds one child to `parent` and returns its main component,
// whose object() takes further children:
//
//     Object& screen = addCanvas(scene, "Settings");
//     Object& panel = addPanel(screen, "Panel", Placement::at(ui::kCentre, {}, {480, 320}));
//     addButton(panel, "close", Placement::at(ui::kBottom, {0, 24}, {200, 56}), {.term = "common.close"})
//         .onClick.subscribe(script, &Settings::close);
//
// Controls are named after the handler they call. Pressed and disabled looks need no wiring.
#pragma once

#include <optional>
#include <string>

#include "content/ui/theme.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/controls.hpp"

namespace rw::content {

using ui::Placement;

// Frames

/// A screen that is at least 1280 x 720 units: 4:3 makes it taller, 20:9 wider.
Object& addCanvas(Scene& scene, std::string name, theme::Depth depth = theme::Depth::Hud);
Object& addCanvas(Object& parent, std::string name, theme::Depth depth = theme::Depth::Hud);
/// An unseen rectangle, to place, show or hide its children together.
Object& addBox(Object& parent, std::string name, const Placement& placement = Placement::fill());
/// A box that lines up its active children; they need only a size (see `sized`).
Object& addStack(Object& parent, std::string name, const Placement& placement, ui::Stack::Direction direction,
                 float spacing = theme::kGap);
inline Placement sized(Vec2 size) {
    return Placement::at(ui::kCentre, {}, size);
}
/// Dark, translucent and rounded. Touches on it do not reach the world.
Object& addPanel(Object& parent, std::string name, const Placement& placement, Color color = theme::kPanel,
                 float radius = theme::kPanelRadius);
/// Dims the whole of its parent, and takes the touches and shortcuts of all that lies under it.
Object& addScrim(Object& parent, std::string name);

// Pictures and text

ui::Image& addImage(Object& parent, std::string name, const Placement& placement, ui::Sprite sprite,
                    Color color = kWhite);
/// assets/icons/<icon>.svg
ui::Image& addIcon(Object& parent, std::string name, const Placement& placement, std::string_view icon,
                   Color color = theme::kText);

struct LabelStyle {
    float size = theme::kBodyText;
    Color color = theme::kText;
    FontWeight weight = FontWeight::Regular;
    Vec2 align = ui::kCentre;
    bool shadow = false; ///< For text straight over the world.
};
/// With an empty term it starts blank, for a script to fill.
ui::Text& addLabel(Object& parent, std::string name, const Placement& placement, std::string term = {},
                   const LabelStyle& style = {});
ui::Text& addHeading(Object& parent, std::string name, const Placement& placement, std::string term = {},
                     Vec2 align = ui::kCentre);
/// Shows a key in the top right corner of a control. It binds nothing.
Object& addKeyCap(Object& control, Key key);
Object& addKeyCap(Object& control, std::string_view keys);

// Controls

enum class Tone {
    Plain,   ///< On a panel.
    Primary, ///< The one thing that a screen invites.
    Danger,
    Glass, ///< Straight over the world.
};
struct ToneColors {
    Color face, pressed, ink;
};
ToneColors colorsOf(Tone tone);

/// An icon, a text, or both: side by side in a wide button, one above the other in a squarish one. They are the
/// children "Icon" and "Label".
struct ButtonStyle {
    std::string term{};
    std::string icon{};
    Tone tone = Tone::Plain;
    std::optional<Key> key{}; ///< Works the button, and shows on a cap.
    float radius = theme::kControlRadius;
};
ui::Button& addButton(Object& parent, std::string name, const Placement& placement, const ButtonStyle& style);
/// A glass button that shows only an icon.
ui::Button& addIconButton(Object& parent, std::string name, const Placement& placement, std::string icon,
                          std::optional<Key> key = {});
/// The "Icon" and "Label" of a button, for scripts that change them.
ui::Image& iconOf(const ui::Control& button);
ui::Text& labelOf(const ui::Control& button);

/// A row: its text on the left, a switch on the right.
ui::Toggle& addToggle(Object& parent, std::string name, const Placement& placement, std::string term, bool on = false);
/// A button that stays lit: a tab, or one of several alternatives.
ui::Toggle& addChoice(Object& parent, std::string name, const Placement& placement, const ButtonStyle& style);
/// From now on exactly one of them is on; the first, to begin with.
void makeAlternatives(const std::vector<Ref<ui::Toggle>>& toggles);

struct SliderRange {
    float min = 0, max = 1, value = 0;
    bool wholeNumbers = false;
    float step = 0;
};
/// Level; give it a height of at least theme::kMinTarget.
ui::Slider& addSlider(Object& parent, std::string name, const Placement& placement, const SliderRange& range = {});
ui::TextField& addTextField(Object& parent, std::string name, const Placement& placement,
                            std::string placeholderTerm = {});
/// Returns the bar, empty: set its fillAmount. Its parent is the track, which has the name.
ui::Image& addProgressBar(Object& parent, std::string name, const Placement& placement, Color color = theme::kAccent);

/// A list that scrolls. Add rows, each with a size, to the result; its parent has the name and the ui::ScrollView.
Object& addList(Object& parent, std::string name, const Placement& placement,
                ui::Stack::Direction direction = ui::Stack::Direction::Down, int wrapAfter = 0);

/// A panel in the middle of a dimmed screen, which takes all touches and shortcuts while it shows.
struct Dialog {
    Ref<Object> root; ///< Show and hide this. It starts hidden.
    Ref<Object> panel;
    Ref<ui::Text> title;
    Ref<Object> body;    ///< The room between the title and the buttons.
    Ref<Object> buttons; ///< A centred row along the bottom.
};
Dialog addDialog(Object& parent, std::string name, Vec2 size, std::string titleTerm = {});
ui::Button& addDialogButton(const Dialog& dialog, std::string name, const ButtonStyle& style, float width = 190);

} // namespace rw::content
