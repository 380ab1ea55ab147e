#pragma once

#include <cstdint>

namespace rw {

/// The game's time. Times count from the start of the current scene; the scale outlives a scene.
class Clock {
public:
    static constexpr float kPhysicsStep = 0.02f; ///< s

    /// 0 pauses and 1 is normal. A change takes effect with the next physics step or frame.
    float timeScale = 1;

    /// Scaled seconds of this frame; inside a physics step, of the step.
    float deltaTime() const { return inPhysicsStep_ ? kPhysicsStep : deltaTime_; }
    float realDeltaTime() const { return realDeltaTime_; }
    /// Scaled seconds; inside a physics step, the step's own time.
    double time() const { return inPhysicsStep_ ? physicsTime_ : time_; }
    double realTime() const { return realTime_; }
    std::uint64_t frame() const { return frame_; }
    bool inPhysicsStep() const { return inPhysicsStep_; }

private:
    friend class Game;
    friend class Scene;

    float deltaTime_ = 0;
    float realDeltaTime_ = 0;
    double time_ = 0;
    double physicsTime_ = 0;
    double realTime_ = 0;
    std::uint64_t frame_ = 0;
    bool inPhysicsStep_ = false;
};

} // namespace rw
