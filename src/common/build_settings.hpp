#pragma once

#include <array>
#include <string>

namespace rw {

/// What a publisher sets in assets/settings.json: game.shared<BuildSettings>().
struct BuildSettings {
    static constexpr int kLanguageCount = 22;

    BuildSettings();

    std::string channelEnglish, channelKorean, channelOther; ///< Links to the video channel.
    std::string storeLink;                                   ///< Another game of ours.
    std::string storePageLink;                               ///< This game's own page.
    std::string introVideo;
    std::string rewardVideo;
    std::array<std::string, kLanguageCount> rewardVideos; ///< For the languages 1 to 22.
    std::string adUnit, adKeyword;
    std::string serverAddress; ///< host:port

    const std::string& channelLink(int language) const;
};

} // namespace rw
