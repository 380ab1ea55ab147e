#pragma once

#include <memory>
#include <string>

#include "engine/render/texture.hpp"
#include "engine/scene/event.hpp"

namespace rw {

class AudioSource;
class Film;

/// Plays a video into a texture, in real time, with its sound. A link is fetched whole on a thread of its own first.
class VideoPlayer final : public Component {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    Event<> onLoaded; ///< The first picture is in the texture.
    Event<> onFinished;
    Event<const std::string&> onFailed;

    /// An http(s) link, an absolute path, or the name of an asset. The events follow in later frames.
    void play(const std::string& location);
    void stop();
    bool isPlaying() const { return film_ != nullptr; }
    /// Null until a video has loaded.
    TexturePtr texture() const { return texture_; }

    void onFrame() override;

private:
    struct Fetch;
    void begin(Fetch& fetch);

    std::shared_ptr<Fetch> fetch_;
    std::unique_ptr<Film> film_;
    std::shared_ptr<Texture> texture_;
    Ref<AudioSource> speaker_;
    float time_ = 0; ///< s
};

} // namespace rw
