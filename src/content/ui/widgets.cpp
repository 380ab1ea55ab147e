/*
 * Makes the plain pieces that screens are put together from, on up to whole lists and dialogs.
 * Nearly everything here comes down to addBox, which adds a child with a placement; images, labels
 * and stacks are components put on such a box, and the larger widgets nest these. Functions return
 * the object or component a caller goes on to fill or change, which for a list is its inner
 * content.
 */
#include "content/ui/widgets.hpp"

#include "engine/core/utf8.hpp"

namespace rw::content {

using namespace theme;
using ui::Sprite;

namespace {

// Canvases sort by depth, so a Dialog at 30 lies over a Menu at 10; the steps of ten leave room
// between.
Object& makeCanvas(Object& object, Depth depth) {
    object.add<ui::Canvas>().sortOrder = int(depth);
    return object;
}

} // namespace

Object& addCanvas(Scene& scene, std::string name, Depth depth) {
    return makeCanvas(scene.addObject(std::move(name)), depth);
}

Object& addCanvas(Object& parent, std::string name, Depth depth) {
    return makeCanvas(parent.addChild(std::move(name)), depth);
}

Object& addBox(Object& parent, std::string name, const Placement& placement) {
    Object& object = parent.addChild(std::move(name));
    object.add<ui::Box>(placement);
    return object;
}

Object& addStack(Object& parent, std::string name, const Placement& placement, ui::Stack::Direction direction,
                 float spacing) {
    Object& object = addBox(parent, std::move(name), placement);
    auto& stack = object.add<ui::Stack>();
    stack.direction = direction;
    stack.spacing = spacing;
    return object;
}

Object& addPanel(Object& parent, std::string name, const Placement& placement, Color color, float radius) {
    ui::Image& face = addImage(parent, std::move(name), placement, Sprite::rounded(radius), color);
    // Stops touches on the panel's bare parts from reaching what lies behind it.
    face.blocksPointers = true;
    addImage(face.object(), "Outline", Placement::fill(), Sprite::rounded(radius, 1), kOutline);
    return face.object();
}

Object& addScrim(Object& parent, std::string name) {
    ui::Image& scrim = addImage(parent, std::move(name), Placement::fill(), {}, kScrim);
    // Covers its whole parent, so that nothing beneath an open dialog can be pressed.
    scrim.blocksPointers = true;
    return scrim.object();
}

ui::Image& addImage(Object& parent, std::string name, const Placement& placement, Sprite sprite, Color color) {
    return addBox(parent, std::move(name), placement).add<ui::Image>(std::move(sprite), color);
}

ui::Image& addIcon(Object& parent, std::string name, const Placement& placement, std::string_view icon, Color color) {
    return addImage(parent, std::move(name), placement, Sprite::icon(icon), color);
}

ui::Text& addLabel(Object& parent, std::string name, const Placement& placement, std::string term,
                   const LabelStyle& style) {
    auto& text = addBox(parent, std::move(name), placement).add<ui::Text>();
    text.size = style.size;
    text.color = style.color;
    text.weight = style.weight;
    text.align = style.align;
    text.shadow = style.shadow;
    text.setTerm(std::move(term));
    return text;
}

ui::Text& addHeading(Object& parent, std::string name, const Placement& placement, std::string term, Vec2 align) {
    return addLabel(parent, std::move(name), placement, std::move(term),
                    {.size = kHeadingText, .weight = FontWeight::Bold, .align = align});
}

Object& addKeyCap(Object& control, Key key) {
    return addKeyCap(control, capName(key));
}

Object& addKeyCap(Object& control, std::string_view keys) {
    constexpr float kHeight = 17, kWidthPerLetter = 6;
    // A square for one letter and 6 units more for each further one: "E" gives 17, "Esc" 17 + 2 *
    // 6 = 29. Decoding first counts a letter of several bytes once. There must be at least one
    // letter.
    const Vec2 size{kHeight + kWidthPerLetter * float(decodeUtf8(keys).size() - 1), kHeight};
    Object& cap =
        addImage(control, "KeyCap", Placement::at(ui::kTopRight, {2, 5}, size), Sprite::rounded(5), kKeyCap).object();
    // The term is left empty and the text set directly, as the name of a key is shown just as
    // given.
    addLabel(cap, "Key", Placement::fill(), {}, {.size = 12, .color = kOnAccent, .weight = FontWeight::Bold})
        .setText(std::string(keys));
    return cap;
}

// Returns the moving bar, not the track; addSlider relies on the track being the bar's parent. It
// starts empty.
ui::Image& addProgressBar(Object& parent, std::string name, const Placement& placement, Color color) {
    Object& track = addImage(parent, std::move(name), placement, Sprite::rounded(kPill), kTrack).object();
    ui::Image& bar = addImage(track, "Bar", Placement::fill(), Sprite::rounded(kPill), color);
    bar.fill = ui::Image::Fill::Rightward;
    bar.fillAmount = 0;
    return bar;
}

Object& addList(Object& parent, std::string name, const Placement& placement, ui::Stack::Direction direction,
                int wrapAfter) {
    using Direction = ui::Stack::Direction;
    const bool rows = direction == Direction::Right || direction == Direction::Left;
    // Scrolls the way the content grows. Plain rows grow sideways and plain columns down, but
    // wrapping turns that round: Right with wrapAfter 4 fills a row of four, then starts another
    // below, so it scrolls down; Down with wrapAfter 3 scrolls sideways.
    const bool scrollsDown = rows == (wrapAfter > 0);

    Object& view = addBox(parent, std::move(name), placement);
    view.add<ui::Mask>();
    // Pinned along the edge it grows from: as wide as the view and growing downwards, or as high
    // as the view and growing to the right. The stack sets the other length through fitsContent.
    const Placement alongEdge = scrollsDown ? Placement{ui::kTopLeft, ui::kTopRight, ui::kTop, {}, {}}
                                            : Placement{ui::kBottomLeft, ui::kTopLeft, ui::kLeftEdge, {}, {}};
    Object& content = addStack(view, "Content", alongEdge, direction);
    ui::Stack& stack = *content.get<ui::Stack>();
    stack.wrapAfter = wrapAfter;
    stack.fitsContent = true;

    auto& scroll = view.add<ui::ScrollView>();
    scroll.content = content.get<ui::Box>();
    scroll.vertical = scrollsDown;
    scroll.horizontal = !scrollsDown;
    // Entries belong in here, under the view's mask, and not in the view itself.
    return content;
}

Dialog addDialog(Object& parent, std::string name, Vec2 size, std::string titleTerm) {
    constexpr float kTitleHeight = 44, kSpace = 16;
    Dialog dialog;
    // The scrim is the root, so showing or hiding it takes the window along.
    dialog.root = addScrim(parent, std::move(name));
    Object& panel = addPanel(*dialog.root, "Window", sized(size), kDialog);
    dialog.panel = panel;
    const float width = size.x - 2 * kPadding;
    dialog.title = addHeading(panel, "Title", Placement::at(ui::kTop, {0, -kPadding}, {width, kTitleHeight}),
                              std::move(titleTerm));
    // The body gets what title and buttons leave: 24 + 56 + 16 = 96 below and 24 + 44 + 16 = 84
    // above, so a window 300 high has 120 for it. The height must therefore exceed 180.
    const float below = kPadding + kButtonHeight + kSpace, above = kPadding + kTitleHeight + kSpace;
    dialog.body = addBox(panel, "Body", Placement::at(ui::kBottom, {0, below}, {width, size.y - below - above}));
    dialog.buttons = addStack(panel, "Buttons", Placement::at(ui::kBottom, {0, kPadding}, {width, kButtonHeight}),
                              ui::Stack::Direction::Right, kSpace);
    dialog.buttons->get<ui::Stack>()->centred = true;
    // Starts out of sight, so the caller can fill it first and must show the root to open it.
    dialog.root->hide();
    return dialog;
}

ui::Button& addDialogButton(const Dialog& dialog, std::string name, const ButtonStyle& style, float width) {
    // Just a size is given, since the row's stack places the buttons, from left to right in the
    // order they are added.
    return addButton(*dialog.buttons, std::move(name), sized({width, kButtonHeight}), style);
}

} // namespace rw::content
