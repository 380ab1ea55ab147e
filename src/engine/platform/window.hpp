#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/math.hpp"

namespace rw {

class Game;

/// The program's window and its OpenGL ES 3.0 context, which is current while it lives.
class Window {
public:
    enum class Kind {
        Desktop,
        Offscreen, ///< Needs no display; for tools and tests.
    };

    /// Throws, with a sentence for the player, if there is no display or no OpenGL ES.
    Window(const std::string& title, Int2 size, Kind kind);
    ~Window();

    /// Passes what the player did to the game, and follows what the game's Display asks of the window.
    void pump(Game& game);
    /// Shows what was drawn.
    void present();

    static void openInBrowser(const std::string& url);

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// Whether a keyboard has a key of this name ("F1", "Home"), be it one that the game listens to or not.
bool isKeyboardKey(const std::string& name);

/// The folder in which this user's data of a program belongs; empty if there is none.
std::filesystem::path userDataFolder(const std::string& program);

} // namespace rw
