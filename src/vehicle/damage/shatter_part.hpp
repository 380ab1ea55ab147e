#pragma once

#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/script.hpp"

namespace rw {

class AudioSource;
class ParticleSystem;

/// How squarely and hard a collision drives into the body on `object`: what the glass breaks by.
float impactStrength(const Collision& collision, const Object& object, float yForceDamp);

/// A model's glass and airbag: intact, cracked or shattered.
class ShatterPart final : public Script {
public:
    /// An entry of a renderer's list of materials.
    struct Pane {
        Ref<MeshRenderer> renderer;
        std::size_t index = 0;
    };

    std::vector<Pane> panes;
    MaterialPtr brokenMaterialBefore; ///< Intact.
    MaterialPtr brokenMaterialPre;    ///< Cracked.
    MaterialPtr brokenMaterial;       ///< Shattered; unset for laminated glass, which stays cracked.
    Ref<ParticleSystem> shatterParticles, shatterParticles2, smokeParticles;
    Ref<AudioSource> shatterSnd;
    Ref<Object> Airbag;
    Ref<Object> UIAirbag; ///< Its warning lamp; optional.

    void ShatterPre();
    void Shatter();
    /// Makes all as new.
    void ShatterBefore();

private:
    void glaze(const MaterialPtr& material);
    void showAirbag(bool shown);
};

} // namespace rw
