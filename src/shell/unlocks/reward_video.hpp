// The scene in which watching a video unlocks a car.
#pragma once

#include "common/car_slot.hpp"
#include "engine/scene/script.hpp"

namespace rw {

class VideoPlayer;

/// The "Godnum" that stands for a car; 0 for one that no video unlocks.
int videoRewardCode(CarSlot slot);
std::optional<CarSlot> videoRewardCar(int code);

class RewardVideoPlayer final : public Script {
public:
    std::string link; ///< Played unless the player's language has a video of its own.
    Ref<VideoPlayer> player;
    Ref<Object> loadingBTN; ///< The loading indicator.
    Ref<Object> GiftGetBTN; ///< Claims the reward.

    void loadingBTNoff() { loadingBTN->hide(); }
    void GiftBTN() { GiftGetBTN->show(); }

    void onStart() override;
};

class VideoEnd final : public Script {
public:
    void VideoEndBtn();
};

} // namespace rw
