/*
 * Runs the game one frame at a time for a program instead of a player. Whatever moves the game on
 * goes through one frame step, which lets the pilot act, runs the game, draws if rendering is on
 * and records how long that took. Input is handed to the game and takes effect in the frames that
 * follow. Window and renderer are created when a picture is first needed, so a run without
 * pictures opens neither. Calls that look into the scene throw if none is loaded.
 */
#include "playtest/driver.hpp"

#include <numeric>
#include <set>

#include "content/game_content.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/body.hpp"
#include "engine/platform/window.hpp"
#include "engine/scene/script.hpp"
#include "engine/services/display.hpp"
#include "playtest/pilot.hpp"
#include "vehicle/cameras/outside_cameras.hpp"

namespace rw::playtest {
namespace {

/// A run ends with the frame that comes this close to its length.
constexpr double kTolerance = 1e-3; // s
// A finger number of its own, to keep a tap apart from touches that the caller holds under other
// numbers.
constexpr int kTapFinger = 90;

// mkdtemp writes the final name over the six X's, so it needs a string of our own that it can
// change.
std::filesystem::path makeTemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "roadworthy-XXXXXX";
    if (!mkdtemp(name.data()))
        throw std::system_error(errno, std::generic_category(), "no temporary folder");
    return name;
}

double millisecondsOf(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Takes a copy because it sorts. With 200 samples the median is at index 100 and p99 at 198. With
// 100 or fewer, p99 is the maximum.
FrameStats::Spread spreadOf(std::vector<double> samples) {
    if (samples.empty())
        return {};
    std::ranges::sort(samples);
    const std::size_t count = samples.size();
    return {samples[count / 2], samples[count * 99 / 100], samples.back(),
            std::accumulate(samples.begin(), samples.end(), 0.0) / double(count)};
}

void collectScriptClasses(const Scene& scene, std::set<std::string>& classes) {
    for (const Ref<Script>& script : scene.findComponents<Script>(Search::All))
        classes.insert(script->className());
}

} // namespace

Driver::Driver(DriverSettings settings) {
    // A folder made here is remembered and deleted by the destructor. One that the caller named is
    // left alone.
    if (settings.dataFolder.empty())
        settings.dataFolder = temporaryFolder_ = makeTemporaryFolder();
    // Without a pacer a frame does not wait and counts as a fixed 1/30 or 1/60 s, so game time
    // does not depend on the machine's speed.
    if (settings.realTime)
        pacer_.emplace();

    GameSettings game = content::gameSettings();
    game.dataFolder = settings.dataFolder;
    game.seed = settings.seed;
    game.screenSize = settings.size;
    game.audio = settings.audio;
    std::ranges::move(settings.extraScenes, std::back_inserter(game.scenes));
    game_ = std::make_unique<Game>(std::move(game));
    // The options are read through the game, so it must exist first.
    content::applyStoredOptions(*game_);
}

// The order matters: the pilot goes before the game it steers, and the game before the folder that
// holds its data. A failed removal is ignored, as a destructor must not throw.
Driver::~Driver() {
    pilot_.reset();
    game_.reset();
    std::error_code ignored;
    if (!temporaryFolder_.empty())
        std::filesystem::remove_all(temporaryFolder_, ignored);
}

Scene& Driver::scene() {
    if (!game_->scene())
        throw std::runtime_error("no scene is loaded");
    return *game_->scene();
}

// Undoes a changed time scale or a paused listener left by the scene before, then runs one frame,
// so the caller finds a scene that has already started.
void Driver::load(std::string_view scene) {
    game_->loadScene(scene);
    game_->clock().timeScale = 1;
    game_->audio().listenerPaused = false;
    content::applyStoredOptions(*game_);
    frame();
}

void Driver::frame() {
    // A target other than 30 counts as 60.
    const int rate = game_->display().targetFrameRate == 30 ? 30 : 60;
    const float frameTime = pacer_ ? pacer_->waitForFrame(rate) : 1.0f / float(rate);
    elapsed_ += frameTime;
    // The pilot acts before the game runs, so that its input counts in this same frame.
    if (pilot_ && game_->scene())
        pilot_->act(frameTime);
    samples_.simulation.push_back(millisecondsOf([&] { game_->runFrame(frameTime); }));
    // Frames that are not drawn add no drawing samples, so these lists can be shorter than the one
    // for the simulation.
    if (!rendering_ || !game_->scene())
        return;

    RenderStats drawn;
    samples_.drawing.push_back(millisecondsOf([&] { drawn = draw(); }));
    samples_.whole.push_back(samples_.simulation.back() + samples_.drawing.back());
    samples_.drawCalls.push_back(drawn.drawCalls);
    samples_.triangles.push_back(drawn.triangles);
}

void Driver::run(float seconds) {
    runUntil([] { return false; }, seconds);
}

// Asks before it runs a frame: if the condition already holds, or the timeout is zero, no frame is
// run. The condition also wins over a timeout reached in the same frame.
bool Driver::runUntil(const std::function<bool()>& done, float timeout) {
    // Sixty frames of 1/60 s may add up to slightly less than 1 s. Without the tolerance such a
    // run would take a sixty-first.
    const double end = elapsed_ + timeout - kTolerance;
    while (!done()) {
        if (elapsed_ >= end)
            return false;
        frame();
    }
    return true;
}

void Driver::key(Key key, bool down) {
    game_->input().sendKey(key, down);
}

// Down and up get a frame each, otherwise both would reach the game at once.
void Driver::press(Key pressed) {
    for (const bool down : {true, false}) {
        key(pressed, down);
        frame();
    }
}

void Driver::touch(int finger, TouchPhase phase, Vec2 position) {
    game_->input().sendTouch(finger, phase, position);
}

void Driver::tap(std::string_view name) {
    const std::optional<ui::Interface::Item> target = control(name);
    if (!target) {
        // Looked up again just to word the error: a control that is on screen but cannot be
        // reached is a different mistake from one that is absent.
        const auto all = controls();
        const bool shown = std::ranges::find(all, name, &ui::Interface::Item::name) != all.end();
        throw std::runtime_error(format("the control \"{}\" is {}", name, shown ? "covered or disabled" : "not shown"));
    }
    // A tap takes four frames, two after the press and two after the release. Both go to the place
    // where the control was before the press.
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        touch(kTapFinger, phase, target->rect.centre());
        frame();
        frame();
    }
}

