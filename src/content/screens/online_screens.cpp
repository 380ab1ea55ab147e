#include "content/screens/online_screens.hpp"

#include "content/screens/front_end_kit.hpp"
#include "multiplayer/online/session.hpp"

namespace rw::content {

using namespace theme;
using ui::Sprite;

ConnectionWatch& addConnectionWatch(Scene& scene) {
    Object& canvas = addCanvas(scene, "Connection", Depth::Dialog);
    const Dialog dialog = addDialog(canvas, "ConnectionDialog", {560, 270}, "online.ended");
    auto& watch = canvas.add<ConnectionWatch>();
    watch.dialog = dialog.root;
    watch.reason = addLabel(*dialog.body, "Reason", Placement::fill());
    addDialogButton(dialog, "BackToMenu", {.term = "race.home", .icon = "home"}, 230)
        .onClick.subscribe(watch, &ConnectionWatch::BackToMenu);
    addDialogButton(dialog, "ConnectAgain", {.term = "online.connectAgain", .icon = "refresh", .tone = Tone::Primary},
                    230)
        .onClick.subscribe(watch, &ConnectionWatch::ConnectAgain);
    return watch;
}

FinishPanel addFinishPanel(Object& canvas, std::size_t places) {
    constexpr float kWidth = 340;
    constexpr Color kMedals[] = {kCaution, Color::hex(0xd5dde8), Color::hex(0xdf9a62)};
    FinishPanel panel;
    // The ground grows with the rows, of which the first and the last are only margins. It hangs in the middle, below
    // the top row, where with eight rows it still clears the buttons down either side.
    Object& card = addStack(canvas, "FinishPanel", {ui::kTop, ui::kTop, ui::kTop, {0, -84}, {kWidth + 2 * kMargin, 0}},
                            ui::Stack::Direction::Down, 3);
    card.get<ui::Stack>()->fitsContent = true;
    card.add<ui::Image>(Sprite::rounded(kPanelRadius), kDialog);
    panel.root = card;
    Object& head = addBox(card, "Head", sized({kWidth, 48}));
    addIcon(head, "Flag", Placement::at(ui::kLeftEdge, {4, -2}, Vec2(28)), "flag", kAccent);
    addLabel(head, "Title", Placement::at(ui::kLeftEdge, {42, -2}, {280, 40}), "online.results",
             {.size = 26, .weight = FontWeight::Bold, .align = ui::kLeftEdge});
    for (std::size_t i = 0; i < places; ++i) {
        Object& row = addImage(card, "Row", sized({kWidth, 28}), Sprite::rounded(7), kControl.withAlpha(0.6f)).object();
        ui::Text& line =
            addLabel(row, format("PlayersFinishText{}", i + 1), Placement::at(ui::kCentre, {}, {kWidth - 20, 28}), {},
                     {.size = 18,
                      .color = i < std::size(kMedals) ? kMedals[i] : kText,
                      .weight = FontWeight::Bold,
                      .align = ui::kLeftEdge});
        line.wrap = false;
        panel.lines.emplace_back(line);
    }

    panel.countdown = addBox(card, "RaceFinishCountdown", sized({kWidth, 46}));
    addLabel(*panel.countdown, "Caption", Placement::at(ui::kLeftEdge, {10, 0}, {250, 30}), "online.timeLeft",
             {.size = kSmallText, .color = kMutedText, .align = ui::kLeftEdge});
    panel.seconds = addLabel(*panel.countdown, "Seconds", Placement::at(ui::kRightEdge, {-10, 0}, {60, 40}), {},
                             {.size = 30, .color = kCaution, .weight = FontWeight::Bold, .align = ui::kRightEdge});
    Object& buttons = addBox(card, "Buttons", sized({kWidth, 62}));
    panel.lobby = addButton(buttons, "ReturnToLobby", Placement::at(ui::kBottomLeft, {0, 4}, {kWidth - 60, 52}),
                            {.term = "online.toLobby", .icon = "users", .tone = Tone::Primary});
    panel.home = addButton(buttons, "Disconnect", Placement::at(ui::kBottomRight, {0, 4}, Vec2(52)), {.icon = "home"});
    addBox(card, "Margin", sized({kWidth, 6}));
    card.hide();
    return panel;
}

RaceMenu addRaceMenu(Object& canvas) {
    constexpr float kWidth = 360;
    const Dialog dialog = addDialog(canvas, "PauseMenuUI", {kWidth + 2 * kPadding, 420}, "online.menu");
    Object& column = addStack(*dialog.panel, "Buttons", Placement::at(ui::kTop, {0, -88}, {kWidth, 310}),
                              ui::Stack::Direction::Down, 12);
    const Placement row = sized({kWidth, kButtonHeight});
    const RaceMenu menu{dialog.root,
                        addButton(column, "Pause", row, {"pause.resume", "play", Tone::Primary, Key::Return}),
                        addButton(column, "playagainbtn", row, {"online.toTrack", "replay"}),
                        addButton(column, "ReturnToLobby", row, {"online.toLobby", "users"}),
                        addButton(column, "Disconnect", row, {"race.home", "home"})};
    addLabel(column, "Note", sized({kWidth, 28}), "online.leavingEnds", {.size = kSmallText, .color = kMutedText});
    return menu;
}

ReturnPanel addReturnPanel(Object& canvas) {
    Object& root = addScrim(canvas, "ReturnPanel");
    root.hide();
    Object& card = addPanel(root, "Card", sized({460, 210}), kDialog);
    addSpinner(card, Placement::at(ui::kTop, {0, -28}, Vec2(44)));
    addHeading(card, "Title", Placement::at(ui::kTop, {0, -86}, {420, 44}), "online.returning");
    return {root, addLabel(card, "Reason", Placement::at(ui::kTop, {0, -134}, {420, 52}), "online.raceOver",
                           {.size = 18, .color = kMutedText})};
}

} // namespace rw::content
