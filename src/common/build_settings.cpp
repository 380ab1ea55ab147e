/*
 * Fills the settings from settings.json once, when the object is built; channelLink then picks a
 * channel by language number.
 */
#include "common/build_settings.hpp"

#include "common/languages.hpp"
#include "engine/core/data.hpp"

namespace rw {

BuildSettings::BuildSettings() {
    const Data file = Data::load("settings.json");
    const Data links = file["links"], videos = file["videos"];
    channelEnglish = links["channelEnglish"].as<std::string>();
    channelKorean = links["channelKorean"].as<std::string>();
    channelOther = links["channelOther"].as<std::string>();
    storeLink = links["store"].as<std::string>();
    storePageLink = links["storePage"].as<std::string>();
    introVideo = videos["intro"].as<std::string>();
    rewardVideo = videos["reward"].as<std::string>();
    // The array counts from 0 and the keys in the file from 1, so index 12 takes entry "13",
    // Korean. A language without an entry gets the general reward video, which must therefore be
    // read before this loop.
    for (std::size_t i = 0; i < rewardVideos.size(); ++i)
        rewardVideos[i] = videos["rewardByLanguage"].get(std::to_string(i + 1), rewardVideo);
    adUnit = file["adverts"]["unit"].as<std::string>();
    adKeyword = file["adverts"]["keyword"].as<std::string>();
    serverAddress = file["server"].as<std::string>();
}

const std::string& BuildSettings::channelLink(int language) const {
    // 1 gives the English channel and 13 the Korean one; any other number falls to the third.
    return language == kEnglish.number ? channelEnglish : language == kKorean.number ? channelKorean : channelOther;
}

} // namespace rw
