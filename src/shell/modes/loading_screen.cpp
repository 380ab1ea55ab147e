/*
 * Turns a mode button into a scene load in two steps. The press stores the mode, shows the cover
 * and leaves a scene name in requested_; the next onFrame takes the name and starts the routine
 * that loads it and drives the progress bar.
 */
#include "shell/modes/loading_screen.hpp"

#include "common/scene_names.hpp"

namespace rw {
namespace {

constexpr float kFadeFromProgress = 0.4f;
constexpr float kHeadStartLimit = 0.85f;
constexpr Mode kModeWithoutScene{5};

} // namespace

void LoadingScreen::Pu1() {
    request(Mode::FunctionTest, scenes::LoadingFunctionTest);
}

void LoadingScreen::Pu2() {
    request(Mode::RoadTest, scenes::LoadingCity);
}

void LoadingScreen::Pu3() {
    // The flag is set by the first press, so later ones do not even play the sound.
    if (!std::exchange(returning_, true))
        request(Mode::Menu, scenes::Menu);
}

void LoadingScreen::Pu4() {
    request(Mode::FreeDriving, scenes::LoadingCity);
}

void LoadingScreen::Pu5() {
    // The empty name makes onFrame return early, so the cover stays up.
    request(kModeWithoutScene, {});
}

void LoadingScreen::Pu9() {
    request(Mode::RaceTrack, scenes::LoadingRaceTrack);
}

void LoadingScreen::Pu11() {
    request(Mode::Playground, scenes::LoadingPlayground);
}

void LoadingScreen::Pu12() {
    request(Mode::Parking, scenes::LoadingParking);
}

void LoadingScreen::Pu15() {
    request(Mode::Playground, scenes::Connect);
}

void LoadingScreen::Pu20() {
    request(Mode::NewCity, scenes::LoadingNewCity);
}

void LoadingScreen::request(Mode mode, std::string_view scene) {
    ButtonSound->play();
    requested_ = scene;
    FadeScreen->show();
    storeMode(prefs(), mode);
}

void LoadingScreen::onStart() {
    loadingBar->fillAmount = 0;
}

void LoadingScreen::onFrame() {
    if (requested_.empty())
        return;
    // Runs for one frame per request, because the name is taken just below. A frame of 0.02 s with
    // the default time adds 0.1.
    if (requested_ == scenes::Menu && loadingBar->fillAmount <= kHeadStartLimit)
        loadingBar->fillAmount += deltaTime() / loadingTime;
    // Emptying the name as it is taken keeps the next frame from starting a second load.
    startRoutine(DisplayLoadingScreen(std::string(std::exchange(requested_, {}))));
}

// Takes the string by value, since the routine outlives the call that started it.
Routine LoadingScreen::DisplayLoadingScreen(std::string level) {
    const auto load = game().loadSceneAsync(level);
    // The new scene's arrival ends this routine along with everything else.
    for (;;) {
        loadingBar2->fillAmount = load->progress;
        if (load->progress >= kFadeFromProgress)
            FadeScreenAni->setEnabled(true);
        co_await nextFrame();
    }
}

} // namespace rw
