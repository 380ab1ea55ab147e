/*
 * Builds the stage menu as a row of cards on a strip that scrolls sideways behind a mask, with a
 * back button, texts and two fades. The number of pictures decides the number of cards. Card, lock
 * and stage share one index, which starts at 0 in object names and terms and at 1 in the number
 * shown. The strip and its scroll view are created first, because the cards are added to the strip
 * through the selector.
 */
#include "content/screens/stage_selector.hpp"

#include "content/screens/front_end_kit.hpp"

namespace rw::content {

using namespace theme;

namespace {

constexpr Vec2 kCardSize{232, 336};
constexpr float kCardPitch = 290, kStripHeight = 470;

void addStageCard(StageSelector& selector, int stage, const TexturePtr& picture) {
    constexpr float kPicture = 190, kWidth = kCardSize.x - 24;
    // The strip has no width, so its middle is the origin: stage 0 lies at 0, stage 1 at 290,
    // stage 2 at 580. Cards 232 wide leave 58 between them.
    ui::Button& button =
        addButton(selector.strip->object(), format("buttonclick{}", stage),
                  Placement::at(ui::kCentre, {kCardPitch * float(stage), 0}, kCardSize), {.radius = kPanelRadius});
    Object& card = button.object();
    Object& well = addImage(card, "Well", Placement::at(ui::kTop, {0, -12}, {kWidth, kPicture}),
                            ui::Sprite::rounded(kControlRadius), kWell)
                       .object();
    addImage(well, "Course", sized(Vec2(kPicture)), picture);
    addLabel(well, "Number", Placement::at(ui::kTopLeft, {8, -4}, {26, 32}), {},
             {.size = 24, .color = kAccent, .weight = FontWeight::Bold})
        .setText(std::to_string(stage + 1));
    addLabel(card, "Name", Placement::at(ui::kBottom, {0, 92}, {kWidth, 34}), format("stage.{}.name", stage),
             {.size = 23, .weight = FontWeight::Bold});
    addLabel(card, "About", Placement::at(ui::kBottom, {0, 14}, {kWidth, 72}), format("stage.{}.about", stage),
             {.size = kSmallText, .color = kKeyCap, .align = ui::kTop});

    // Covers the whole card and is kept in `locks`, so that one stage can be locked or opened
    // without touching its button.
    Object& lock =
        addImage(card, "Lock", Placement::fill(), ui::Sprite::rounded(kPanelRadius), kBackdrop.withAlpha(0.62f))
            .object();
    addIcon(lock, "Icon", Placement::at(ui::kTop, {0, -72}, Vec2(68)), "lock");
    // Both lists grow by one per card, so cards must be added in stage order for the index to
    // match.
    selector.buttons.emplace_back(button);
    selector.locks.emplace_back(lock);
}

} // namespace

StageSelector addStageSelector(Object& parent, const std::vector<TexturePtr>& pictures) {
    Object& canvas = addCanvas(parent, "StageCanvas");
    // One below the Menu depth, so that a canvas at that depth is drawn over the stages.
    canvas.get<ui::Canvas>()->sortOrder = int(Depth::Menu) - 1;
    StageSelector selector;
    Object& root = addScrim(canvas, "scrollp");
    selector.root = root;
    addBackdrop(root, "Backdrop");
    selector.back =
        addButton(root, "Menu", Placement::at(ui::kTopLeft, {kScreenMargin, -kScreenMargin}, {190, kButtonHeight}),
                  {.term = "pause.home", .icon = "back"});
    addHeading(root, "Title", Placement::at(ui::kTop, {0, -kScreenMargin}, {600, kButtonHeight}), "stage.title");
    addLabel(root, "Rules", Placement::at(ui::kBottom, {0, kScreenMargin}, {900, 64}), "stage.rules",
             {.color = kMutedText});

    // Anchored to both side edges with an extra width of 0, the view is as wide as the screen.
    Object& view = addBox(root, "Stages", {ui::kLeftEdge, ui::kRightEdge, ui::kCentre, {}, {0, kStripHeight}});
    view.add<ui::Mask>();
    // A point without size in the middle of the view. It is not part of the scrolled content, so
    // it stays put while the strip moves.
    selector.centre = addBox(view, "Centre", sized({})).get<ui::Box>();
    selector.strip = addBox(view, "Strip", sized({0, kStripHeight})).get<ui::Box>();
    selector.view = view.add<ui::ScrollView>();
    selector.view->content = selector.strip;
    selector.view->horizontal = true;
    // The strip's width of 0 says nothing about how far the cards reach, so scrolling is not
    // clamped to it. Without inertia the strip does not drift on after a drag.
    selector.view->vertical = selector.view->inertia = selector.view->clamped = false;
    // The stages lie along one road, in the order in which they are driven, from a start flag left of the first: so
    // the row begins somewhere, and the first card does not stand alone in the middle of an empty screen.
    Object& strip = selector.strip->object();
    // `pictures` must not be empty, since size() - 1 is unsigned and would wrap round. For three
    // pictures the flag is at -290, the last card at 580 and the far end at -1160, which gives a
    // road 1740 long with its middle at -290.
    const float start = -kCardPitch, end = kCardPitch * float(pictures.size() - 1), far = start - 3 * kCardPitch;
    addImage(strip, "Road", Placement::at(ui::kCentre, {(far + end) / 2, 0}, {end - far, 16}), ui::Sprite::rounded(8),
             kControl);
    Object& flag =
        addImage(strip, "Start", Placement::at(ui::kCentre, {start, 0}, Vec2(80)), ui::Sprite::rounded(40), kControl)
            .object();
    addIcon(flag, "Flag", sized(Vec2(40)), "flag", kAccent);
    for (std::size_t stage = 0; stage < pictures.size(); ++stage)
        addStageCard(selector, int(stage), pictures[stage]);

    // It lifts slowly, to hide the car's move to the stage's start.
    selector.fadeFromBlack = addFade(canvas, "FadeOut", {{0.25f, 1}, {0.9f, 0}});
    // Both fades belong to the canvas and not to the root, so they still work when the root is
    // hidden.
    selector.fadeToBlack = addFade(canvas, "FadeInEnd", {{0, 0}, {0.8f, 1}});
    // Keeps presses from reaching the cards while the screen goes dark.
    selector.fadeToBlack->get<ui::Image>()->blocksPointers = true;
    return selector;
}

} // namespace rw::content
