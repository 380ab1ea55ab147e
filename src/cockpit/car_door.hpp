#pragma once

#include <functional>

#include "engine/audio/audio_source.hpp"
#include "engine/scene/script.hpp"

namespace rw {

class GearSwich;

/// Swings the driver's door for someone who gets in or out. Shut behind a driver who was out, it seats them.
class CarDoor final : public Script {
public:
    /// The one is the other backwards, like the clips that go with them.
    enum class Motion { DoorIn, DoorOut };
    static constexpr float kSwingTime = 2; ///< s

    Ref<GearSwich> imt;
    std::function<void(float openness)> pose;
    Ref<AudioSource> source;
    AudioClipPtr doorOpenSound, doorCloseSound;

    void play(Motion motion);
    /// Ends a swing, with the door shut.
    void stop();
    void PlayOpenDoorSound() { source->playOnce(doorOpenSound); }
    void PlayCloseDoorSound();

private:
    Routine swing(Motion motion);

    bool swinging_ = false;
};

} // namespace rw
