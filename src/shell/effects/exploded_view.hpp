#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/scene/script.hpp"

namespace rw {

/// Takes one car apart and puts it together again. Every explode event toggles it, whatever it says.
class Explode final : public Script {
public:
    std::vector<Ref<Object>> children;    ///< The parts that shrink away.
    std::vector<Ref<Object>> hiddenParts; ///< The interior and the like, which go at once.
    Ref<Object> Thisone;                  ///< The car.
    Ref<AudioSource> ChangeSound;

    bool isApart() const { return onoffchk; }
    void StartExplode();

    void onCreate() override { setEnabled(Thisone->active()); }
    void onStart() override;
    void onDisable() override { setEnabled(false); }

private:
    void DoorTime() { DoorTimeChk = true; }

    std::vector<Vec3> originalSclaes;
    bool onoffchk = false;
    bool DoorTimeChk = true; ///< A toggle is allowed.
};

/// The button of the exploded view.
class UIExplode final : public Script {
public:
    void ClickButton();
    // These two only raise the events.
    void Open() { raise(true); }
    void Close() { raise(false); }

private:
    void raise(bool on);

    bool isOpened = false;
};

} // namespace rw
