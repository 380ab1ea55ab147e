#pragma once

#include "engine/scene/script.hpp"
#include "engine/services/adverts.hpp"

namespace rw {

/// Loads one advert when its scene starts and shows it on request. Nothing else depends on it: failures are logged.
class AdquillManager final : public Script {
public:
    std::shared_ptr<AdService> service;
    std::string interId; ///< The ad unit.
    std::string keyword;

    void LoadInterstitialAd();
    void ShowInterstitialAd();
    bool isReady() const { return interstitialAd && interstitialAd->canShow(); }

    void onStart() override;

private:
    void InterstitialEvent(Interstitial& advert);

    std::shared_ptr<Interstitial> interstitialAd;
};

} // namespace rw
