/*
 * Serves interstitial adverts drawn with the game's own widgets. A load answers with a fresh
 * single-use advert or with an error text, and the answer reaches the caller a moment later, after
 * the request has returned. Showing an advert builds its page as a canvas of its own, and both
 * buttons on that page leave through the same closing path. The scene is held by reference
 * throughout, so it has to outlive the service and the adverts it hands out.
 */
#include "content/screens/house_adverts.hpp"

#include "common/build_settings.hpp"
#include "content/screens/front_end_kit.hpp"
#include "engine/scene/tween.hpp"
#include "engine/services/web_link.hpp"

namespace rw::content {
namespace {

using namespace theme;

class HouseAdvert final : public Interstitial {
public:
    explicit HouseAdvert(Scene& scene) : scene_(scene) {}
    // An advert dropped while its page is up takes the page out of sight. Before show() has run
    // there is no page, hence the test.
    ~HouseAdvert() override {
        if (screen_)
            screen_->hide();
    }

    bool canShow() const override { return !shown_; }
    std::string responseInfo() const override { return " (house advert)"; }

    void show() override {
        // The flag is set before anything is built, so a second call raises onFailed and adds no
        // second page. It stays set after closing, which keeps canShow() false from then on.
        if (std::exchange(shown_, true))
            return onFailed.raise("this advert has already been shown");
        scene_.construct([this] { buildScreen(); });
        onOpened.raise();
        onImpression.raise();
        // A payment of 0 is still reported, so listeners to onPaid get their event for this advert
        // too.
        onPaid.raise(0, "USD");
    }

private:
    void buildScreen() {
        screen_ = addCanvas(scene_, "Advert", Depth::Loading);
        Object& page = addBackdrop(*screen_, "Page");
        addWordmark(page, ui::kTopLeft, {kScreenMargin, -30}, 40);
        addIcon(page, "Picture", Placement::at(ui::kCentre, {290, 0}, {600, 450}), "picture_gifts", kWhite);
        // The text column is centred on x = -320 and 520 wide, so it spans -580 to -60. The
        // picture spans -10 to 590, which leaves 50 between them.
        const auto row = [](float y, float height) { return Placement::at(ui::kCentre, {-320, y}, {520, height}); };
        addSectionLabel(page, row(150, 24), "advert.kicker");
        addLabel(page, "Headline", row(72, 124), "advert.headline",
                 {.size = 48, .weight = FontWeight::Bold, .align = ui::kLeftEdge});
        addLabel(page, "Copy", row(-50, 100), "advert.copy", {.color = kMutedText, .align = ui::kTopLeft});

        ui::Button& act = addButton(page, "clickAdvert", Placement::at(ui::kCentre, {-460, -150}, {240, kButtonHeight}),
                                    {.term = "advert.action", .tone = Tone::Primary});
        act.onClick.subscribe(act, [this] {
            onClicked.raise();
            // An unusable link is skipped without a message, and the page closes either way.
            if (const std::string& link = scene_.game().shared<BuildSettings>().storePageLink; isWebLink(link))
                scene_.game().openLink(link);
            close();
        });
        ui::Button& dismiss = addIconButton(
            page, "closeAdvert", Placement::at(ui::kTopRight, Vec2(-kScreenMargin), Vec2(52)), "close", Key::Escape);
        dismiss.onClick.subscribe(dismiss, [this] { close(); });
    }

    void close() {
        // The page is told to go before onClosed is raised, so handlers run after the advert has
        // given up the screen.
        screen_->destroy();
        onClosed.raise();
    }

    Scene& scene_;
    Ref<Object> screen_;
    bool shown_ = false;
};

class HouseAdverts final : public AdService {
public:
    explicit HouseAdverts(Scene& scene) : scene_(scene) {}

    void initialise(Component& caller, std::function<void()> done) override { later(caller, std::move(done)); }

    void loadInterstitial(Component& caller, const std::string& adUnit, const AdRequest&,
                          std::function<void(const LoadResult&)> done) override {
        LoadResult result;
        // "house/menu" would get an advert, "menu" an error. Each match makes a new HouseAdvert,
        // since a shown one cannot be used again.
        if (adUnit.starts_with("house/"))
            result.advert = std::make_shared<HouseAdvert>(scene_);
        else
            result.error = format(": nothing to show for the unit \"{}\"", adUnit);
        later(caller, [result, done = std::move(done)] { done(result); });
    }

private:
    // A tween with an empty step serves as a timer. It means `done` does not run inside the call
    // that asked for it, so a caller can finish its own set-up first. realTime() is there so that
    // the wait does not depend on the game's time scale.
    static void later(Component& caller, std::function<void()> call) {
        constexpr float kDelay = 0.05f; // s
        startTween(caller, kDelay, []() -> Tween::Apply { return [](float) {}; })
            .realTime()
            .onComplete(std::move(call));
    }

    Scene& scene_;
};

} // namespace

std::shared_ptr<AdService> makeHouseAdverts(Scene& scene) {
    return std::make_shared<HouseAdverts>(scene);
}

} // namespace rw::content
