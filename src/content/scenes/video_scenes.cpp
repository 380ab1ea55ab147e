/*
 * Builds the two scenes that play a video, the intro and the one that ends in a gift. Both start
 * from addCinema, which supplies the black canvas, the player and the way back to the menu, and
 * which deals with a video that cannot be opened. Each scene then adds a script of its own, hands
 * it the player and a video from BuildSettings, and connects the events that end the scene.
 */
#include "common/build_settings.hpp"
#include "common/pref_keys.hpp"
#include "content/scenes/shell_scenes.hpp"
#include "content/screens/front_end_kit.hpp"
#include "content/screens/garage_screen.hpp"
#include "engine/services/video_player.hpp"
#include "shell/launch/intro_movie.hpp"
#include "shell/menu/menu_buttons.hpp"
#include "shell/unlocks/reward_video.hpp"

namespace rw::content {
namespace {

using namespace theme;

constexpr float kFailureShownFor = 4; // s

struct Cinema {
    Object& canvas;
    VideoPlayer& player;
    ButtonScript& buttons;
};

/// A black screen for a video. If the video cannot be opened, it says so and leads back to the menu.
Cinema addCinema(Scene& scene) {
    Object& canvas = addCanvas(scene, "Canvas");
    addImage(canvas, "Black", Placement::fill(), {}, kBlack);
    // Has no size until the video is loaded, so only the black behind it shows while waiting.
    ui::Image& picture = addImage(canvas, "Picture", sized({0, 0}), {}, kWhite);
    auto& player = canvas.add<VideoPlayer>();
    player.onLoaded.subscribe(picture, [&picture, &player, &canvas] {
        // The smaller of the two ratios keeps the whole film in view. A film of 1920 by 1080 on a
        // canvas of 1600 by 1200 gives 0.83 and 1.11, so the picture becomes 1600 by 900 and the
        // rest stays black.
        const Vec2 film = player.texture()->size(), room = canvas.get<ui::Canvas>()->size() / film;
        picture.sprite = player.texture();
        picture.object().get<ui::Box>()->placement.size = film * std::min(room.x, room.y);
    });

    auto& buttons = canvas.add<ButtonScript>();
    const Dialog failure =
        addDialog(addCanvas(scene, "Dialogs", Depth::Dialog), "VideoFailed", {600, 250}, "video.failed");
    addLabel(*failure.body, "Note", Placement::fill(), "video.failed.about", {.color = kMutedText});
    addDialogButton(failure, "Return", {.term = "video.toMenu", .tone = Tone::Primary, .key = Key::Return}, 240)
        .onClick.subscribe(buttons, &ButtonScript::Return);
    player.onFailed.subscribe(buttons, [&buttons, root = failure.root](const std::string&) {
        root->show();
        // Leads back even if nobody presses the dialog's button, which calls the same method
        // sooner.
        buttons.after(kFailureShownFor, "Return", &ButtonScript::Return);
    });
    return {canvas, player, buttons};
}

} // namespace

SceneBuild buildIntro(Scene& scene) {
    // The members of Cinema are references, so const auto copies no scene object and all three can
    // still be changed.
    const auto [canvas, player, buttons] = addCinema(scene);
    addLabel(canvas, "Skip", Placement::at(ui::kBottomRight, {-kScreenMargin, 24}, {400, 24}), "intro.skip",
             {.size = kSmallText, .color = kText.withAlpha(0.7f), .align = ui::kRightEdge, .shadow = true});
    canvas.add<ButtonInvoke_Intro>().FirstFade = addFade(canvas, "FirstFade", {{0.1f, 1}, {0.5f, 0}});

    auto& intro = canvas.add<IntroMovie>();
    intro.selectedVideo = scene.game().shared<BuildSettings>().introVideo;
    intro.player = player;
    intro.BeforeIntro = addImage(canvas, "BeforeIntro", Placement::fill(), {}, kBlack).object();
    // The end of the intro takes the same way out as a failed video.
    intro.onOver.subscribe(buttons, &ButtonScript::Return);
    co_return;
}

SceneBuild buildRewardVideo(Scene& scene) {
    const auto [canvas, player, buttons] = addCinema(scene);
    auto& reward = canvas.add<RewardVideoPlayer>();
    reward.link = scene.game().shared<BuildSettings>().rewardVideo;
    reward.player = player;
    reward.loadingBTN = addSpinner(canvas, sized(Vec2(64)));

    Object& notice = addPanel(canvas, "Notice", Placement::at(ui::kBottom, {0, 28}, {460, 48}), kPanel, kPill);
    addLabel(notice, "Note", Placement::fill(8), "video.watch", {.size = 18});

    const Dialog claim = addDialog(canvas, "GiftGetBTN", {520, 330}, "video.thanks");
    addIcon(*claim.body, "Icon", Placement::at(ui::kTop, {}, Vec2(72)), "gift", kCaution);
    // The preference is read once, while the scene is built. If it yields no car, the dialog
    // appears without a name.
    if (const auto car = videoRewardCar(scene.game().prefs().getInt(pref::Godnum)))
        addLabel(*claim.body, "Car", Placement::at(ui::kBottom, {0, 6}, {460, 56}), carNameTerm(*car),
                 {.size = 44, .color = kAccent, .weight = FontWeight::Bold});
    addDialogButton(claim, "VideoEndBtn",
                    {.term = "video.claim", .icon = "unlock", .tone = Tone::Primary, .key = Key::Return}, 260)
        .onClick.subscribe(canvas.add<VideoEnd>(), &VideoEnd::VideoEndBtn);
    reward.GiftGetBTN = claim.root;

    addIconButton(canvas, "Return", Placement::at(ui::kTopRight, Vec2(-kScreenMargin), Vec2(52)), "close", Key::Escape)
        .onClick.subscribe(buttons, &ButtonScript::Return);
    player.onLoaded.subscribe(reward, &RewardVideoPlayer::loadingBTNoff);
    // A failure ends the loading too, so it needs the same handler as a success.
    player.onFailed.subscribe(reward, &RewardVideoPlayer::loadingBTNoff);
    player.onFinished.subscribe(reward, &RewardVideoPlayer::GiftBTN);
    player.onFinished.subscribe(reward, [notice = Ref(notice)] { notice->hide(); });
    co_return;
}

} // namespace rw::content