void Driver::type(std::string_view text) {
    game_->input().sendText(text);
}

// Gives the pull of gravity as a vector of length 1: level is (0, -1, 0), and 30 degrees gives
// (0.5, -0.87, 0).
void Driver::tilt(float degrees) {
    game_->input().sendAcceleration({std::sin(radians(degrees)), -std::cos(radians(degrees)), 0});
}

std::vector<ui::Interface::Item> Driver::controls() {
    return scene().shared<ui::Interface>().visibleControls();
}

std::vector<ui::Interface::Item> Driver::texts() {
    return scene().shared<ui::Interface>().visibleTexts();
}

// Passes over controls of that name that cannot be reached and returns the next one that can.
std::optional<ui::Interface::Item> Driver::control(std::string_view name) {
    for (ui::Interface::Item& item : controls())
        if (item.name == name && item.reachable)
            return std::move(item);
    return {};
}

// Matches the name of an object or the class of a script on it, inactive ones included. An object
// that fits in both ways, or carries two such scripts, is listed once.
std::vector<Ref<Object>> Driver::find(std::string_view name) {
    std::vector<Ref<Object>> found = scene().findAll(name, Search::All);
    for (const Ref<Script>& script : scene().findComponents<Script>(Search::All))
        if (script->className() == name && std::ranges::find(found, Ref(script->object())) == found.end())
            found.emplace_back(script->object());
    return found;
}

