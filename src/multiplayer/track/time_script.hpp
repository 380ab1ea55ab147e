#pragma once

#include "engine/scene/script.hpp"

namespace rw {

class TimeScaleOne final : public Script {
public:
    void onStart() override { clock().timeScale = 1; }
};

/// Pause and fast forward on the race track. The cockpit's menu opens on the same key: this script must run before
/// the cockpit, and be told through `follow` when that menu opens and closes.
class TimeScript final : public Script {
public:
    Ref<Object> PauseMenu; ///< What the track adds to the cockpit's menu.
    bool Paused = false;

    void Pause();
    void follow(bool paused);
    void TimeScale0() { clock().timeScale = 0; }
    /// Lets time and sound run.
    void TimeScale1();

    void onFrame() override;
    /// Time and volume outlive the scene, whichever way it is left.
    void onDestroy() override { TimeScale1(); }
};

} // namespace rw
