// The interface to an advertising service. Callbacks and events always arrive on the game's thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/event.hpp"

namespace rw {

struct AdRequest {
    std::vector<std::string> keywords;
};

/// One full-screen advert. Releasing it gives it back to the service.
class Interstitial {
public:
    virtual ~Interstitial() = default;

    virtual bool canShow() const = 0;
    virtual void show() = 0;
    virtual std::string responseInfo() const = 0;

    /// Millionths of the currency, and its code.
    Event<std::int64_t, const std::string&> onPaid;
    Event<> onImpression;
    Event<> onClicked;
    Event<> onOpened;
    Event<> onClosed;
    Event<const std::string&> onFailed;
};

class AdService {
public:
    struct LoadResult {
        std::shared_ptr<Interstitial> advert;
        std::string error; ///< Empty on success.
    };

    virtual ~AdService() = default;

    // A callback comes in a later frame, and not at all if `caller` is gone by then.
    virtual void initialise(Component& caller, std::function<void()> done) = 0;
    virtual void loadInterstitial(Component& caller, const std::string& adUnit, const AdRequest& request,
                                  std::function<void(const LoadResult&)> done) = 0;
};

} // namespace rw
