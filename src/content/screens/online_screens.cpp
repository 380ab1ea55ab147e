/*
 * Builds the dialog for a lost connection and three panels for an online race. The dialog is
 * complete when returned: its buttons are subscribed to the ConnectionWatch on the same canvas.
 * The panels have no behaviour of their own; their functions return structs of references, through
 * which the caller shows the root, fills in the texts and subscribes to the buttons.
 */
#include "content/screens/online_screens.hpp"

#include "content/screens/front_end_kit.hpp"
#include "multiplayer/online/session.hpp"

namespace rw::content {

using namespace theme;
using ui::Sprite;

ConnectionWatch& addConnectionWatch(Scene& scene) {
    Object& canvas = addCanvas(scene, "Connection", Depth::Dialog);
    const Dialog dialog = addDialog(canvas, "ConnectionDialog", {560, 270}, "online.ended");
    // The script sits on the canvas and not on the dialog's root, so it does not go inactive when
    // the dialog is hidden.
    auto& watch = canvas.add<ConnectionWatch>();
    watch.dialog = dialog.root;
    // Created without a text; the watch holds the reference so that it can give the reason.
    watch.reason = addLabel(*dialog.body, "Reason", Placement::fill());
    addDialogButton(dialog, "BackToMenu", {.term = "race.home", .icon = "home"}, 230)
        .onClick.subscribe(watch, &ConnectionWatch::BackToMenu);
    addDialogButton(dialog, "ConnectAgain", {.term = "online.connectAgain", .icon = "refresh", .tone = Tone::Primary},
                    230)
        .onClick.subscribe(watch, &ConnectionWatch::ConnectAgain);
    return watch;
}

// `lines` ends up with exactly `places` entries, in finishing order: lines[0] is for the winner.
FinishPanel addFinishPanel(Object& canvas, std::size_t places) {
    constexpr float kWidth = 400, kRow = 38;
    constexpr Color kMedals[] = {kCaution, Color::hex(0xd5dde8), Color::hex(0xdf9a62)};
    FinishPanel panel;
    // The ground grows with the rows, of which the first and the last are only margins. It hangs in the middle, below
    // the top row, where with eight rows it still clears the buttons down either side.
    Object& card = addStack(canvas, "FinishPanel", {ui::kTop, ui::kTop, ui::kTop, {0, -84}, {kWidth + 2 * kMargin, 0}},
                            ui::Stack::Direction::Down, 4);
    // The height of 0 above is replaced by that of the content. For eight places that is 56 + 8 *
    // 38 + 50 + 64 + 8, plus eleven gaps of 4, or 526 in all.
    card.get<ui::Stack>()->fitsContent = true;
    card.add<ui::Image>(Sprite::rounded(kPanelRadius), kDialog);
    panel.root = card;
    Object& head = addBox(card, "Head", sized({kWidth, 56}));
    addIcon(head, "Flag", Placement::at(ui::kLeftEdge, {4, 0}, Vec2(30)), "flag", kAccent);
    addLabel(head, "Title", Placement::at(ui::kLeftEdge, {46, 0}, {kWidth - 46, 40}), "online.results",
             {.size = 26, .weight = FontWeight::Bold, .align = ui::kLeftEdge});
    // Each finisher on a row of their own, the first three marked in the colours of their medals.
    for (std::size_t i = 0; i < places; ++i) {
        // Indices 0 to 2 take a medal colour. From the fourth place on, the mark falls back to
        // kTrack and the text to kText.
        const Color medal = i < std::size(kMedals) ? kMedals[i] : kTrack;
        Object& row =
            addImage(card, "Row", sized({kWidth, kRow}), Sprite::rounded(kControlRadius), kControl.withAlpha(0.6f))
                .object();
        addImage(row, "Mark", Placement::at(ui::kLeftEdge, {10, 0}, {5, kRow - 16}), Sprite::rounded(2.5f), medal);
        // Object names count from 1 while the index counts from 0, so the first row is
        // "PlayersFinishText1". The text stays empty until the caller sets it.
        ui::Text& line = addLabel(row, format("PlayersFinishText{}", i + 1),
                                  Placement::at(ui::kLeftEdge, {26, 0}, {kWidth - 38, kRow}), {},
                                  {.size = 20,
                                   .color = i < std::size(kMedals) ? medal : kText,
                                   .weight = FontWeight::Bold,
                                   .align = ui::kLeftEdge});
        // A row is only 38 high, so a long name has to stay on one line.
        line.wrap = false;
        panel.lines.emplace_back(line);
    }

    // The caption and the number share one box, so the caller can hide the countdown as a whole
    // through this reference.
    panel.countdown = addBox(card, "RaceFinishCountdown", sized({kWidth, 50}));
    addLabel(*panel.countdown, "Caption", Placement::at(ui::kLeftEdge, {10, 0}, {kWidth - 90, 30}), "online.timeLeft",
             {.size = kSmallText, .color = kMutedText, .align = ui::kLeftEdge});
    panel.seconds = addLabel(*panel.countdown, "Seconds", Placement::at(ui::kRightEdge, {-10, 0}, {70, 40}), {},
                             {.size = 30, .color = kCaution, .weight = FontWeight::Bold, .align = ui::kRightEdge});
    Object& buttons = addBox(card, "Buttons", sized({kWidth, 64}));
    // The lobby button is 400 - 68 = 332 wide and the home button 56, which leaves 12 between
    // them.
    panel.lobby = addButton(buttons, "ReturnToLobby", Placement::at(ui::kBottomLeft, {0, 4}, {kWidth - 68, 56}),
                            {.term = "online.toLobby", .icon = "users", .tone = Tone::Primary});
    panel.home = addButton(buttons, "Disconnect", Placement::at(ui::kBottomRight, {0, 4}, Vec2(56)), {.icon = "home"});
    // An empty box that counts as content, so the ground reaches a little below the buttons.
    addBox(card, "Margin", sized({kWidth, 8}));
    card.hide();
    return panel;
}

RaceMenu addRaceMenu(Object& canvas) {
    constexpr float kWidth = 360;
    const Dialog dialog = addDialog(canvas, "PauseMenuUI", {kWidth + 2 * kPadding, 420}, "online.menu");
    Object& column = addStack(*dialog.panel, "Buttons", Placement::at(ui::kTop, {0, -88}, {kWidth, 310}),
                              ui::Stack::Direction::Down, 12);
    const Placement row = sized({kWidth, kButtonHeight});
    // Braced initialisers run from left to right, so the buttons enter the stack in the order of
    // the struct's fields. Reordering those fields would call for the same change here, and would
    // move the buttons on screen.
    const RaceMenu menu{dialog.root,
                        addButton(column, "Pause", row, {"pause.resume", "play", Tone::Primary, Key::Return}),
                        addButton(column, "playagainbtn", row, {"online.toGrid", "replay"}),
                        addButton(column, "ReturnToLobby", row, {"online.toLobby", "users"}),
                        addButton(column, "Disconnect", row, {"race.home", "home"})};
    // Part of the same stack and added last, so it stands under the four buttons.
    addLabel(column, "Note", sized({kWidth, 28}), "online.leavingEnds", {.size = kSmallText, .color = kMutedText});
    return menu;
}

ReturnPanel addReturnPanel(Object& canvas) {
    Object& root = addScrim(canvas, "ReturnPanel");
    // Hidden before its content is added; the caller shows the root when it is time to return.
    root.hide();
    Object& card = addPanel(root, "Card", sized({460, 210}), kDialog);
    addSpinner(card, Placement::at(ui::kTop, {0, -28}, Vec2(44)));
    addHeading(card, "Title", Placement::at(ui::kTop, {0, -86}, {420, 44}), "online.returning");
    // Measured down from the top of the card, the spinner takes 28 to 72, the title 86 to 130 and
    // this text 134 to 186, out of 210. "online.raceOver" is only the starting text, and the
    // returned reference lets the caller put another reason there.
    return {root, addLabel(card, "Reason", Placement::at(ui::kTop, {0, -134}, {420, 52}), "online.raceOver",
                           {.size = 18, .color = kMutedText})};
}

} // namespace rw::content
