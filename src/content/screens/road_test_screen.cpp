/*
 * Adds the road test's own elements to the HUD of an existing driving screen: a turn banner, a
 * picture of the lanes ahead, a briefing card and a tip. The lane pictures are painted in code
 * onto one sheet, whose rows are placed through SceneJuhang::uvRect so that painting and display
 * agree. The banner opens and closes through an animator with a single condition. Showing the
 * elements and filling in their changing texts is left to the user of the returned struct.
 */
#include "content/screens/road_test_screen.hpp"

#include "engine/animation/animator.hpp"

namespace rw::content {

using namespace theme;

namespace {

/// The guidance stands in a column beside the left mirror, clear of the lights ahead.
constexpr float kColumnLeft = 172, kColumnWidth = 176;
constexpr float kLanesTop = 150, kLanesHeight = 56;
constexpr Vec2 kBannerSize{kColumnWidth, 84};

// The arrows of one picture from left to right, and the range of those to light, counted from 0
// with both ends included. {four, 1, 2} lights the two middle lanes.
struct LaneRow {
    std::vector<std::string_view> arrows;
    std::size_t firstLit, lastLit;
};

/// In the order of SceneJuhang's rows.
Bitmap paintLanePictures() {
    constexpr Int2 kSheet{352, 746};
    constexpr int kArrow = 72;
    const std::vector<std::string_view> four{"turn_left", "turn_ahead", "turn_ahead", "turn_right"};
    const std::vector<std::string_view> three{"turn_left", "turn_ahead", "turn_right"};
    const LaneRow rows[SceneJuhang::kPictureRows] = {{four, 3, 3},  {four, 1, 2},  {four, 0, 0},
                                                     {three, 2, 2}, {three, 1, 1}, {three, 0, 0}};
    Bitmap sheet(kSheet, kWhite.withAlpha(0));
    for (int index = 0; index < SceneJuhang::kPictureRows; ++index) {
        const LaneRow& row = rows[index];
        // uvRect counts its pictures from 1, the loop from 0.
        const Rect uv = SceneJuhang::uvRect(index + 1);
        // UV coordinates run upwards and bitmap rows downwards, hence the flip: a centre at 0.75
        // lies 0.25 * 746 = 186.5 below the top. With margins of 8, four lanes get a pitch of 84
        // and three get 112, both wider than the arrow's 72.
        const float middle = (1 - uv.centre().y) * kSheet.y, pitch = float(kSheet.x - 16) / float(row.arrows.size());
        for (std::size_t lane = 0; lane < row.arrows.size(); ++lane) {
            const float left = 8 + pitch * float(lane);
            const bool lit = lane >= row.firstLit && lane <= row.lastLit;
            Bitmap arrow = Bitmap::load(format("icons/{}.svg", row.arrows[lane]), Int2(kArrow));
            // A bitmap of one pixel converts the colour to the pixel format of the sheet.
            const Bitmap::Pixel tint = Bitmap({1, 1}, lit ? kGood : kText).at(0, 0);
            // The icon's alpha is kept as the shape and its colour replaced. Lanes not to be taken
            // also drop to a third of their alpha.
            for (Bitmap::Pixel& pixel : arrow.pixels)
                pixel = {tint.x, tint.y, tint.z, lit ? pixel.w : pixel.w / 3};
            // Half an arrow is subtracted because draw is given the top left corner, while the
            // position worked out is the middle.
            sheet.draw(arrow, Int2(Vec2(left + pitch / 2, middle)) - kArrow / 2);
            // Dividers go between lanes, so the first lane has none on its left.
            if (lane > 0)
                sheet.fill({left - 1, middle - kArrow / 2.0f, 2, kArrow}, kText.withAlpha(0.35f));
        }
    }
    return sheet;
}

// The plate is what is hidden, while the image on it is returned. Its texture is the whole sheet,
// painted under a cache key, so the image needs the UV rectangle of one row to show a single
// picture.
ui::Image& addLanePicture(Object& hud) {
    const Placement place = Placement::at(ui::kTopLeft, {kColumnLeft, -kLanesTop}, {kColumnWidth, kLanesHeight});
    Object& plate = addImage(hud, "navi2", place, ui::Sprite::rounded(kControlRadius), kPanel).object();
    plate.hide();
    return addImage(plate, "Lanes", Placement::fill(),
                    cachedTexture("lane pictures", paintLanePictures, {.repeat = false}));
}

// Scales height alone, so the object folds and unfolds like a flap. The empty track name addresses
// the animated object itself.
AnimationClipPtr scaleClip(float from, float to) {
    constexpr float kTime = 0.25f; // s
    auto clip = std::make_shared<AnimationClip>();
    clip->length = kTime;
    clip->tracks.push_back({"", AnimationClip::Channel::Scale, {{0, {1, from, 1}}, {kTime, {1, to, 1}}}});
    return clip;
}

GuidanceBanner addBanner(Object& hud) {
    using Test = AnimatorTransition::Condition::Test;
    const Placement place = Placement::at(ui::kTopLeft, {kColumnLeft, -kLanesTop - kLanesHeight - kGap}, kBannerSize);
    Object& card = addImage(hud, "Guidance", place, ui::Sprite::rounded(kControlRadius), kPressed).object();
    card.hide();

    GuidanceBanner banner;
    banner.NaviObject2 = card;
    banner.NaviObject = addIcon(card, "Arrow", Placement::at(ui::kLeftEdge, {kGap, 0}, Vec2(68)), "turn_ahead");
    banner.Mtext = addLabel(card, "Mtext", Placement::at(ui::kRightEdge, {-32, 0}, {68, 48}), {},
                            {.size = 36, .weight = FontWeight::Bold, .align = ui::kRightEdge});
    addLabel(card, "Unit", Placement::at(ui::kRightEdge, {-kGap, -5}, {22, 28}), "road_test.metres", {.size = 20});
    // The order is left, right, ahead, back; the sprites carry no other mark of their direction.
    banner.NaviSprites = {ui::Sprite::icon("turn_left"), ui::Sprite::icon("turn_right"), ui::Sprite::icon("turn_ahead"),
                          ui::Sprite::icon("turn_back")};
    Animator& animator = card.add<Animator>();
    // "Open" names both a state and the condition that drives the animator. True leads to the clip
    // that grows from 0 to 1, false to the one that shrinks back.
    animator.addState("Open", scaleClip(0, 1));
    animator.addState("Closed", scaleClip(1, 0));
    animator.addTransition({"Open", "Closed", {{"Open", Test::False}}, {}, 0});
    animator.addTransition({"Closed", "Open", {{"Open", Test::True}}, {}, 0});
    banner.NaviAnim = animator;
    return banner;
}

Object& addBriefing(Object& hud, bool manual) {
    struct Rule {
        std::string_view icon, term;
    };
    // A manual gearbox changes just the wording of the second rule.
    const Rule rules[] = {{"signal_left", "briefing.signal"},
                          {"clock", manual ? "briefing.neutral_manual" : "briefing.neutral"},
                          {"mode_signal", "briefing.lights"},
                          {"warning", "briefing.speed"},
                          {"car", "briefing.distance"}};
    constexpr float kWidth = 620, kTitle = 46, kRow = 34, kIcon = 26, kInset = 18;
    // The height follows the number of rules: five give 46 + 5 * 34 + 12 = 228, so a new rule
    // needs no other change here.
    const Vec2 size{kWidth, kTitle + kRow * float(std::size(rules)) + 12};
    Object& card = addImage(hud, "Briefing", Placement::at(ui::kTop, {0, -168}, size),
                            ui::Sprite::rounded(kPanelRadius), kPanel.withAlpha(0.84f))
                       .object();
    addLabel(card, "Title", Placement::at(ui::kTopLeft, {kInset, -4}, {kWidth - 2 * kInset, kTitle - 4}),
             "briefing.title", {.color = kAccent, .weight = FontWeight::Bold, .align = ui::kLeftEdge});
    float top = kTitle;
    for (const Rule& rule : rules) {
        // The icon is centred in its row: (34 - 26) / 2 = 4 below the row's top.
        addIcon(card, "Icon", Placement::at(ui::kTopLeft, {kInset, -top - (kRow - kIcon) / 2}, Vec2(kIcon)), rule.icon);
        const float left = kInset + kIcon + 12;
        addLabel(card, "Rule", Placement::at(ui::kTopLeft, {left, -top}, {kWidth - left - kInset, kRow}),
                 std::string(rule.term), {.size = 18, .align = ui::kLeftEdge});
        top += kRow;
    }
    card.hide();
    return card;
}

} // namespace

RoadTestScreen addRoadTestScreen(const DrivingScreen& screen, bool manual) {
    // The box is fixed by its lower edge and the text aligned to it, so a short tip stays low and
    // a longer one grows upwards.
    Object& hud = *screen.hud;
    // Above the instruments, and above the repair offer that a crash puts beside them: at the top of the screen it
    // would hide the lights that it speaks of.
    ui::Text& tip = addLabel(hud, "CoachTip", Placement::at(ui::kBottom, {0, 214}, {620, 76}), {},
                             {.color = kCaution, .weight = FontWeight::Bold, .align = ui::kBottom});
    tip.plate = kPanel.withAlpha(0.88f);
    return {addBanner(hud), addLanePicture(hud), addBriefing(hud, manual), tip};
}

} // namespace rw::content
