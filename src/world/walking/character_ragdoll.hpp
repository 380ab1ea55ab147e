#pragma once

#include "engine/scene/script.hpp"

namespace rw {

class CameraOrbitCenterInfo;
class Character;
class Ragdoll;

/// On a bone: knows how fast it moves, for the ragdoll to go on with.
class BodyPartAlive final : public Script {
public:
    Vec3 velocity; ///< m/s

    void onEnable() override { oldpos = object().position(); }
    void onPhysicsStep() override {
        velocity = (object().position() - oldpos) / deltaTime();
        oldpos = object().position();
    }

private:
    Vec3 oldpos;
};

/// Lets a character whose health has run out fall in a heap.
class CharacterRagdollController final : public Script {
public:
    Ref<Character> character;
    Ref<Ragdoll> ragdoll;
    Ref<BodyPartAlive> hips;
    Ref<CameraOrbitCenterInfo> deadCameraOrbitCenter;
    float health = 100;
    bool isAlive = true;

    void onLateFrame() override;

private:
    void kill();

    bool killTrigger = false;
};

} // namespace rw
