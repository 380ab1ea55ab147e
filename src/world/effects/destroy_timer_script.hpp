#pragma once

#include "engine/scene/script.hpp"

namespace rw {

/// Removes its object after a while.
class DestroyTimerScript final : public Script {
public:
    float destroyAfter = 4; ///< s

    void onFrame() override {
        timer += deltaTime();
        if (destroyAfter <= timer)
            object().destroy();
    }

private:
    float timer = 0; ///< s
};

} // namespace rw
