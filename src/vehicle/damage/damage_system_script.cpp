/*
 * Pushes mesh vertices about near a hard contact and sets off the cracking and shattering of the
 * glass. onStart decides by the car whether the script runs and gathers the meshes; from then on
 * onCollisionEnter turns a contact into a strength and hands it to OnMeshForce. Vertices move from
 * where they lie, so dents add up.
 */
#include "vehicle/damage/damage_system_script.hpp"

#include "engine/physics/collider.hpp"

namespace rw {
namespace {

constexpr float kMove = 13;
constexpr float kDentSpeed = 10, kCrackSpeed = 20, kShatterSpeed = 30; // m/s
constexpr float kCrackStrength = 6, kShatterStrength = 10;
constexpr float kShatterDelay = 0.3f; ///< s

} // namespace

void DamageSystemScript::onStart() {
    const bool dents = isOneOf(SaveData, {CarSlot::Meridian, CarSlot::Bruiser});
    DamageButton(dents);
    if (!dents)
        return;
    // The sign decides whether vertices move along pushDirection or against it.
    maxMoveDelta = SaveData == CarSlot::Bruiser ? kMove : -kMove;
    for (const auto& renderer : optionalMeshList.empty() ? object().getAllInTree<MeshRenderer>() : optionalMeshList)
        meshFilters.emplace_back(*renderer);
}

void DamageSystemScript::DamageButton(bool on) {
    setEnabled(on);
    object().get<BoxCollider>()->setEnabled(!on);
    object().get<MeshCollider>()->setEnabled(on);
}

void DamageSystemScript::onCollisionEnter(const Collision& collision) {
    const float speed = length(collision.relativeVelocity);
    if (!enabled() || speed < kDentSpeed || collision.points.empty())
        return;
    const float strength = impactStrength(collision, object(), yForceDamp);
    // A strength of 15 against a maximum of 30 gives half the move. A negative one, from a contact
    // facing away, is clamped to no move.
    OnMeshForce(collision.points.front().point, strength / maxCollisionStrength);
    // The exchange comes last, so the flag is set only once both limits are met, and the glass
    // cracks a single time.
    if (strength >= kCrackStrength && speed >= kCrackSpeed && !std::exchange(shatterhk, true))
        Shatt->ShatterPre();
    if (strength >= kShatterStrength && speed >= kShatterSpeed)
        after(kShatterDelay, "Shatter", [this] { Shatt->Shatter(); });
}

void DamageSystemScript::OnMeshForce(Vec3 origin, float force) {
    const float sqrDemRange = demolutionRange * demolutionRange;
    for (DentedMesh& mesh : meshFilters) {
        const Object& owner = mesh.renderer().object();
        for (Vec3& vertex : mesh.renderer().ownMesh().positions) {
            const Vec3 place = owner.toWorldPoint(vertex);
            // The ratio is of squares: a vertex at half the range has a remoteness of 0.25 and
            // gets 75 % of the move.
            const float remoteness = lengthSquared(place - origin) / sqrDemRange;
            if (remoteness < 1)
                vertex += owner.toLocalDirection(pushDirection(place, origin)) *
                          (maxMoveDelta * clamp01(force) * (1 - remoteness));
        }
        mesh.refresh();
    }
}

Vec3 DamageSystemScript::pushDirection(Vec3 vertex, Vec3 origin) const {
    const Vec3 away = normalized(vertex - origin);
    const Vec3 inwards = normalized(projectOnPlane(object().position() - vertex, kUp));
    // A vertex right at the contact, or straight above or below the object's position, lacks one
    // of the directions; the sum is then the other alone.
    if (away == Vec3(0) || inwards == Vec3(0))
        return away + inwards;
    return slerp(Quat(), fromToRotation(away, inwards), impactDirManipulator) * away;
}

} // namespace rw
