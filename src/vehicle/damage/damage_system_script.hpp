#pragma once

#include "common/car_slot.hpp"
#include "vehicle/damage/dented_mesh.hpp"
#include "vehicle/damage/shatter_part.hpp"

namespace rw {

/// Plain dents for the Meridian and the Bruiser, without limit and without repair. On any other car it switches
/// itself off. Its object has a box collider and a mesh collider, of which it enables one.
class DamageSystemScript final : public Script {
public:
    explicit DamageSystemScript(CarSlot slot) : SaveData(slot) {}

    std::vector<Ref<MeshRenderer>> optionalMeshList; ///< Empty: every mesh below the object.
    Ref<ShatterPart> Shatt;
    float maxCollisionStrength = 30; ///< The strength that gives the whole move.
    float yForceDamp = 0.3f;
    float demolutionRange = 0.6f; ///< m
    /// 0 pushes away from the contact, 1 levelly towards the middle of the car.
    float impactDirManipulator = 0.75f;

    void DamageButton(bool on);
    /// Dents round a point of the world, with a strength of 0..1.
    void OnMeshForce(Vec3 origin, float force);
    void OnMeshForce(Vec4 originAndForce) { OnMeshForce(Vec3(originAndForce), originAndForce.w); }

    void onStart() override;
    void onCollisionEnter(const Collision& collision) override;

private:
    Vec3 pushDirection(Vec3 vertex, Vec3 origin) const;

    CarSlot SaveData;
    std::vector<DentedMesh> meshFilters;
    float maxMoveDelta = 0; ///< In the meshes' own units.
    bool shatterhk = false; ///< The glass has cracked.
};

} // namespace rw
