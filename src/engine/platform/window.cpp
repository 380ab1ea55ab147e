/*
 * Opens an SDL window with an OpenGL ES context and links it to a game. State owns the SDL handles
 * and exists before SDL starts, so a throw halfway through the constructor still releases what was
 * made. Each pump() first applies what the game's Display asks, then turns the queued events into
 * calls on Input, and last writes the drawable size back to the Display. Touches and the left
 * mouse button both end up as fingers, in pixels from the bottom left.
 */
#include "engine/platform/window.hpp"

#include <SDL.h>

#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/game.hpp"
#include "engine/services/display.hpp"

namespace rw {
namespace {

constexpr Int2 kLeastSize{640, 360}; // px

[[noreturn]] void fail(std::string_view sentence) {
    throw std::runtime_error(format("{} ({}).", sentence, SDL_GetError()));
}

/// SDL falls back on drivers that show nothing, which is of no use to a player who did not ask for one.
bool hasNoDisplay() {
    // SDL has a driver name only once video is initialised, so this must come after
    // SDL_InitSubSystem().
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy" || driver == "evdev") && !SDL_getenv("SDL_VIDEODRIVER");
}

// Sensor updates arrive only from an opened sensor; without an accelerometer the result is null
// and no such events come.
SDL_Sensor* openAccelerometer() {
    for (int i = 0; i < SDL_NumSensors(); ++i)
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL)
            return SDL_SensorOpen(i);
    return nullptr;
}

/// By the letter on the key; on a layout without Latin letters, by its place.
std::optional<Key> keyOf(const SDL_Keysym& key) {
    if (key.sym == SDLK_AC_BACK)
        return Key::Escape;
    if (key.sym == SDLK_KP_ENTER)
        return Key::Return;
    const std::optional<Key> named = keyNamed(SDL_GetKeyName(key.sym));
    // Codes below 128 are ASCII, so an unknown one there stays unknown. A Cyrillic key has a code
    // such as 1092 and is looked up by its place, which SDL names in Latin letters.
    return named || key.sym < 128 ? named : keyNamed(SDL_GetScancodeName(key.scancode));
}

void sendEvent(const SDL_Event& event, Input& input, Vec2 screen) {
    const auto mouse = [&](TouchPhase phase, int x, int y) {
        // SDL counts y downwards: on a screen 720 high, 100 from the top becomes 620.
        input.sendTouch(Input::kMouseFinger, phase, {x, screen.y - float(y)});
    };
    const auto finger = [&](TouchPhase phase) {
        // The remainder is never kMouseFinger itself, so a touch cannot pass for the mouse. SDL
        // gives shares of the window: (0.25, 0.1) at 1280 by 720 becomes (320, 648).
        input.sendTouch(int(event.tfinger.fingerId % Input::kMouseFinger), phase,
                        Vec2(event.tfinger.x, 1 - event.tfinger.y) * screen);
    };

    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // A held key repeats its down event; the repeats are dropped.
        if (const std::optional<Key> key = keyOf(event.key.keysym); key && !event.key.repeat)
            input.sendKey(*key, event.type == SDL_KEYDOWN);
        break;
    case SDL_TEXTINPUT: input.sendText(event.text.text); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            mouse(event.type == SDL_MOUSEBUTTONUP ? TouchPhase::Ended : TouchPhase::Began, event.button.x,
                  event.button.y);
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.state & SDL_BUTTON_LMASK)
            mouse(TouchPhase::Moved, event.motion.x, event.motion.y);
        break;
    case SDL_MOUSEWHEEL: input.sendScroll(event.wheel.preciseY); break;
    case SDL_FINGERDOWN: finger(TouchPhase::Began); break;
    case SDL_FINGERMOTION: finger(TouchPhase::Moved); break;
    case SDL_FINGERUP: finger(TouchPhase::Ended); break;
    case SDL_SENSORUPDATE:
        // The sensor reports in the axes of the upright device, and the push against gravity.
        input.sendAcceleration(Vec3(event.sensor.data[1], -event.sensor.data[0], -event.sensor.data[2]) /
                               SDL_STANDARD_GRAVITY);
        break;
    case SDL_WINDOWEVENT:
        // Releases may not reach a window without the focus, and what was held would then stay
        // held.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            input.releaseAll();
        break;
    }
}

} // namespace

