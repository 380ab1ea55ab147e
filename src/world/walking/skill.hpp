#pragma once

#include <string>

#include "engine/physics/collider.hpp"
#include "engine/scene/script.hpp"

namespace rw {

class SkillFirearmsVariables final : public Script {
public:
    std::string currentFirearmIndicator; ///< What the interface shows while the character is armed.
};

/// The hooks through which keys and animation events would work a weapon. This character is never armed.
class Skill : public Script {
public:
    virtual bool GetIsAim() const { return false; }
    virtual bool GetIsArmed() const { return false; }
    virtual bool GetIsReloadWeapon() const { return false; }
    virtual bool CheckIfCanStartGoToInteraction() const { return true; }

    virtual void SetIsAim(bool) {}
    virtual void SetIsShootHold(bool) {}
    virtual void SetShootTrigger(bool) {}
    virtual void WeaponSlot(int) {}
    virtual void NextFireMode() {}
    virtual void Disarm() {}
    virtual void DropItemInHands() {}
    virtual void ReloadWeapon() {}
    virtual void StartGoToInteraction() {}
    /// Every animation event that is not the character's own, such as "ReloadClipOut" or "HolsterWeapon".
    virtual void weaponEvent(std::string_view /*name*/, int /*weaponIndex*/) {}
};

/// A projectile that loses its way a little more with everything that it hits.
class Bullet final : public Script {
public:
    void onEnable() override { setDrag(0); }
    void onCollisionEnter(const Collision&) override { setDrag(rb->settings().linearDrag + kDragPerHit); }
    void onCreate() override { rb = object().get<Body>(); }

private:
    static constexpr float kDragPerHit = 0.3f; ///< 1/s

    void setDrag(float drag) {
        BodySettings settings = rb->settings();
        settings.linearDrag = drag;
        rb->configure(settings);
    }

    Ref<Body> rb;
};

} // namespace rw
