/*
 * Equips wheels with scripts for skid marks and squeal, and gives the scene one shared mesh of
 * marks and one smoke system. The functions for the rig, the bike and traffic differ in which
 * script class they attach, where they find the Body and how they identify the wheel. The common
 * part, with the body and the sound source, is done in one template.
 */
#include "content/rig/tyre_effects.hpp"

#include "cockpit/tyre_tuning.hpp"
#include "content/rig/rig.hpp"
#include "content/sounds/sounds.hpp"
#include "vehicle/tyres/skidmarks.hpp"
#include "vehicle/tyres/tire_particle_emitter.hpp"
#include "vehicle/tyres/wheel_skidmarks.hpp"

namespace rw::content {
namespace {

Bitmap paintTread() {
    return Bitmap::generate({64, 4}, [](Vec2 uv) {
        const float fromMiddle = std::abs(uv.x - 0.5f);
        // Eight waves across the full width, between 1 and 0.6: at the middle the cosine gives 1,
        // at 0.0625 from it 0.6, and at 0.125 it is 1 again.
        const float grooves = 0.8f + 0.2f * std::cos(fromMiddle * 2 * kPi * 8);
        // Full strength up to 0.2 from the middle and nothing beyond 0.28, so the outer 22% on
        // either side stays clear.
        return kWhite.withAlpha(grooves * (1 - smoothStep(0.2f, 0.28f, fromMiddle)));
    });
}

struct SceneTyreEffects {
    explicit SceneTyreEffects(Scene& scene) {
        // The smoke reference is set inside this function and sceneTyreEffects dereferences it
        // straight away, so it must have run by the time the constructor ends.
        scene.construct([&] {
            auto& marks = scene.addObject("Skidmarks").add<Zorvik2::Skidmarks>();
            marks.material = skidMaterial();
            // By sideways slip alone, wheels that lock or spin in a straight line would leave nothing.
            marks.mode = Zorvik2::Skidmarks::Mode::PressureOnly;

            Object& object = scene.addObject("TireSmoke");
            smoke = object.add<ParticleSystem>(ParticleSettings{.material = makeMaterial({.blend = Blend::Alpha}),
                                                                .maxParticles = 400,
                                                                .playOnEnable = false,
                                                                .endScale = 9,
                                                                .gravity = -0.05f,
                                                                .drag = 0.8f});
            auto& emitter = object.add<Zorvik2::TireParticleEmitter>();
            emitter.emissionRate = 1;
            emitter.randomColor = true;
            emitter.Color2 = Color::hex(0xc9ccd2);
        });
    }

    Ref<ParticleSystem> smoke;
};

// Works for a script class that has RGBDY, audioVolume and audioSource. The script is returned so
// that the caller can set what differs.
template <class Skidding>
Skidding& addSkidding(Wheel& wheel, Ref<Body> body) {
    auto& script = wheel.object().add<Skidding>();
    script.RGBDY = body;
    script.audioVolume = 0.6f;
    script.audioSource = addSound(wheel.object(), Sound::TyreSqueal);
    script.audioSource->spatialBlend = 1;
    script.audioSource->minDistance = 9;
    return script;
}

} // namespace

MaterialPtr skidMaterial() {
    // The tread texture is white and varies only in alpha, so the colour here tints it. Opacity
    // peaks at 0.65 and falls to 0.39 in a groove.
    return makeMaterial({.name = "Skid",
                         .shading = Shading::Unlit,
                         .blend = Blend::Alpha,
                         .color = kBlack.withAlpha(0.65f),
                         .texture = cachedTexture("tyres/tread", paintTread),
                         .twoSided = true,
                         .decalLayer = 4});
}

ParticleSystem& sceneTyreEffects(Scene& scene) {
    return *scene.shared<SceneTyreEffects>().smoke;
}

void addWheelSkidmarks(const Rig& rig) {
    for (int number = 1; Wheel * wheel : rig.car->wheels()) {
        auto& script = addSkidding<Zorvik2::WheelSkidmarks>(*wheel, rig.car->rb);
        script.Tsmokechk = true;
        // The cockpit's tuning part is dereferenced here, so it must have been added before the
        // wheels get their scripts.
        script.TSmoke = rig.cockpit->parts.tuning->TireSliderSM;
        script.TireChk = number++;
    }
}

Script& addBikeSkidmarks(Wheel& wheel, bool back) {
    // The Body is looked up through the wheel's parents, so the wheel must already hang below it.
    auto& script = addSkidding<Zorvik2::WheelSkidmarks>(wheel, wheel.object().getInParents<Body>());
    // Numbers count from 1 as in addWheelSkidmarks, so the back wheel takes the third wheel's
    // number.
    script.TireChk = back ? 3 : 1;
    return script;
}

void addTrafficSkidmarks(DrivenCar& car, std::span<const Ref<Wheel>> wheels) {
    // The result is dropped on purpose: the call makes sure that the marks and the smoke exist
    // before a script is added.
    sceneTyreEffects(car.scene());
    for (const Ref<Wheel>& wheel : wheels)
        addSkidding<Zorvik2::WheelSkidmarksAI>(*wheel, car.object().get<Body>()).imt = car;
}

} // namespace rw::content
