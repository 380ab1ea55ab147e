/*
 * Switches a model's glass, airbag, particles and sound between their stages. It does not remember
 * the stage: callers choose the order, by impactStrength among other things.
 */
#include "vehicle/damage/shatter_part.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/particles.hpp"

namespace rw {

float impactStrength(const Collision& collision, const Object& object, float yForceDamp) {
    // The collision must have at least one contact point; callers check that first.
    const ContactPoint& first = collision.points.front();
    // A normal straight at the object's position gives 1, one across it 0 and one away from it a
    // negative strength. At 30 m/s and a damping of 0.3, the first gives 9.
    const float squareness = dot(first.normal, normalized(object.position() - first.point));
    return length(collision.relativeVelocity) * yForceDamp * squareness;
}

void ShatterPart::ShatterPre() {
    glaze(brokenMaterialPre);
    showAirbag(true);
    shatterSnd->play();
}

void ShatterPart::Shatter() {
    for (const Ref<ParticleSystem>& particles : {shatterParticles, shatterParticles2, smokeParticles})
        particles->play();
    if (brokenMaterial)
        glaze(brokenMaterial);
    shatterSnd->play();
}

void ShatterPart::ShatterBefore() {
    glaze(brokenMaterialBefore);
    smokeParticles->stop();
    showAirbag(false);
}

void ShatterPart::glaze(const MaterialPtr& material) {
    for (const auto& [renderer, index] : panes)
        renderer->materials[index] = material;
}

void ShatterPart::showAirbag(bool shown) {
    Airbag->setActive(shown);
    if (UIAirbag)
        UIAirbag->setActive(shown);
}

} // namespace rw
