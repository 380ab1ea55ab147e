#pragma once

#include "common/mode.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/scene/script.hpp"
#include "engine/ui/graphics.hpp"

namespace rw {

/// The mode buttons. Each stores its mode and, a frame later, starts loading that mode's first scene behind a cover.
class LoadingScreen final : public Script {
public:
    Ref<AudioSource> ButtonSound;
    Ref<ui::Image> loadingBar2;   ///< Follows the load.
    Ref<Object> FadeScreen;       ///< The cover.
    Ref<Component> FadeScreenAni; ///< Enabled once the load is well under way.
    Ref<ui::Image> loadingBar;    ///< Gives the way back to the menu a head start.
    float loadingTime = 0.2f;     ///< s

    void Pu1();  ///< Function test
    void Pu2();  ///< Road test
    void Pu3();  ///< Back to the menu; accepted once.
    void Pu4();  ///< Free driving
    void Pu5();  ///< Covers the screen and loads nothing.
    void Pu9();  ///< Race track
    void Pu11(); ///< Playground
    void Pu12(); ///< Parking
    void Pu15(); ///< Online
    void Pu20(); ///< New city

    Routine DisplayLoadingScreen(std::string level);

    void onStart() override;
    void onFrame() override;

private:
    void request(Mode mode, std::string_view scene);

    std::string_view requested_; ///< Empty unless a press is waiting for its frame.
    bool returning_ = false;
};

} // namespace rw
