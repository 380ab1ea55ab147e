/*
 * Lays out the screens of a race: the read-outs in the top row, the countdown, the setup card, the
 * lap timer and the result cards. The small helpers at the top fix the shared measures, so that
 * plates, card rows and buttons line up from screen to screen. Texts that change during play are
 * created with an empty term or a starting figure and handed back by reference in the returned
 * structs. Nothing here updates them or subscribes to a button.
 */
#include "content/screens/race_screens.hpp"

namespace rw::content {

using namespace theme;
using ui::Sprite;

namespace {

constexpr float kPlateHeight = 56;
constexpr float kCardWidth = 400, kCardInner = kCardWidth - 2 * kPadding;

/// A plate in the top row, `x` from the middle of the screen.
Object& addPlate(Object& parent, std::string name, float x, float width) {
    const Placement place = Placement::at(ui::kTop, {x, -kMargin}, {width, kPlateHeight});
    return addImage(parent, std::move(name), place, Sprite::rounded(kControlRadius), kPanel).object();
}

/// One of several pieces of a line, from `x` to the right of its parent's left edge.
ui::Text& addFigure(Object& plate, std::string name, float x, float width, std::string text, LabelStyle style) {
    // Overrides whatever weight the caller's style has, so the pieces of a line match.
    style.weight = FontWeight::Bold;
    // The label gets an empty term and its content through setText, because a figure such as "00:"
    // is literal text and not a term to look up.
    ui::Text& label = addLabel(plate, std::move(name), Placement::at(ui::kLeftEdge, {x, 0}, {width, 44}), {}, style);
    // The boxes are narrow, and a wrapped figure would break out of its line.
    label.wrap = false;
    label.setText(std::move(text));
    return label;
}

/// A panel at the side, which leaves the view of the cars free.
Object& addCard(Object& canvas, std::string name, float height) {
    return addPanel(canvas, std::move(name), Placement::at(ui::kLeftEdge, {2 * kPadding, 0}, {kCardWidth, height}),
                    kDialog);
}

// `fromTop` counts downwards from the card's top edge; it is negated because y points up.
Placement cardRow(float fromTop, float height) {
    return Placement::at(ui::kTop, {0, -fromTop}, {kCardInner, height});
}

// Stands 12 above the home button, whose top is at kPadding + kButtonHeight. Return presses it, so
// a card should have no more than one of these.
ui::Button& addMainButton(Object& card, std::string name, std::string term, std::string icon) {
    return addButton(card, std::move(name),
                     Placement::at(ui::kBottom, {0, kPadding + kButtonHeight + 12}, {kCardInner, kButtonHeight + 8}),
                     {.term = std::move(term), .icon = std::move(icon), .tone = Tone::Primary, .key = Key::Return});
}

ui::Button& addHomeButton(Object& card) {
    return addButton(card, "homebtn", Placement::at(ui::kBottom, {0, kPadding}, {kCardInner, kButtonHeight}),
                     {.term = "race.home", .icon = "home"});
}

/// A caption on the left and a figure on the right.
ui::Text& addTimeRow(Object& panel, std::string name, float fromTop, std::string term, Color color) {
    Object& row = addBox(panel, name + "Row", Placement::at(ui::kTop, {0, -fromTop}, {166, 26}));
    addLabel(row, "Caption", Placement::at(ui::kLeftEdge, {}, {72, 26}), std::move(term),
             {.size = kSmallText, .color = kMutedText, .align = ui::kLeftEdge});
    return addLabel(row, std::move(name), Placement::at(ui::kRightEdge, {}, {92, 26}), {},
                    {.size = 19, .color = color, .weight = FontWeight::Bold, .align = ui::kRightEdge});
}

} // namespace

RaceReadouts addRaceReadouts(Object& canvas) {
    RaceReadouts readouts;
    Object& root = addBox(canvas, "RaceUI");
    readouts.root = root;
    // The plates leave the middle of the top row free: this one spans -322 to -152, the lap plate
    // 152 to 272 and the clock 280 to 420. A change to an `x` or a width must keep these ranges
    // apart.
    readouts.place = addFigure(addPlate(root, "Place", -237, 170), "PosDisplay", 8, 154, {}, {.size = 30});

    Object& lap = addPlate(root, "Lap", 212, 120);
    addLabel(lap, "Caption", Placement::at(ui::kLeftEdge, {8, 0}, {42, 30}), "race.lap",
             {.size = kSmallText, .color = kMutedText});
    // The count is aligned right and ends at 76, the slash takes 78 to 90, and the total starts at
    // 91 aligned left. Both numbers thus stay close to the slash whether they have one digit or
    // two.
    readouts.lap = addFigure(lap, "LapCounter", 50, 26, "0", {.size = 30, .align = ui::kRightEdge});
    addFigure(lap, "Of", 78, 12, "/", {.color = kMutedText});
    readouts.laps = addFigure(lap, "LapRequirement", 91, 24, {}, {.color = kMutedText, .align = ui::kLeftEdge});

    Object& clock = addPlate(root, "Clock", 350, 140);
    // The clock is three labels side by side, so a change in one does not shift the others. The
    // colon and the point are part of the minute and second texts, and new values must include
    // them.
    readouts.minutes = addFigure(clock, "MinuteBox", 12, 47, "00:", {.size = 28, .align = ui::kRightEdge});
    readouts.seconds = addFigure(clock, "SecondBox", 59, 46, "00.", {.size = 28});
    readouts.tenths = addFigure(clock, "MilliBox", 105, 24, "0", {.size = 28, .align = ui::kLeftEdge});
    return readouts;
}

ui::Text& addCountdown(Object& canvas) {
    ui::Text& number = addLabel(canvas, "CountDown", Placement::at(ui::kCentre, {0, -20}, {130, 130}), {},
                                {.size = 96, .weight = FontWeight::Bold});
    number.plate = kPanel;
    number.object().hide();
    return number;
}

// `name` becomes the stem of four object names: "Lap" gives "LapRow", "LapDown", "LapUp" and
// "Laps".
CountRow addCountRow(Object& parent, const std::string& name, const Placement& placement, std::string term) {
    constexpr Vec2 kStep{kButtonHeight, kButtonHeight};
    Object& row = addBox(parent, name + "Row", placement);
    addLabel(row, "Caption", Placement::at(ui::kLeftEdge, {}, {160, kStep.y}), std::move(term),
             {.align = ui::kLeftEdge});
    addImage(row, "Well", Placement::at(ui::kRightEdge, {}, {3 * kStep.x + 2 * kGap, kStep.y}),
             Sprite::rounded(kControlRadius), kWell);
    // Slots count from the right edge: 0 holds plus, 1 the count and 2 minus. The well behind them
    // is three steps and two gaps wide, exactly the space they cover.
    const auto slot = [&](float index) { return Placement::at(ui::kRightEdge, {-index * (kStep.x + kGap), 0}, kStep); };
    return {addButton(row, name + "Down", slot(2), {.icon = "minus"}),
            addButton(row, name + "Up", slot(0), {.icon = "plus"}),
            addLabel(row, name + "s", slot(1), {}, {.size = kHeadingText, .weight = FontWeight::Bold})};
}

// `timeAttack` picks the title and the description; both count rows are built either way. The
// braces of the result are evaluated from left to right, so the rows and buttons are also added to
// the card in that order.
RaceSetupPanel addRaceSetupPanel(Object& canvas, bool timeAttack) {
    Object& card = addCard(canvas, "LapsBotsPanel", 490);
    addLabel(card, "Circuit", cardRow(kPadding, 24), "race.circuit",
             {.size = kSmallText, .color = kAccent, .weight = FontWeight::Bold, .align = ui::kLeftEdge});
    addHeading(card, "Title", cardRow(50, 44), timeAttack ? "choice.timeAttack.name" : "choice.freeRun.name",
               ui::kLeftEdge);
    addLabel(card, "About", cardRow(98, 66), timeAttack ? "race.about.timeAttack" : "race.about.freeRun",
             {.size = kSmallText, .color = kMutedText, .align = ui::kTopLeft});
    return {card, addCountRow(card, "Lap", cardRow(176, kButtonHeight), "race.laps"),
            addCountRow(card, "Bot", cardRow(246, kButtonHeight), "race.opponents"),
            addMainButton(card, "Play", "race.play", "flag"), addHomeButton(card)};
}

LapTimerPanel addLapTimerPanel(Object& canvas) {
    LapTimerPanel panel;
    Object& root = addImage(canvas, "TimeCanvas", Placement::at(ui::kTopRight, Vec2(-kMargin), {190, 176}),
                            Sprite::rounded(kControlRadius), kPanel)
                       .object();
    panel.root = root;
    // These two take turns: the clock is blank until the countdown has ended.
    const Placement top = Placement::at(ui::kTop, {0, -8}, {166, 40});
    panel.lap = addLabel(root, "timertext", top, {}, {.size = 32, .weight = FontWeight::Bold});
    panel.countdown =
        addLabel(root, "Counttimertext", top, {}, {.size = 32, .color = kMutedText, .weight = FontWeight::Bold});
    panel.best = addTimeRow(root, "Besttimertext", 52, "race.best", kAccent);
    panel.penalty = addTimeRow(root, "Ptimertext", 80, "race.penalty", kDanger);

    addLabel(root, "Caption", Placement::at(ui::kBottomLeft, {12, 10}, {104, 52}), "race.wheelsOff",
             {.size = kSmallText, .color = kMutedText, .align = ui::kLeftEdge});
    // The distance of 26 from the right edge leaves room for the wheels, which stick out 10.5
    // beyond the body.
    Object& car =
        addImage(root, "Plan", Placement::at(ui::kBottomRight, {-26, 12}, {24, 48}), Sprite::rounded(9, 2), kMutedText)
            .object();
    for (std::size_t i = 0; i < panel.wheelsOff.size(); ++i) {
        // Odd indices are on the right and the first two in front: 0 is front left, 1 front right,
        // 2 rear left and 3 rear right. At 18 from the middle, a wheel 9 wide starts at 13.5, just
        // outside the body's edge at 12.
        const Vec2 place(i % 2 ? 18 : -18, i < 2 ? 13 : -13);
        Object& wheel =
            addImage(car, "Wheel", Placement::at(ui::kCentre, place, {9, 17}), Sprite::rounded(3), kGood).object();
        // The negative inset makes the red mark one unit larger on all sides than the green wheel,
        // so that no green shows round it.
        panel.wheelsOff[i] = addImage(wheel, "Off", Placement::fill(-1), Sprite::rounded(3), kDanger).object();
    }
    return panel;
}

// The two outcomes have different object names, so both cards can be built on one canvas and still
// be told apart.
ResultPanel addResultPanel(Object& canvas, bool won) {
    Object& card = addCard(canvas, won ? "FinishPanelWin" : "FinishPanelLose", 470);
    card.hide();
    addIcon(card, "Emblem", Placement::at(ui::kTop, {0, -32}, Vec2(84)), won ? "trophy" : "flag",
            won ? kCaution : kMutedText);
    addHeading(card, "Title", cardRow(126, 44), won ? "race.won" : "race.lost");
    addLabel(card, "About", cardRow(238, 52), won ? "race.won.about" : "race.lost.about",
             {.size = kSmallText, .color = kMutedText});
    // The place sits between the title and the description, although it is added after them: the
    // rows are positioned by their distance from the top, not by the order of creation.
    return {card,
            addLabel(card, "FinalPlace", cardRow(172, 62), {},
                     {.size = 48, .color = won ? kCaution : kAccent, .weight = FontWeight::Bold}),
            addMainButton(card, "Restart", "race.again", "replay"), addHomeButton(card)};
}

} // namespace rw::content
