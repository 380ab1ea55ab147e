#pragma once

#include <gmock/gmock.h>

#include "engine/scene/game.hpp"
#include "engine/scene/scene.hpp"

namespace rw {

/// A game whose one scene is empty and awake. A script error fails the test, unless it is expected.
class TestGame {
public:
    static constexpr float kFrame = 1.0f / 60;

    explicit TestGame(GameSettings settings = {}) : game_(withEmptyScene(std::move(settings))) {
        game_.enterScene("Empty");
    }
    ~TestGame() { EXPECT_THAT(game_.errors(), testing::SizeIs(expectedErrors)); }

    Game& game() { return game_; }
    Scene& scene() { return *game_.scene(); }
    void frame(float seconds = kFrame) { game_.runFrame(seconds); }
    void run(float seconds, float frameTime = kFrame) {
        for (long frames = std::lround(seconds / frameTime); frames > 0; --frames)
            frame(frameTime);
    }

    std::size_t expectedErrors = 0;

private:
    static GameSettings withEmptyScene(GameSettings settings) {
        settings.scenes.push_back({"Empty", [](Scene&) -> SceneBuild { co_return; }});
        return settings;
    }

    Game game_;
};

} // namespace rw
