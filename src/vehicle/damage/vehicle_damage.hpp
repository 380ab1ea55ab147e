#pragma once

#include "common/car_slot.hpp"
#include "engine/input/input.hpp"
#include "vehicle/damage/dented_mesh.hpp"
#include "vehicle/damage/shatter_part.hpp"

namespace rw {

class Body;
class Camera;
class MeshCollider;
struct ContactPoint;

/// Has bodywork that dents and glass that breaks.
constexpr bool takesDamage(CarSlot slot) {
    return slot >= CarSlot::Razor || isOneOf(slot, {CarSlot::Vesper, CarSlot::Fenrir});
}

/// Makes the collisions of the body on its object visible, and repairs them. Contacts are gathered into one mean
/// impact at short intervals, so that a long scrape does not dent in every step. Every reference is optional.
class VehicleDamage final : public Script {
public:
    enum class Glass { Intact = 0, Cracked = 1, Shattered = 2 };

    std::vector<Ref<MeshRenderer>> meshes;
    std::vector<Ref<MeshCollider>> colliders;
    std::vector<Ref<Object>> nodes; ///< Loose parts, which are shifted and tilted whole.
    Ref<ShatterPart> Shatt;
    Ref<Camera> DownCamera;
    Ref<ParticleSystem> sparks;
    Ref<AudioSource> RepairSound;
    Ref<Object> repairOffer; ///< Shown while the key would have something to repair.

    bool DamageActive = false;      ///< The option; read when enabled.
    float yForceDamp = 0.3f;        ///< Scales an impact for the glass.
    float minVelocity = 1;          ///< m/s; slower impacts leave no dent
    float multiplier = 1;           ///< Scales an impact for the bodywork.
    float damageRadius = 1;         ///< m
    float maxDisplacement = 0.5f;   ///< m
    float maxVertexFracture = 0.1f; ///< m
    float nodeDamageRadius = 0.5f;  ///< m within which nodes also tilt
    float maxNodeRotation = 14;     ///< Degrees in one impact, about each axis.
    float nodeRotationRate = 10;    ///< Degrees at the point of impact.
    float vertexRepairRate = 0.1f;  ///< m/s
    bool enableRepairKey = true;
    Key repairKey = Key::R;
    float impactThreeshold = 0.6f;     ///< m/s into a surface, below which a contact only drags
    float impactInterval = 0.2f;       ///< s
    float impactIntervalRandom = 0.4f; ///< Share of that.
    float impactMinSpeed = 2;          ///< m/s above which every contact of a new collision is an impact

    Event<> onImpact;

    /// Works whether or not the option is on.
    void Repair();
    bool isRepairing() const { return m_repairing; }
    bool isDamaged() const { return m_meshDamage + m_colliderDamage + m_nodeDamage > 0 || shatterhk != Glass::Intact; }
    Glass glass() const { return shatterhk; }

    void onCreate() override;
    void onEnable() override;
    void onPhysicsStep() override;
    void onFrame() override;
    void onCollisionEnter(const Collision& collision) override;
    void onCollisionStay(const Collision& collision) override;

private:
    /// In the car's own space.
    struct ImpactSum {
        int count = 0;
        Vec3 position, velocity;
    };

    void breakGlass(const Collision& collision);
    void setGlass(Glass stage);
    void gather(const Collision& collision, bool forceImpact);
    void throwSparks(const ContactPoint& contact, Vec3 relativeVelocity);
    void ProcessImpact(Vec3 localPosition, Vec3 localVelocity);
    float dentCollider(std::size_t index, const Dent& dent);
    void replaceShape(MeshCollider& collider, MeshPtr mesh);
    float dentNode(std::size_t index, const Dent& dent);
    bool straighten(float step);
    void finishRepair();

    Ref<Body> m_rigidbody;
    std::vector<DentedMesh> m_originalMeshes;
    std::vector<MeshPtr> m_originalColliders;
    std::vector<Pose> m_originalNodePoses; ///< Local
    ImpactSum m_sumImpact;
    double m_lastImpactTime = 0; ///< s
    float m_meshDamage = 0, m_colliderDamage = 0, m_nodeDamage = 0;
    Glass shatterhk = Glass::Intact;
    bool m_repairing = false;
    bool invokchk = false; ///< Sparks have just flown.
};

} // namespace rw
