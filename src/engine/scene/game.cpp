/*
 * Drives a running game: at the start of a frame it changes scene if that was asked for, then
 * moves the clock on and runs input, the scene and audio in that order. loadScene only records a
 * target and loadSceneAsync only starts a build; runFrame acts on either later. Every change of
 * scene passes through leaveScene and then begin.
 */
#include "engine/scene/game.hpp"

#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/speech.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/scene.hpp"
#include "engine/services/display.hpp"
#include "engine/services/localisation.hpp"
#include "engine/services/preferences.hpp"
#include "engine/services/web_link.hpp"

namespace rw {

// The build works on the scene, so it is declared after it and is destroyed first.
struct Game::AsyncLoad {
    std::unique_ptr<Scene> scene;
    SceneBuild build;
    std::shared_ptr<SceneLoad> status = std::make_shared<SceneLoad>();
};

Game::Game(GameSettings settings)
    : settings_(std::move(settings)), random_(settings_.seed),
      prefs_(
          std::make_unique<Preferences>(settings_.dataFolder.empty() ? "" : settings_.dataFolder / "preferences.json")),
      display_(std::make_unique<Display>(Display{.size = settings_.screenSize})), input_(std::make_unique<Input>()),
      localisation_(std::make_unique<Localisation>()), audio_(std::make_unique<AudioMixer>(settings_.audio)),
      speech_(std::make_unique<Speech>(*audio_)) {}

Game::~Game() {
    asyncLoad_.reset();
    scene_.reset();
}

void Game::runFrame(float realSeconds) {
    // A direct request wins: entering its scene also drops any asynchronous load.
    if (nextScene_)
        enterScene(nextScene_->name);
    else if (asyncLoad_)
        advanceAsyncLoad();

    ++clock_.frame_;
    clock_.realDeltaTime_ = realSeconds;
    // A negative scale counts as zero. At a scale of 0.5, 0.02 real seconds give 0.01.
    clock_.deltaTime_ = realSeconds * std::max(clock_.timeScale, 0.0f);
    clock_.realTime_ += clock_.realDeltaTime_;
    clock_.time_ += clock_.deltaTime_;

    input_->beginFrame(realSeconds);
    if (scene_)
        scene_->runFrame();
    audio_->update(realSeconds);
}

bool Game::hasScene(std::string_view name) const {
    return std::ranges::find(settings_.scenes, name, &SceneDefinition::name) != settings_.scenes.end();
}

const SceneDefinition& Game::definition(std::string_view name) const {
    const auto found = std::ranges::find(settings_.scenes, name, &SceneDefinition::name);
    if (found == settings_.scenes.end())
        throw std::runtime_error(format("there is no scene \"{}\"", name));
    return *found;
}

void Game::loadScene(std::string_view name) {
    nextScene_ = &definition(name);
}

void Game::loadScene(int buildIndex) {
    const auto found = std::ranges::find(settings_.scenes, buildIndex, &SceneDefinition::buildIndex);
    // Unnumbered scenes all carry kNoIndex, so without this test -1 would find the first of them.
    if (found == settings_.scenes.end() || buildIndex == SceneDefinition::kNoIndex)
        throw std::runtime_error(format("there is no scene number {}", buildIndex));
    nextScene_ = &*found;
}

std::shared_ptr<const SceneLoad> Game::loadSceneAsync(std::string_view name) {
    const SceneDefinition& wanted = definition(name);
    auto scene = std::make_unique<Scene>(*this, wanted.name);
    SceneBuild build = wanted.build(*scene);
    asyncLoad_ = std::make_unique<AsyncLoad>(AsyncLoad{std::move(scene), std::move(build)});
    return asyncLoad_->status;
}

// The old scene gets one last frame at full progress.
void Game::advanceAsyncLoad() {
    // Held in a local, since leaveScene resets asyncLoad_ and would destroy the scene that is
    // about to begin.
    std::unique_ptr<AsyncLoad> load = std::move(asyncLoad_);
    if (load->build.done()) {
        leaveScene();
        begin(std::move(load->scene));
        return;
    }
    load->build.resume();
    // A builder that yields 0.4 on one resume and returns on the next shows 0.4, then 1; the
    // change comes a frame later.
    load->status->progress = load->build.done() ? 1 : load->build.signal();
    asyncLoad_ = std::move(load);
}

void Game::enterScene(std::string_view name) {
    // Looked up before leaving, so an unknown name throws while the current scene is still intact.
    const SceneDefinition& wanted = definition(name);
    leaveScene();
    begin(buildSleepingScene(wanted.name));
}

std::unique_ptr<Scene> Game::buildSleepingScene(std::string_view name) {
    const SceneDefinition& wanted = definition(name);
    auto scene = std::make_unique<Scene>(*this, wanted.name);
    for (SceneBuild build = wanted.build(*scene); !build.done();)
        build.resume();
    return scene;
}

void Game::leaveScene() {
    // The scene goes first: preferences set in its last callbacks are still flushed below, and a
    // load requested there is dropped.
    scene_.reset();
    asyncLoad_.reset();
    nextScene_ = nullptr;
    prefs_->flush();
    speech_->beginScene();
    input_->editingText = false;
    display_->shadowDistance.reset();
    clock_.time_ = clock_.physicsTime_ = clock_.realTime_ = 0;
}

void Game::begin(std::unique_ptr<Scene> scene) {
    scene_ = std::move(scene);
    // The new scene and serial are in place before wake, so the callbacks it runs see both.
    ++sceneSerial_;
    scene_->wake();
}

bool Game::openLink(std::string_view url) {
    if (!isWebLink(url)) {
        logWarning("Not opening \"{}\": only http and https links are opened", url);
        return false;
    }
    if (linkOpener)
        linkOpener(std::string(url));
    return true;
}

void Game::reportError(const Component& component, std::string_view what) {
    std::string message = format("{} on {}: {}", component.className(), component.object().path(), what);
    // The text includes class and path, so a callback that fails alike each frame is logged once,
    // but the same failure on an object with another path is logged again.
    if (std::ranges::find(errors_, message) != errors_.end())
        return;
    logError("{}", message);
    errors_.push_back(std::move(message));
}

} // namespace rw
