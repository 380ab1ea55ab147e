#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/input.hpp"
#include "engine/platform/frame_pacer.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/game.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/interface.hpp"

namespace rw {
class Window;
}

namespace rw::playtest {

class Pilot;

struct DriverSettings {
    std::filesystem::path dataFolder; ///< If empty, a temporary one.
    std::uint64_t seed = 1;
    Int2 size{1280, 720}; ///< px
    bool realTime = false;
    /// A capture waits for every sound to be made, so that tests hear the same each time; the game never waits.
    AudioOutput audio = AudioOutput::Capture;
    /// Scenes beside the game's own, such as a test's fixture.
    std::vector<SceneDefinition> extraScenes;
};

/// What frames have cost since the figures were last taken.
struct FrameStats {
    struct Spread {
        double median = 0, p99 = 0, max = 0, mean = 0; ///< ms
    };
    int frames = 0;
    /// `whole` is simulation and drawing together, of the frames that were drawn: what a player waits for.
    Spread simulation, drawing, whole;
    int drawCalls = 0, triangles = 0; ///< Medians
};

/// Runs the real game without a window and acts on it as a player would. Whatever cannot be done throws.
class Driver {
public:
    explicit Driver(DriverSettings settings = {});
    ~Driver();

    Game& game() { return *game_; }
    Preferences& prefs() { return game_->prefs(); }
    Scene& scene();
    /// The first script or component of a class, active or not.
    template <class T>
    T& the() {
        return *scene().findComponent<T>(Search::All);
    }

    /// Loads a scene as if the game had just started with the present preferences, and runs one frame.
    void load(std::string_view scene);
    void frame();
    /// Runs frames for that much real time, whatever the time scale.
    void run(float seconds);
    /// Runs frames until `done`; false if that takes longer than `timeout` seconds.
    bool runUntil(const std::function<bool()>& done, float timeout);

    // Input reaches the game with the next frame. Positions are pixels from the bottom left.
    void key(Key key, bool down);
    /// Down for one frame, then up for one.
    void press(Key key);
    void touch(int finger, TouchPhase phase, Vec2 position);
    /// Presses and releases the middle of a control, over a few frames. It must be shown, uncovered and enabled.
    void tap(std::string_view control);
    void type(std::string_view text);
    /// Rolls the device, clockwise.
    void tilt(float degrees);

    std::vector<ui::Interface::Item> controls();
    std::vector<ui::Interface::Item> texts();
    /// The control of that name, if a finger can reach it.
    std::optional<ui::Interface::Item> control(std::string_view name);
    /// Objects with that name or that script class, active or not.
    std::vector<Ref<Object>> find(std::string_view name);
    /// Moves the first active object of that name, and leaves it at rest.
    void place(std::string_view name, Vec3 position, float yaw);
    /// The script classes in this scene and in all that it can create, sorted.
    std::vector<std::string> scriptClasses();

    /// Hands the controls to a robot player, which acts before every frame. Null takes them back.
    void setPilot(std::unique_ptr<Pilot> pilot);
    /// "off", "driving", "done" or "failed: why".
    std::string pilotStatus() const;
    /// Runs a robot to its end, or for at most `timeout` seconds, and returns its status.
    std::string fly(std::unique_ptr<Pilot> pilot, float timeout);

    /// Draws every frame from now on, in a window that is opened here if there is none yet, as a game opens its own
    /// before its first scene.
    void setRendering(bool everyFrame);
    Bitmap screenshot();
    /// Runs, and returns the mixed sound as interleaved stereo.
    std::vector<std::int16_t> listen(float seconds);
    FrameStats takeStats();

private:
    struct Samples {
        std::vector<double> simulation, drawing, whole, drawCalls, triangles;
    };

    RenderStats draw();
    void openWindow();

    std::filesystem::path temporaryFolder_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<Game> game_;
    std::unique_ptr<Pilot> pilot_;
    std::optional<FramePacer> pacer_; ///< Set when frames follow the wall clock.
    double elapsed_ = 0;              ///< s of frames run
    Samples samples_;
    bool rendering_ = false;
};

} // namespace rw::playtest
