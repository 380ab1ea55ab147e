/*
 * Starts the film under a cover that goes after 0.1 s; its natural end and a skip both raise
 * onOver.
 */
#include "shell/launch/intro_movie.hpp"

#include "engine/input/input.hpp"
#include "engine/services/video_player.hpp"

namespace rw {

void IntroMovie::onStart() {
    after(0.1f, "BeforIntro", &IntroMovie::BeforIntro);
    player->onFinished.subscribe(*this, [this] { onOver.raise(); });
    player->play(selectedVideo);
}

void IntroMovie::onFrame() {
    // A touch counts when it lifts, not when it lands.
    const bool touched = std::ranges::any_of(input().touches(), &Touch::lifted);
    if (touched || input().pressed(Key::Escape) || input().pressed(Key::Space) || input().pressed(Key::Return)) {
        player->stop();
        onOver.raise();
    }
}

} // namespace rw