struct Window::State {
    static constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_SENSOR;

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    SDL_Sensor* accelerometer = nullptr;
    // Empty until the first follow(), which therefore applies all three settings once.
    std::optional<Display> applied;

    // The context goes before the window it draws to, and the subsystems last, since the handles
    // belong to them.
    ~State() {
        SDL_SensorClose(accelerometer);
        SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(kSubsystems);
    }

    void setFullScreen(bool fullScreen) {
        // Where no window manager answers the request, the window would keep its size and show a corner of the picture.
        if (SDL_Rect bounds; fullScreen && SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &bounds) == 0) {
            SDL_SetWindowPosition(window, bounds.x, bounds.y);
            SDL_SetWindowSize(window, bounds.w, bounds.h);
        }
        SDL_SetWindowFullscreen(window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }

    void follow(const Display& display) {
        const auto changed = [&](bool Display::*wish) { return !applied || *applied.*wish != display.*wish; };
        if (changed(&Display::fullScreen))
            setFullScreen(display.fullScreen);
        if (changed(&Display::verticalSync))
            SDL_GL_SetSwapInterval(display.verticalSync ? 1 : 0);
        if (changed(&Display::keepAwake))
            display.keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
        // Kept even if SDL refused a setting, so that a refused request is not repeated in each
        // pump.
        applied = display;
    }
};

Window::Window(const std::string& title, Int2 size, Kind kind) : state_(std::make_unique<State>()) {
    if (kind == Kind::Offscreen) {
        // The driver is chosen when video starts, so this comes first; the override also beats an
        // SDL_VIDEODRIVER from the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // We make a finger of the mouse ourselves.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // With either translation on, one press would arrive twice, as a finger and as the mouse.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft");
    if (SDL_InitSubSystem(State::kSubsystems) != 0)
        fail("There is no display to open a window on");
    if (kind == Kind::Desktop && hasNoDisplay())
        throw std::runtime_error("There is no display to open a window on.");

    // SDL reads these when it creates the window and the context, so they must be set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    state_->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                      SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (state_->window)
        state_->context = SDL_GL_CreateContext(state_->window);
    if (!state_->context)
        fail("This display does not offer OpenGL ES 3.0");

    if (kind == Kind::Desktop)
        SDL_SetWindowMinimumSize(state_->window, kLeastSize.x, kLeastSize.y);
    // SDL may start text input by itself along with video; pump() turns it on when the game is
    // editing text.
    SDL_StopTextInput();
    state_->accelerometer = openAccelerometer();
}

Window::~Window() = default;

void Window::pump(Game& game) {
    Display& display = game.display();
    state_->follow(display);
    if (game.input().editingText != bool(SDL_IsTextInputActive()))
        game.input().editingText ? SDL_StartTextInput() : SDL_StopTextInput();

    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT)
            game.quit();
        sendEvent(event, game.input(), display.size);
    }
    SDL_GL_GetDrawableSize(state_->window, &display.size.x, &display.size.y);
    // A size of zero would make an aspect ratio divide by zero.
    display.size = glm::max(display.size, 1);
}

void Window::present() {
    SDL_GL_SwapWindow(state_->window);
}

void Window::openInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0)
        logWarning("{} cannot be opened: {}", url, SDL_GetError());
}

bool isKeyboardKey(const std::string& name) {
    return SDL_GetScancodeFromName(name.c_str()) != SDL_SCANCODE_UNKNOWN;
}

std::filesystem::path userDataFolder(const std::string& program) {
    // SDL creates the folder if need be and hands over a string that SDL_free must release.
    const std::unique_ptr<char, void (*)(void*)> folder(SDL_GetPrefPath("", program.c_str()), SDL_free);
    if (!folder)
        logWarning("Nothing will be saved, since there is no folder for it: {}", SDL_GetError());
    return folder ? folder.get() : "";
}

} // namespace rw