// Takes the first active match. An object with a body is placed through the body, so that it
// arrives at rest.
void Driver::place(std::string_view name, Vec3 position, float yaw) {
    const std::vector<Ref<Object>> candidates = find(name);
    const auto target = std::ranges::find_if(candidates, [](const Ref<Object>& object) { return object->active(); });
    if (target == candidates.end())
        throw std::runtime_error(format("there is no active object \"{}\"", name));

    const Pose pose{position, euler(0, yaw, 0)};
    if (const Ref<Body> body = (*target)->get<Body>())
        body->placeAtRest(pose);
    else
        (*target)->setPose(pose);
}

// Templates are built in a sleeping copy of the scene, so that the running one is not disturbed.
std::vector<std::string> Driver::scriptClasses() {
    // Building the copy may draw random numbers. The generator is put back afterwards, so that the
    // question does not change how the game goes on.
    const Random dice = game_->random();
    const std::unique_ptr<Scene> copy = game_->buildSleepingScene(scene().name());
    // Counts by index and asks for the size each time, so the loop stays valid if an instance adds
    // templates.
    for (std::size_t i = 0; i < copy->templates().size(); ++i)
        copy->instantiate(copy->templates()[i]);
    game_->random() = dice;

    std::set<std::string> classes;
    collectScriptClasses(scene(), classes);
    collectScriptClasses(*copy, classes);
    return {classes.begin(), classes.end()};
}

// The old pilot lets go before the new one takes over, so the two never steer together. Null
// leaves the game without a pilot.
void Driver::setPilot(std::unique_ptr<Pilot> pilot) {
    if (pilot_)
        pilot_->letGo();
    pilot_ = std::move(pilot);
    if (pilot_)
        pilot_->takeOver(*this);
}

std::string Driver::pilotStatus() const {
    return pilot_ ? pilot_->status() : "off";
}

// Needs a real pilot, as the condition asks it whether it is still driving. It stays in place
// afterwards, whether it finished or ran out of time.
std::string Driver::fly(std::unique_ptr<Pilot> pilot, float timeout) {
    setPilot(std::move(pilot));
    runUntil([this] { return !pilot_->driving(); }, timeout);
    return pilotStatus();
}

// Opens the window at once, so that the cost of opening it does not land in the first drawing
// sample.
void Driver::setRendering(bool everyFrame) {
    rendering_ = everyFrame;
    if (everyFrame)
        openWindow();
}

// Later calls do nothing, so the window keeps the display size of the first.
void Driver::openWindow() {
    if (renderer_)
        return;
    window_ = std::make_unique<Window>("playtest", game_->display().size, Window::Kind::Offscreen);
    renderer_ = std::make_unique<Renderer>();
}

RenderStats Driver::draw() {
    Scene& shown = scene();
    openWindow();
    const RenderStats stats = renderer_->draw(shown, shown.shared<ui::Interface>().draw());
    renderer_->finish();
    return stats;
}

Bitmap Driver::screenshot() {
    draw();
    // The mirrors are drawn in turn, one in each frame, so without drawn frames they are stale. A whole round of turns
    // brings them up to date and leaves the game as it was.
    if (const Ref<MirrorCamera> camera = scene().findComponent<MirrorCamera>(); camera && !rendering_)
        for (std::size_t turn = 0; turn < camera->mirrors.size(); ++turn) {
            camera->onFrame();
            draw();
        }
    return renderer_->readScreen();
}

std::vector<std::int16_t> Driver::listen(float seconds) {
    game_->audio().beginCapture();
    run(seconds);
    return game_->audio().endCapture();
}

FrameStats Driver::takeStats() {
    // Leaves empty lists behind, so the next call starts afresh. Draw calls and triangles are
    // reported as medians, which a single odd frame does not shift.
    const Samples taken = std::exchange(samples_, {});
    return {int(taken.simulation.size()),
            spreadOf(taken.simulation),
            spreadOf(taken.drawing),
            spreadOf(taken.whole),
            int(spreadOf(taken.drawCalls).median),
            int(spreadOf(taken.triangles).median)};
}

} // namespace rw::playtest
