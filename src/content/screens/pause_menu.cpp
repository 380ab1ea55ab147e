/*
 * Lays out two pause menus from the same parts: a column of four buttons over a dimmed window, and
 * for the full menu two more columns with control choices and option toggles. The column count
 * sets the window's width and moves the buttons left to make room. Buttons, choices and the
 * options column are added to `panel` itself and not to the scrim, so hiding the scrim does not
 * hide them and each is hidden on its own.
 */
#include "content/screens/pause_menu.hpp"

namespace rw::content {

using namespace theme;

namespace {

constexpr float kColumnWidth = 272;
constexpr float kColumnPitch = kColumnWidth + 32;
constexpr float kWindowHeight = 424;
constexpr float kRowPitch = 74, kRowHeight = 62;
constexpr float kFirstRowTop = 104; ///< Above the middle of the screen.
constexpr float kChoiceHeight = 120;
constexpr float kCaptionHeight = 30;
// Lines up the bottom of the second pair with the bottom of the fourth button: 104 - 3 * 74 - 62 =
// -180, and adding the height of 120 puts the top at -60. The first pair ends at -16, which leaves
// 44 for the caption between them.
constexpr float kSecondChoiceTop = kFirstRowTop - 3 * kRowPitch - kRowHeight + kChoiceHeight;

/// A box whose top middle lies that far from the middle of the screen.
Placement hanging(Vec2 top, Vec2 size) {
    return {ui::kCentre, ui::kCentre, ui::kTop, top, size};
}

PauseButtons addButtons(Object& panel, int columns, Key resumeKey) {
    PauseButtons buttons;
    buttons.back = addScrim(panel, "menuback");
    Object& window =
        addPanel(*buttons.back, "Window", sized({float(columns) * kColumnPitch + 32, kWindowHeight}), kDialog);
    // Centres the whole set of columns and takes the leftmost: 3 columns give -304, so the others
    // fall at 0 and 304, while a single column gives 0.
    const float x = float(1 - columns) * kColumnPitch / 2;
    addHeading(window, "Title", hanging({x, kFirstRowTop + 74}, {kColumnWidth, 48}), "pause.title", ui::kLeftEdge);
    buttons.back->hide();

    // The lambda keeps its own `top` and lowers it after each button, so the order of the calls is
    // the order on the screen: 104, 30, -44, -118.
    auto next = [&, top = kFirstRowTop](std::string name, const ButtonStyle& style) mutable -> ui::Button& {
        ui::Button& button = addButton(panel, std::move(name), hanging({x, top}, {kColumnWidth, kRowHeight}), style);
        button.object().hide();
        top -= kRowPitch;
        return button;
    };
    buttons.resume = next("CONTINUEButton", {"pause.resume", "play", Tone::Primary, resumeKey});
    buttons.replay = next("AGAINButton", {"pause.replay", "replay"});
    buttons.home = next("HOMEButton", {"pause.home", "home"});
    buttons.quit = next("EXITButton", {"pause.quit", "exit"});
    return buttons;
}

/// A caption above the top left corner of an element, which comes and goes with it.
void addCaption(Object& element, std::string term) {
    addLabel(element, "Caption", {ui::kTopLeft, ui::kTopLeft, ui::kBottomLeft, {2, 2}, {kColumnWidth, kCaptionHeight}},
             std::move(term),
             {.size = kSmallText, .color = kMutedText, .weight = FontWeight::Bold, .align = ui::kLeftEdge});
}

/// `side` is -1 for the left one of a pair and 1 for the right one.
ui::Toggle& addPauseChoice(Object& panel, std::string name, float side, float top, const ButtonStyle& style) {
    // Two choices and a gap of 12 fill one column: each is 130 wide and its middle lies 71 to the
    // side, so the pair spans -136 to -6 and 6 to 136.
    constexpr float kWidth = (kColumnWidth - 12) / 2;
    ui::Toggle& choice = addChoice(panel, std::move(name),
                                   hanging({side * (kColumnWidth - kWidth) / 2, top}, {kWidth, kChoiceHeight}), style);
    choice.object().hide();
    return choice;
}

void addOptions(Object& panel, PauseMenu& menu) {
    // The height is four row pitches, and the spacing of 12 makes the toggles line up with the
    // four buttons two columns to the left.
    Object& options =
        addStack(panel, "SoundControl", hanging({kColumnPitch, kFirstRowTop}, {kColumnWidth, 4 * kRowPitch}),
                 ui::Stack::Direction::Down, kRowPitch - kRowHeight);
    menu.options = options;
    const Placement row = sized({kColumnWidth, kRowHeight});
    menu.sound = addToggle(options, "SoundToggle", row, "pause.sound", true);
    // Hung on the first toggle, the caption stands above the whole column.
    addCaption(menu.sound->object(), "pause.options");
    menu.nitro = addToggle(options, "NitroControl", row, "pause.nitro");
    menu.navigation = addToggle(options, "NaviControl", row, "pause.navigation");
    menu.damage = addToggle(options, "DamageControl", row, "pause.damage");
    // Hidden separately from the column, so showing the options does not by itself bring this row
    // up.
    menu.damage->object().hide();
    options.hide();
}

} // namespace

PauseMenu addPauseMenu(Object& panel) {
    PauseMenu menu;
    menu.buttons = addButtons(panel, 3, Key::Return); // The cockpit's back key closes it.
    menu.wheel = addPauseChoice(panel, "HandleControl", -1, kFirstRowTop, {"pause.wheel", "steering"});
    menu.tilt = addPauseChoice(panel, "TiltControl", 1, kFirstRowTop, {"pause.tilt", "tilt"});
    menu.touchPedals = addPauseChoice(panel, "TouchPedal", -1, kSecondChoiceTop, {"pause.touch_pedals", "pedals"});
    menu.slidePedals = addPauseChoice(panel, "SlidePedal", 1, kSecondChoiceTop, {"pause.slide_pedals", "slide_pedals"});
    makeAlternatives({menu.wheel, menu.tilt});
    makeAlternatives({menu.touchPedals, menu.slidePedals});
    // The captions belong to the left choice of each pair; a full column wide, they reach across
    // both.
    addCaption(menu.wheel->object(), "pause.steering");
    addCaption(menu.touchPedals->object(), "pause.pedals");
    addOptions(panel, menu);
    return menu;
}

PauseButtons addShortPauseMenu(Object& panel) {
    // The pause button is covered while the menu is open, so the back key that opened it closes it.
    return addButtons(panel, 1, Key::Escape);
}

} // namespace rw::content
