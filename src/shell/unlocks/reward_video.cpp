/*
 * Plays a video in the player's language and afterwards unlocks the car that it was watched for.
 * The car is passed as a code in the Godnum preference, which has to be set before VideoEndBtn
 * runs. Both lookups search one table, so a new row serves either direction.
 */
#include "shell/unlocks/reward_video.hpp"

#include "common/build_settings.hpp"
#include "common/pref_keys.hpp"
#include "common/scene_names.hpp"
#include "engine/services/display.hpp"
#include "engine/services/video_player.hpp"

namespace rw {
namespace {

struct Reward {
    int code;
    CarSlot car;
};

using enum CarSlot;
constexpr Reward kRewards[] = {{13, Fenrir}, {15, Razor}, {16, Zephyr}, {18, Bruiser}, {21, Apogee}};

} // namespace

int videoRewardCode(CarSlot slot) {
    const auto reward = std::ranges::find(kRewards, slot, &Reward::car);
    // No row uses 0, so it can mean that there is no reward.
    return reward == std::end(kRewards) ? 0 : reward->code;
}

std::optional<CarSlot> videoRewardCar(int code) {
    const auto reward = std::ranges::find(kRewards, code, &Reward::code);
    return reward == std::end(kRewards) ? std::nullopt : std::optional(reward->car);
}

void RewardVideoPlayer::onStart() {
    display().keepAwake = true;
    const int language = prefs().getInt(pref::Language);
    // Languages count from 1 and the videos from 0: language 1 takes entry 0, while a value out of
    // range leaves link as it was.
    if (language >= 1 && language <= BuildSettings::kLanguageCount)
        link = game().shared<BuildSettings>().rewardVideos[std::size_t(language - 1)];
    player->play(link);
}

void VideoEnd::VideoEndBtn() {
    // An unlisted code, such as 14, changes nothing and stays in the scene.
    const auto car = videoRewardCar(prefs().getInt(pref::Godnum));
    if (!car)
        return;
    pref::carUnlock(*car)->grant(prefs());
    prefs().setInt(pref::NewCar, number(*car) + 1); // For the menu to tell.
    game().loadScene(scenes::Menu);
}

} // namespace rw
