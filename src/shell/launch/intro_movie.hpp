#pragma once

#include "engine/scene/script.hpp"

namespace rw {

class VideoPlayer;

/// Plays the opening film, which a touch or a key cuts short.
class IntroMovie final : public Script {
public:
    std::string selectedVideo;
    Ref<Object> BeforeIntro; ///< Covers the screen until the film has begun.
    Ref<VideoPlayer> player;
    Event<> onOver;

    void BeforIntro() { BeforeIntro->hide(); }

    void onStart() override;
    void onFrame() override;
};

class ButtonInvoke_Intro final : public Script {
public:
    Ref<Object> FirstFade;

    void onStart() override { FirstFade->show(); }
};

} // namespace rw
