/*
 * Loads one interstitial advert at the start, keeps it in interstitialAd and shows it on request.
 * Loading finishes later in a callback, so ShowInterstitialAd may find nothing ready and then only
 * logs that.
 */
#include "shell/adverts/adquill_manager.hpp"

namespace rw {

void AdquillManager::onStart() {
    service->initialise(*this, [] { logInfo("Ads Initialised !!"); });
    LoadInterstitialAd();
}

void AdquillManager::LoadInterstitialAd() {
    // The previous advert is dropped before the request, so a failed load leaves none behind.
    interstitialAd.reset();
    service->loadInterstitial(*this, interId, {{keyword}}, [this](const AdService::LoadResult& result) {
        // A missing advert or an error text, either one, counts as failure.
        if (!result.advert || !result.error.empty())
            return logInfo("Interstitial ad failed to load{}", result.error);
        logInfo("Interstitial ad loaded !!{}", result.advert->responseInfo());
        interstitialAd = result.advert;
        // The handlers belong to one advert, so they are attached anew after each load.
        InterstitialEvent(*interstitialAd);
    });
}

void AdquillManager::ShowInterstitialAd() {
    if (isReady())
        interstitialAd->show();
    else
        logInfo("Intersititial ad not ready!!");
}

// These handlers only log; none of them loads the next advert.
void AdquillManager::InterstitialEvent(Interstitial& advert) {
    advert.onPaid.subscribe(*this, [](std::int64_t value, const std::string& currency) {
        logInfo("Interstitial ad paid {0} {1}.", value, currency);
    });
    advert.onImpression.subscribe(*this, [] { logInfo("Interstitial ad recorded an impression."); });
    advert.onClicked.subscribe(*this, [] { logInfo("Interstitial ad was clicked."); });
    advert.onOpened.subscribe(*this, [] { logInfo("Interstitial ad full screen content opened."); });
    advert.onClosed.subscribe(*this, [] { logInfo("Interstitial ad full screen content closed."); });
    advert.onFailed.subscribe(*this, [](const std::string& error) {
        logError("Interstitial ad failed to open full screen content with error : {}", error);
    });
}

} // namespace rw
