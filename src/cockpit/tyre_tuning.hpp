#pragma once

#include "cockpit/gear_swich.hpp"

namespace rw {

class ParticleSystem;

/// The five tuning sliders. For the cars that can be tuned, each value is stored the moment it changes.
class TyreTuning final : public CockpitPart {
public:
    using CockpitPart::CockpitPart;

    Ref<ui::Slider> TireSliderF1; ///< Sideways grip.
    Ref<ui::Slider> TireSliderR1; ///< Handling: the speed at which steering is halved. Its range must lie above 0.
    Ref<ui::Slider> TireSliderWD; ///< DrivenWheels.
    Ref<ui::Slider> TireSliderHi; ///< Ride height: the suspension's travel in m.
    Ref<ui::Slider> TireSliderSM; ///< Opacity of the tyre smoke.
    Ref<ParticleSystem> TireSmoke;

    void reset();

    void onStart() override;

private:
    void restoreSliders();
    /// Applies and stores the slider's value whenever it changes.
    void listen(ui::Slider& slider, pref::SlotKey key, void (TyreTuning::*apply)(float));
    void setGrip(float stiffness);
    void setHandling(float speed);
    void setRideHeight(float travel);
    void setSmoke(float opacity);
    bool tunable() const { return isTunable(cockpit().SaveData2); }
};

} // namespace rw
