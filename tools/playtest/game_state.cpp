#include "playtest/game_state.hpp"

namespace rw::playtest {

GameState readGameState(Scene&) {
    return {};
}

} // namespace rw::playtest
