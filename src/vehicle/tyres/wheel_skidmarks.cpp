/*
 * Turns the slip of a wheel into skid marks, a screech and smoke, once per physics step. The
 * shared step in SkiddingWheel measures the slip, sets the sound and extends the trail, then
 * returns the marked point. The player's version uses that point to place smoke and also drives a
 * track toggle, while the traffic version runs the step only while the player drives. The wheel
 * and the marks must have been looked up before the first step.
 */
#include "vehicle/tyres/wheel_skidmarks.hpp"

#include <utility>

#include "common/mode.hpp"
#include "common/tags.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/physics/wheel.hpp"
#include "engine/ui/controls.hpp"
#include "vehicle/tyres/skidmarks.hpp"
#include "vehicle/tyres/tire_particle_emitter.hpp"

namespace rw::Zorvik2 {
namespace {

constexpr float kSlipEasing = 5;                    // 1/s
constexpr float kMarksFrom = 1, kScreechesFrom = 2; // m/s
constexpr float kStepsAhead = 2;                    // so that the mark keeps up with the wheel
constexpr float kMarkPressure = 0.8f, kMarkWidth = 0.5f;
constexpr float kSilentSlip = 0.1f;
constexpr float kLoudestPitch = 0.8f;
constexpr float kLeastSmokeSetting = 0.1f;
constexpr float kSmokeIntensity = 0.22f;

} // namespace

void SkiddingWheel::onDisable() {
    // Closing the trail keeps the next skid after enabling from being joined to this one.
    lastSkidmark = kNoTrail;
    if (audioSource)
        audioSource->stop();
}

void SkiddingWheel::findWheelAndMarks() {
    wheel_col = object().get<Wheel>();
    skidmarks = scene().findComponent<Skidmarks>();
}

std::optional<Vec3> SkiddingWheel::skid() {
    const std::optional<WheelContact>& contact = wheel_col->contact();
    wheelSlipAmount = contact ? std::abs(contact->sidewaysSlip) : 0;
    const float forwardSlip = contact ? std::abs(contact->forwardSlip) : 0;
    // With a step of 0.02 s, the smoothed slip moves a tenth of the way to the new mean.
    totalSlip = lerp(totalSlip, (wheelSlipAmount + forwardSlip) / 2, deltaTime() * kSlipEasing);

    const bool slides = contact && (wheelSlipAmount > startSlipValue || forwardSlip > startSlipValue2);
    // This runs on steps without a skid too, as that is what silences the sound. Between 1 and 2
    // m/s a sliding tyre marks the road without a screech.
    screech(slides && RGBDY->speed() > kScreechesFrom);
    if (!slides || RGBDY->speed() <= kMarksFrom) {
        lastSkidmark = kNoTrail;
        return {};
    }
    // At 20 m/s and a step of 0.02 s, the mark lies 0.8 m ahead of the contact.
    const Vec3 point = contact->point + RGBDY->velocity() * deltaTime() * kStepsAhead;
    if (skidmarks)
        lastSkidmark =
            skidmarks->AddMark(point, contact->normal, kMarkPressure, wheelSlipAmount / 2, kMarkWidth, lastSkidmark);
    return point;
}

void SkiddingWheel::screech(bool audible) {
    AudioSource& source = *audioSource;
    source.volume = audible ? lerp(0, audioVolume, totalSlip - kSilentSlip) : 0;
    source.pitch = lerp(1, kLoudestPitch, source.volume);
    // Acting only on a change keeps the sound from being started anew on every step.
    if (audible != source.isPlaying())
        audible ? source.play() : source.stop();
}

void WheelSkidmarks::onCreate() {
    findWheelAndMarks();
    lastEmitter = scene().findComponent<TireParticleEmitter>();
    if (storedMode(prefs()) == Mode::RaceTrack)
        if (const Ref<Object> toggle = scene().find(format("Toggle{}", TireChk)))
            OutChk = toggle->get<ui::Toggle>();
}

void WheelSkidmarks::onPhysicsStep() {
    const std::optional<WheelContact>& contact = wheel_col->contact();
    if (OutChk && contact && contact->collider)
        OutChk->setOn(!contact->collider->hasTag(tag::OutStreet));

    const std::optional<Vec3> point = skid();
    // A point is returned only with a contact, so the contact can be read below. At the default
    // threshold of 0.2, smoke needs a sideways slip above about 0.22.
    if (point && lastEmitter && Tsmokechk && wheelSlipAmount * 0.9f > startSlipValue &&
        TSmoke->value() >= kLeastSmokeSetting)
        smoke(*point, *contact);
}

void WheelSkidmarks::smoke(Vec3 point, const WheelContact& contact) {
    const Vec3 sliding = projectOnPlane(RGBDY->velocityAt(contact.point), contact.normal);
    const float forwardSlide = dot(contact.forwardDirection, sliding) / 2;
    const Vec3 position = point + object().up() * 0.1f + random().insideUnitSphere() * 0.01f;
    lastEmitter->EmitParticle(position, sliding, object().forward() * forwardSlide * 0.1f,
                              clamp01(contact.force * 0.3f), kSmokeIntensity, TireParticleEmitter::kNothingEmitted);
}

void WheelSkidmarksAI::onPhysicsStep() {
    if (!imt->drivenByPlayer()) {
        // Left in mid-skid, it would screech for ever.
        if (FirstImport && audioSource->isPlaying())
            audioSource->stop();
        return;
    }
    // The lookup waits for the first step that the player drives, and is done once.
    if (!std::exchange(FirstImport, true))
        findWheelAndMarks();
    skid();
}

} // namespace rw::Zorvik2
