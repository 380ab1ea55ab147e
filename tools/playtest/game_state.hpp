#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/scene.hpp"

namespace rw {
class GearSwich;
}

namespace rw::playtest {

/// What a scene's scripts say about the player's car and its test.
struct GameState {
    struct Car {
        int slot = 0;
        int speed = 0; ///< In the game's unit.
        Vec3 position;
        float yaw = 0;
        std::string gear; ///< "P", "R", "N" or "D"
        bool engine = false;
        bool belt = false;
        bool parkingBrake = false;
        float fuel = 1;
    };
    struct Fault {
        std::string referee; ///< "road" or "function"
        int code = 0;
    };

    std::optional<Car> car;
    std::optional<int> step;
    std::optional<int> score;
    std::vector<Fault> faults;
};

GameState readGameState(Scene& scene);
/// Of the rig that the local player drives; empty where there is none.
Ref<GearSwich> playersCockpit(Scene& scene);

} // namespace rw::playtest
