/*
 * Gathers contacts, turns their average into a dent at intervals, and straightens the car again
 * over several frames. The collision callbacks add to m_sumImpact; onPhysicsStep empties it into
 * ProcessImpact, which bends meshes, colliders and nodes by one dent. Repair only sets a flag, on
 * which onFrame calls straighten until all is home and finishRepair resets the rest. Glass goes
 * its own way through breakGlass. Both repair and the limits on dents depend on the undented state
 * that onCreate stored.
 */
#include "vehicle/damage/vehicle_damage.hpp"

#include "common/layers.hpp"
#include "common/pref_keys.hpp"
#include "common/tags.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/particles.hpp"

namespace rw {
namespace {

constexpr float kCrackStrength = 6, kShatterStrength = 8;
constexpr float kGlassSpeed = 4;                                ///< m/s
constexpr float kShatterDelay = 0.3f;                           ///< s
constexpr float kAirbagNearClip = 0.1f, kUsualNearClip = 0.17f; // m
constexpr float kSparkSpeedSquared = 20;                        ///< m²/s²
constexpr float kSparkPause = 0.2f;                             ///< s
constexpr float kPushTime = 0.02f;                              ///< s of an impact's speed that make its dent
constexpr float kNodeShare = 0.5f;                              ///< Of that push.
constexpr float kNodeTurnPerMetre = 50;                         ///< Degrees, in a repair.
constexpr float kDegreesPerDamage = 45;
constexpr float kInPlace = 0.002f; ///< m, and degrees

// Contacts with these neither dent the car nor break its glass nor throw sparks.
bool isHarmless(const Object& other) {
    return other.hasTag(tag::FreeJuhang) || other.layer() == layer::Character;
}

} // namespace

// Once, so that enabling a dented car again does not make the dents its proper shape.
void VehicleDamage::onCreate() {
    m_rigidbody = object().get<Body>();
    for (const Ref<MeshRenderer>& renderer : meshes)
        m_originalMeshes.emplace_back(*renderer);
    for (const Ref<MeshCollider>& collider : colliders)
        m_originalColliders.push_back(collider->mesh());
    for (const Ref<Object>& node : nodes)
        m_originalNodePoses.push_back({node->localPosition(), node->localRotation()});
}

void VehicleDamage::onEnable() {
    // Read again at each enabling, so a changed preference takes effect then. A repair under way
    // is given up.
    DamageActive = prefs().getInt(pref::DamageActive) == 1;
    m_repairing = false;
    BodySettings settings = m_rigidbody->settings();
    settings.maxAngularVelocity = 14;
    settings.maxDepenetrationVelocity = 8;
    m_rigidbody->configure(settings);
}

// Contacts

void VehicleDamage::onCollisionEnter(const Collision& collision) {
    // breakGlass needs a first contact point, so a collision without points has to be turned away
    // before it.
    if (isHarmless(collision.otherObject) || collision.points.empty())
        return;
    breakGlass(collision);
    gather(collision, true);
}

void VehicleDamage::onCollisionStay(const Collision& collision) {
    // No test for points is needed here, as gather returns when it has counted no impacts.
    if (!isHarmless(collision.otherObject))
        gather(collision, false);
}

void VehicleDamage::breakGlass(const Collision& collision) {
    if (!Shatt || length(collision.relativeVelocity) <= kGlassSpeed)
        return;
    const float strength = impactStrength(collision, object(), yForceDamp);
    // One collision takes the glass one stage further at most: a strength of 9 on intact glass
    // only cracks it, and the next such blow shatters it.
    if (strength >= kCrackStrength && shatterhk == Glass::Intact && DamageActive) {
        setGlass(Glass::Cracked);
        Shatt->ShatterPre();
    } else if (strength >= kShatterStrength && shatterhk == Glass::Cracked) {
        // Set ahead of the delayed call, so that another blow within those 0.3 s does not shatter
        // the glass twice.
        setGlass(Glass::Shattered);
        after(kShatterDelay, "Shatter", [this] { Shatt->Shatter(); });
    }
}

void VehicleDamage::setGlass(Glass stage) {
    shatterhk = stage;
    // The airbag appears once the glass cracks; the nearer clip plane lets this camera draw things
    // from 0.1 m on.
    if (DownCamera)
        DownCamera->nearClip = stage == Glass::Intact ? kUsualNearClip : kAirbagNearClip;
}

void VehicleDamage::gather(const Collision& collision, bool forceImpact) {
    const Ref<Body> other = collision.other.body();
    // A new and fast collision counts at all its points. Otherwise a point counts only if the car
    // drives against its normal there faster than the threshold.
    const bool hard = forceImpact && length(collision.relativeVelocity) > impactMinSpeed;
    Vec3 points;
    int impacts = 0;
    for (const ContactPoint& contact : collision.points) {
        throwSparks(contact, collision.relativeVelocity);
        // The car's velocity relative to the other body at this point; whatever has no body counts
        // as standing still.
        const Vec3 velocity =
            m_rigidbody->velocityAt(contact.point) - (other ? other->velocityAt(contact.point) : Vec3(0));
        if (hard || dot(velocity, contact.normal) < -impactThreeshold) {
            points += contact.point;
            ++impacts;
        }
    }
    if (impacts == 0)
        return;
    ++m_sumImpact.count;
    // Averaged over its points first, so a collision weighs the same however many it has. Kept in
    // the car's own space because the car moves on before the sum is used.
    m_sumImpact.position += object().toLocalPoint(points / float(impacts));
    m_sumImpact.velocity += object().toLocalDirection(collision.relativeVelocity);
}

void VehicleDamage::throwSparks(const ContactPoint& contact, Vec3 relativeVelocity) {
    // The limit is squared, so 20 means about 4.5 m/s. invokchk lets one contact through and holds
    // off the rest for 0.2 s, as there is a single spark system to place.
    if (!sparks || invokchk || lengthSquared(relativeVelocity) <= kSparkSpeedSquared)
        return;
    sparks->object().setPose({contact.point, lookRotation(relativeVelocity, contact.normal)});
    sparks->play();
    invokchk = true;
    after(kSparkPause, "invokchk", [this] { invokchk = false; });
}

// Denting

void VehicleDamage::onPhysicsStep() {
    // Impacts that arrive during the wait stay in the sum and go into the next dent.
    if (!DamageActive || m_sumImpact.count == 0 || clock().time() - m_lastImpactTime < impactInterval)
        return;
    const ImpactSum sum = std::exchange(m_sumImpact, {});
    // Shifting the remembered time varies the wait: with an interval of 1 s and a spread of 0.4,
    // it lasts from 0.6 to 1.4 s.
    m_lastImpactTime = clock().time() + impactInterval * random().range(-impactIntervalRandom, impactIntervalRandom);
    ProcessImpact(sum.position / float(sum.count), sum.velocity / float(sum.count));
    // Raised even if the average was too slow for ProcessImpact to make a dent.
    onImpact.raise();
}

void VehicleDamage::ProcessImpact(Vec3 localPosition, Vec3 localVelocity) {
    if (length(localVelocity) <= minVelocity)
        return;
    // With a multiplier of 1, an impact of 10 m/s gives a push of 0.2 m.
    Dent dent{.point = object().toWorldPoint(localPosition),
              .push = object().toWorldDirection(localVelocity) * (multiplier * kPushTime),
              .radius = damageRadius,
              .maxDisplacement = maxDisplacement,
              .fracture = maxVertexFracture};
    // Thrown once for the blow, so that meshes, colliders and nodes crumple along the same waves
    // and stay together.
    dent.throwWaves(random());
    for (DentedMesh& mesh : m_originalMeshes)
        m_meshDamage += mesh.dent(dent);
    m_colliderDamage = 0;
    for (std::size_t i = 0; i < colliders.size(); ++i)
        m_colliderDamage += dentCollider(i, dent);
    // Has to follow the meshes and colliders, which take the whole push. Only the push is halved;
    // the crumpling stays as it was.
    dent.push *= kNodeShare;
    for (std::size_t i = 0; i < nodes.size(); ++i)
        m_nodeDamage += dentNode(i, dent);
}

float VehicleDamage::dentCollider(std::size_t index, const Dent& dent) {
    MeshCollider& collider = *colliders[index];
    // A copy is bent because the collider may still hold the very mesh that m_originalColliders
    // keeps for the repair. Later dents start from the last copy and so add up.
    const auto mesh = std::make_shared<Mesh>(*collider.mesh());
    const float mean = dent.apply(*mesh, *m_originalColliders[index], collider.object());
    mesh->changed();
    replaceShape(collider, mesh);
    return mean;
}

void VehicleDamage::replaceShape(MeshCollider& collider, MeshPtr mesh) {
    // Held across the change of mesh, so that a new collider shape does not shift the balance of
    // the car.
    const Vec3 centreOfMass = m_rigidbody->centreOfMass();
    collider.setMesh(std::move(mesh));
    m_rigidbody->setCentreOfMass(centreOfMass);
}

float VehicleDamage::dentNode(std::size_t index, const Dent& dent) {
    Object& node = *nodes[index];
    // Taken before the node moves, so both radius tests below judge by the same place.
    const Vec3 offset = node.position() - dent.point;
    float damage = 0;
    if (length(offset) < damageRadius) {
        const Vec3 move = dent.moveAt(offset), home = m_originalNodePoses[index].position;
        node.setPosition(node.position() + move);
        // The blow moves the node in world space, but its limit is measured in the parent's space,
        // from the undented place.
        node.setLocalPosition(home + clampLength(node.localPosition() - home, maxDisplacement));
        damage += length(move);
    }
    if (length(offset) < nodeDamageRadius) {
        const Vec3 tilt = random().onUnitSphere() * ((1 - length(offset) / damageRadius) * nodeRotationRate);
        // The limit holds for each axis of this blow's tilt; the turns of several blows add up.
        node.setLocalEulerAngles(node.localEulerAngles() + glm::clamp(tilt, -maxNodeRotation, maxNodeRotation));
        // A tilt of 45 degrees counts as much as a move of 1 m.
        damage += length(tilt) / kDegreesPerDamage;
    }
    return damage;
}

// Repair

void VehicleDamage::Repair() {
    m_repairing = true;
    if (RepairSound)
        RepairSound->play();
}

void VehicleDamage::onFrame() {
    const bool offered = enableRepairKey && DamageActive && isDamaged() && !m_repairing;
    if (offered && input().pressed(repairKey))
        Repair();
    if (repairOffer)
        repairOffer->setActive(offered);
    // The rate is in metres per second, so a repair takes as long at any frame rate.
    if (m_repairing && straighten(deltaTime() * vertexRepairRate))
        finishRepair();
}

bool VehicleDamage::straighten(float step) {
    bool straight = true;
    // Not a short-circuiting test: each mesh must take its step even if an earlier one is not home
    // yet.
    for (DentedMesh& mesh : m_originalMeshes)
        straight &= mesh.straighten(step);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        Object& node = *nodes[i];
        const Pose& home = m_originalNodePoses[i];
        // A step of 0.01 m goes with a turn of up to 0.5 degrees.
        const float turn = step * kNodeTurnPerMetre;
        // Judged before the move: a node within one step of home, give or take the tolerance,
        // arrives with this one.
        straight &= distance(node.localPosition(), home.position) <= step + kInPlace &&
                    angleBetween(node.localRotation(), home.rotation) <= turn + kInPlace;
        node.setLocalPosition(moveTowards(node.localPosition(), home.position, step));
        node.setLocalRotation(rotateTowards(node.localRotation(), home.rotation, turn));
    }
    return straight;
}

void VehicleDamage::finishRepair() {
    m_repairing = false;
    m_meshDamage = m_colliderDamage = m_nodeDamage = 0;
    // The tolerance may leave a node slightly off, so the exact poses are set, and the next dents
    // start from them.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        nodes[i]->setLocalPosition(m_originalNodePoses[i].position);
        nodes[i]->setLocalRotation(m_originalNodePoses[i].rotation);
    }
    // Colliders are not straightened gradually; they keep their dented shape until the repair
    // ends.
    for (std::size_t i = 0; i < colliders.size(); ++i)
        replaceShape(*colliders[i], m_originalColliders[i]);
    // A shattering still waiting from breakGlass would otherwise break the glass just renewed.
    cancelCalls("Shatter");
    if (Shatt)
        Shatt->ShatterBefore();
    setGlass(Glass::Intact);
}

} // namespace rw
