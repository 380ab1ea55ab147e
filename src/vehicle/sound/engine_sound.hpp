#pragma once

#include "vehicle/sound/geared_engine_sound.hpp"

namespace rw {

class CarControleScriptAndroid;

/// The engine of the player's car. It also revs freely in N, and backfires on a gear change while nitro is on.
class EngineSound final : public GearedEngineSound {
public:
    explicit EngineSound(CarControleScriptAndroid& car);

    Ref<CarControleScriptAndroid> imt;

    /// The accelerator was pressed, or released.
    void BtnDown();
    void BtnUp();

    void onStart() override;

private:
    int wheelIndex() const override;
    void runEngine() override;
    void onShift() override;

    bool BtnChk = false;   ///< The accelerator is held.
    bool FirstChk = false; ///< It has been pressed since the lever went to N.
    float fDeltaTime = 0;  ///< s since it was last pressed or released
};

} // namespace rw
