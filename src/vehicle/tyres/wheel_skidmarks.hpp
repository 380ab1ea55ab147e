#pragma once

#include "vehicle/driven_car.hpp"
#include "vehicle/tyres/mark_ring.hpp"

namespace rw {
namespace ui {
class Slider;
class Toggle;
} // namespace ui
class AudioSource;
class Body;
class Wheel;
struct WheelContact;
} // namespace rw

namespace rw::Zorvik2 {

class Skidmarks;
class TireParticleEmitter;

/// On a Wheel's object: marks the road and screeches while the tyre slides.
class SkiddingWheel : public Script {
public:
    Ref<Body> RGBDY; ///< The car's body.
    Ref<AudioSource> audioSource;
    float audioVolume = 0.8f;
    float startSlipValue = 0.2f;  ///< The sideways slip at which a skid begins,
    float startSlipValue2 = 0.3f; ///< and the forward slip.

    void onDisable() override;

protected:
    void findWheelAndMarks();
    /// One step's marks and sound. Returns where it marked, if it did.
    std::optional<Vec3> skid();

    Ref<Wheel> wheel_col;
    float wheelSlipAmount = 0; ///< Sideways, without its sign.

private:
    void screech(bool audible);

    Ref<Skidmarks> skidmarks; ///< The scene's, if it has one.
    int lastSkidmark = kNoTrail;
    float totalSlip = 0; ///< The mean of both slips, smoothed.
};

/// For the player's car: it can also smoke, and on the race track it tells whether its wheel is on the track.
class WheelSkidmarks final : public SkiddingWheel {
public:
    bool Tsmokechk = false; ///< This wheel smokes.
    Ref<ui::Slider> TSmoke; ///< The tuning panel's smoke slider.
    int TireChk = 1;        ///< Which of the track's four toggles it works, 1..4.

    void onCreate() override;
    void onPhysicsStep() override;

private:
    void smoke(Vec3 point, const WheelContact& contact);

    Ref<ui::Toggle> OutChk;
    Ref<TireParticleEmitter> lastEmitter; ///< The scene's, if it has one.
};

/// For a traffic car: it works only while the player drives it.
class WheelSkidmarksAI final : public SkiddingWheel {
public:
    Ref<DrivenCar> imt;

    void onPhysicsStep() override;

private:
    bool FirstImport = false; ///< It has looked for its wheel and the marks.
};

} // namespace rw::Zorvik2
