#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.hpp"
#include "engine/scene/clock.hpp"
#include "engine/scene/layers.hpp"
#include "engine/scene/routine.hpp"
#include "engine/scene/shared_store.hpp"

namespace rw {

class AudioMixer;
class Component;
class Input;
class Localisation;
class Preferences;
class Scene;
class Speech;
struct Display;

/// A scene builder is a coroutine. It may `co_yield` the share of its work that is done, 0..1; an asynchronous load
/// draws a frame at each. One that never yields ends with `co_return`.
using SceneBuild = Resumable<float>;

struct SceneDefinition {
    static constexpr int kNoIndex = -1;

    std::string name;
    std::function<SceneBuild(Scene&)> build;
    int buildIndex = kNoIndex; ///< For scenes that are loaded by number.
};

/// Where sound goes.
enum class AudioOutput {
    None,    ///< Nowhere; sources still keep time.
    Device,  ///< The sound card, or nowhere if there is none.
    Capture, ///< Mixed on request into memory.
};

struct GameSettings {
    std::vector<SceneDefinition> scenes;
    LayerRules layers;
    std::filesystem::path dataFolder; ///< Holds the preferences; if empty, they live in memory only.
    std::uint64_t seed = 1;
    Int2 screenSize{1280, 720}; ///< px
    AudioOutput audio = AudioOutput::None;
};

/// The state of an asynchronous load.
struct SceneLoad {
    float progress = 0; ///< 0..1
};

/// One running game: its current scene and the services that outlive scenes. It neither opens a window nor draws.
class Game {
public:
    explicit Game(GameSettings settings);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    const GameSettings& settings() const { return settings_; }

    /// Changes the scene if the last frame asked for that, then runs one frame that lasts `realSeconds`.
    void runFrame(float realSeconds);

    // Scenes. A load takes effect after the frame; an unknown name or index throws.

    /// Null before the first load.
    Scene* scene() const { return scene_.get(); }
    bool hasScene(std::string_view name) const;
    void loadScene(std::string_view name);
    void loadScene(int buildIndex);
    /// Builds the scene a share each frame while the current one goes on, then changes to it.
    std::shared_ptr<const SceneLoad> loadSceneAsync(std::string_view name);
    /// Changes the scene here and now. Not for scripts, whose scene it would destroy under them.
    void enterScene(std::string_view name);
    /// Another scene takes over after this frame.
    bool changingScene() const { return nextScene_ != nullptr; }
    /// Counts the scenes entered, reloads included.
    int sceneSerial() const { return sceneSerial_; }
    /// A built copy of a scene that is never woken, for tools to look into.
    std::unique_ptr<Scene> buildSleepingScene(std::string_view name);

    // Services

    Clock& clock() { return clock_; }
    Random& random() { return random_; }
    Input& input() { return *input_; }
    Preferences& prefs() { return *prefs_; }
    Display& display() { return *display_; }
    Localisation& localisation() { return *localisation_; }
    AudioMixer& audio() { return *audio_; }
    Speech& speech() { return *speech_; }
    /// The game's one T, made on first use (from the Game& if it takes one): state that crosses scenes.
    template <class T>
    T& shared() {
        T* existing = shared_.find<T>();
        return existing ? *existing : shared_.make<T>(*this);
    }

    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    /// Opens an http(s) link in the player's browser; anything else is refused.
    bool openLink(std::string_view url);
    /// Set by whoever runs the game in a window.
    std::function<void(const std::string& url)> linkOpener;

    /// Logs a failed callback, once for each different message.
    void reportError(const Component& component, std::string_view what);
    const std::vector<std::string>& errors() const { return errors_; }

private:
    struct AsyncLoad;

    const SceneDefinition& definition(std::string_view name) const;
    void advanceAsyncLoad();
    void leaveScene();
    void begin(std::unique_ptr<Scene> scene);

    GameSettings settings_;
    Clock clock_;
    Random random_;
    std::vector<std::string> errors_;
    std::unique_ptr<Preferences> prefs_;
    std::unique_ptr<Display> display_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<Localisation> localisation_;
    std::unique_ptr<AudioMixer> audio_;
    std::unique_ptr<Speech> speech_;
    SharedStore shared_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<AsyncLoad> asyncLoad_;
    const SceneDefinition* nextScene_ = nullptr;
    int sceneSerial_ = 0;
    bool quitRequested_ = false;
};

} // namespace rw
