/*
 * Runs the game in a desktop window. The content's default settings are filled in first, the
 * command line writes over them, and play then takes them and loops until the game asks to quit.
 * Each pass waits for the pacer, pumps window events, advances the game, and draws and presents
 * the result. An exception from anywhere in play ends the program with a message and exit code 1.
 */
#include <cstdio>
#include <random>

#include <CLI/CLI.hpp>

#include "content/game_content.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/frame_pacer.hpp"
#include "engine/platform/window.hpp"
#include "engine/render/renderer.hpp"
#include "engine/services/display.hpp"
#include "engine/ui/interface.hpp"
#include "multiplayer/online/session.hpp"

namespace {

using namespace rw;

// The window and renderer are declared before the game, so they outlive it when play returns or
// throws.
void play(GameSettings settings, const std::string& firstScene, const std::optional<net::Address>& server) {
    Window window("Roadworthy", settings.screenSize, Window::Kind::Desktop);
    Renderer renderer;
    if (settings.dataFolder.empty())
        settings.dataFolder = userDataFolder("roadworthy");
    Game game(std::move(settings));
    game.linkOpener = Window::openInBrowser;
    content::applyStoredOptions(game);
    // Set, like the stored options, before the first scene loads. Without an address the
    // configured server stays in force.
    if (server)
        useServer(game, *server);
    game.loadScene(firstScene);

    FramePacer pacer;
    while (!game.quitRequested()) {
        // The target rate is read on every pass, so a changed option takes effect at the next
        // frame.
        const float frameTime = pacer.waitForFrame(game.display().targetFrameRate);
        window.pump(game);
        game.runFrame(frameTime);
        // Fetched after the frame has run, because that frame may have switched scenes.
        Scene& scene = *game.scene();
        renderer.draw(scene, scene.shared<ui::Interface>().draw());
        window.present();
    }
}

} // namespace

int main(int argc, char** argv) {
    GameSettings settings = content::gameSettings();
    settings.audio = AudioOutput::Device;
    settings.seed = std::random_device()();
    // The options below are bound to these variables by reference. Their present values are the
    // defaults, and settings must not be moved away before parsing is done.
    std::string scene(content::firstScene());
    std::vector<std::string> sceneNames;
    for (const SceneDefinition& definition : settings.scenes)
        sceneNames.push_back(definition.name);

    CLI::App options("Roadworthy, a driving game", "roadworthy");
    options.failure_message(CLI::FailureMessage::help);
    options.add_option("--data-dir", settings.dataFolder, "Folder for settings and progress");
    options.add_option("--seed", settings.seed, "Seed of the random numbers");
    options.add_option("--scene", scene, "Scene to start in")->check(CLI::IsMember(sceneNames));
    std::string server;
    options.add_option("--server", server, "Room server for online races (default: that of assets/settings.json)")
        ->type_name("HOST:PORT")
        ->check([](const std::string& text) { return net::Address::parse(text) ? "" : "is not HOST:PORT"; });
    // Returns from main by itself after a help request or a bad argument.
    CLI11_PARSE(options, argc, argv);

    try {
        play(std::move(settings), scene, net::Address::parse(server));
    } catch (const std::exception& error) {
        fmt::print(stderr, "Roadworthy cannot run: {}\n", error.what());
        return 1;
    }
}
