/*
 * Opens a video through a shared Fetch, then shows it frame by frame in a texture. play() fills
 * the Fetch, on a detached thread for a link and at once for anything else. Either way onFrame()
 * picks up the finished Fetch and hands it to begin(), so the events come from onFrame() and not
 * from inside play(). From then on, time_ drives the film until its length is reached.
 */
#include "engine/services/video_player.hpp"

#include <thread>

#include "engine/audio/audio_source.hpp"
#include "engine/core/assets.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/game.hpp"
#include "engine/scene/object.hpp"
#include "engine/services/film.hpp"
#include "engine/services/web_link.hpp"

namespace rw {

/// Shared with the fetching thread, which may outlive the player: a name lookup cannot be interrupted.
struct VideoPlayer::Fetch {
    std::string location;
    std::atomic<bool> abandoned = false, done = false;
    std::unique_ptr<Film> film;
    std::string error;

    void run() {
        try {
            film = std::make_unique<Film>(location, abandoned);
        } catch (const std::exception& failure) {
            error = failure.what();
        }
        // Set last, after film or error is written: onFrame() reads those two without a lock once
        // it sees this flag.
        done = true;
    }
};

VideoPlayer::VideoPlayer() = default;

VideoPlayer::~VideoPlayer() {
    if (fetch_)
        fetch_->abandoned = true;
}

void VideoPlayer::play(const std::string& location) {
    stop();
    fetch_ = std::make_shared<Fetch>();
    if (isWebLink(location)) {
        fetch_->location = location;
        // The thread holds its own share of the Fetch, so stop() or the destructor can drop theirs
        // while run() is still working.
        std::thread([fetch = fetch_] { fetch->run(); }).detach();
    } else {
        fetch_->location = location.starts_with('/') ? location : assetPath(location).string();
        fetch_->run();
    }
}

void VideoPlayer::stop() {
    if (fetch_)
        fetch_->abandoned = true;
    fetch_.reset();
    film_.reset();
    if (speaker_)
        speaker_->stop();
}

void VideoPlayer::onFrame() {
    // The exchange empties fetch_ before begin() raises an event, so a handler may call play()
    // again. The temporary pointer keeps the Fetch, and the error text passed to onFailed, alive
    // until begin() returns.
    if (fetch_ && fetch_->done)
        return begin(*std::exchange(fetch_, nullptr));
    if (!film_)
        return;
    time_ += game().clock().realDeltaTime();
    if (film_->advanceTo(time_))
        film_->copyPicture(texture_->edit());
    if (time_ >= film_->length()) {
        // Stopping comes before the event, so that a video started by a handler is not stopped
        // here. The texture keeps the last picture.
        stop();
        onFinished.raise();
    }
}

void VideoPlayer::begin(Fetch& fetch) {
    if (!fetch.film) {
        logWarning("The video could not be opened: {}", fetch.error);
        return onFailed.raise(fetch.error);
    }
    film_ = std::move(fetch.film);
    time_ = 0;
    texture_ =
        std::make_shared<Texture>(Bitmap(film_->size(), kBlack), TextureSettings{.repeat = false, .mipmaps = false});
    if (film_->advanceTo(0))
        film_->copyPicture(texture_->edit());
    if (film_->soundtrack()) {
        speaker_ = object().getOrAdd<AudioSource>();
        speaker_->clip = film_->soundtrack();
        speaker_->play();
    }
    onLoaded.raise();
}

} // namespace rw
