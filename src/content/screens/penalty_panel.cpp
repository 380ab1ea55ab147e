/*
 * Builds one dialog that can serve as a notice, a deduction, a disqualification or a final result.
 * The fixed parts are laid out once, and the variants are stored in the returned panel as data:
 * two placements for the reason text, two faces for the home button and a table of looks. Changing
 * the variant therefore means applying these values to existing elements, not building new ones.
 * The score block and the key cap on the home button start hidden.
 */
#include "content/screens/penalty_panel.hpp"

namespace rw::content {

using namespace theme;
using ui::Sprite;

PenaltyPanel addPenaltyPanel(Object& parent, std::string name) {
    constexpr Vec2 kSize{700, 330};
    constexpr float kBadge = 56, kAmountWidth = 170;
    const Dialog dialog = addDialog(addCanvas(parent, std::move(name), Depth::Dialog), "PanelAnim", kSize);
    Object& window = *dialog.panel;

    PenaltyPanel panel;
    panel.PanelAnim = dialog.root;
    panel.badge = addImage(window, "Badge", Placement::at(ui::kTopLeft, {kPadding, -kPadding}, Vec2(kBadge)),
                           Sprite::rounded(kPill));
    panel.icon = addIcon(panel.badge->object(), "Icon", sized(Vec2(34)), "warning", kOnAccent);
    panel.title = dialog.title;
    panel.title->align = ui::kLeftEdge;
    const float left = kPadding + kBadge + 2 * kGap;
    // The dialog's own title is moved to fit between the badge on the left and the amount on the
    // right. Its width is what remains of the 700 after both, the padding and the gap, so widening
    // either neighbour narrows the title.
    panel.title->object().get<ui::Box>()->placement =
        Placement::at(ui::kTopLeft, {left, -kPadding}, {kSize.x - left - kAmountWidth - kPadding - kGap, kBadge});
    panel.gamjumtxt2 =
        addLabel(window, "gamjumtxt2", Placement::at(ui::kTopRight, Vec2(-kPadding), {kAmountWidth, kBadge}), {},
                 {.size = 42, .weight = FontWeight::Bold, .align = ui::kRightEdge});
    // A result puts the final score, large, at the left of the body, and the reason beside it.
    constexpr float kScoreWidth = 200;
    panel.reasonAlone = Placement::fill(kGap);
    // Stretches with the body, less the score's width and a gap on both sides. In a body 600 wide
    // with a gap of 12, the size is 600 - 224 = 376 and the middle moves right by 100 to 400, so
    // the text runs from 212 to 588.
    panel.reasonBesideScore = {{0, 0}, {1, 1}, {0.5f, 0.5f}, {kScoreWidth / 2, 0}, {-kScoreWidth - 2 * kGap, 0}};
    panel.gamjumtxt = addLabel(*dialog.body, "gamjumtxt", panel.reasonAlone, {}, {.size = 24});
    // Keeps the box of the reason text, so that its placement can be switched between the two
    // above.
    panel.reason = panel.gamjumtxt->object().get<ui::Box>();
    panel.scoreBlock = addImage(*dialog.body, "Score", Placement::at(ui::kLeftEdge, {}, {kScoreWidth, 150}),
                                Sprite::rounded(kControlRadius), kWell)
                           .object();
    addLabel(*panel.scoreBlock, "Caption", Placement::at(ui::kTop, {0, -12}, {kScoreWidth - 20, 28}), "penalty.score",
             {.size = kSmallText, .color = kMutedText});
    panel.score = addLabel(*panel.scoreBlock, "Points", Placement::at(ui::kBottom, {0, 10}, {kScoreWidth - 20, 100}),
                           {}, {.size = 84, .weight = FontWeight::Bold});
    panel.scoreBlock->hide();

    constexpr float kWidth = 200;
    panel.ButtonCh1 =
        addDialogButton(dialog, "gamjumokwin", {"penalty.ok", "check", Tone::Primary, Key::Return}, kWidth);
    panel.ButtonCh2 = addDialogButton(dialog, "playagainbtn", {"pause.replay", "replay"}, kWidth);
    panel.ButtonCh3 = addDialogButton(dialog, "homebtn", {"pause.home", "home"}, kWidth);
    for (const Tone tone : {Tone::Plain, Tone::Primary}) {
        const ToneColors colors = colorsOf(tone);
        // The comparison serves as the index: Plain is stored at 0 and Primary at 1.
        panel.homeFaces[tone == Tone::Primary] = {colors.face, colors.pressed, colors.ink};
    }
    // The cap shows the same key as the OK button, so that button must already exist and have a
    // shortcut, which the Key::Return above gives it.
    panel.homeKeyCap = addKeyCap(panel.ButtonCh3->object(), *panel.ButtonCh1->shortcut);
    panel.homeKeyCap->hide();
    // The last two looks share the title term and differ in icon and colour, so position is what
    // tells a won result from a lost one.
    panel.looks = {{{"penalty.notice", Sprite::icon("check"), kAccent},
                    {"penalty.deduction", Sprite::icon("warning"), kCaution},
                    {"penalty.disqualification", Sprite::icon("close"), kDanger},
                    {"penalty.result", Sprite::icon("trophy"), kGood},
                    {"penalty.result", Sprite::icon("flag"), kDanger}}};
    return panel;
}

} // namespace rw::content
