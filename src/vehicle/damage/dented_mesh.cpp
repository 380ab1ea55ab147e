/*
 * Bends meshes round a blow and moves them back. Dent::apply takes the blow into the owner's space
 * and shifts the vertices within its radius. DentedMesh keeps the model's shared mesh as the
 * reference: dent tests the reach before it asks for an own copy, straighten hands the shared mesh
 * back once all vertices are home, and refresh renews the normals while the copy is in use.
 */
#include "vehicle/damage/dented_mesh.hpp"

#include "engine/scene/object.hpp"

namespace rw {
namespace {

constexpr float kWaveNumber = 15;     ///< rad/m
constexpr float kCrumpleFade = 0.35f; ///< Share of the radius over which crumpling dies out.
constexpr float kStraight = 0.002f;   ///< m

} // namespace

void Dent::throwWaves(Random& random) {
    for (Vec3& wave : waves)
        wave = random.onUnitSphere() * kWaveNumber;
}

Vec3 Dent::moveAt(Vec3 offset) const {
    // Halfway out the push is halved, but the crumpling is still whole, since 0.5 / 0.35 clamps to
    // 1. It fades only in the outer 35 % of the radius, so the edge of a dent has no step.
    const float nearness = 1 - length(offset) / radius;
    const Vec3 phases{dot(waves[0], offset), dot(waves[1], offset), dot(waves[2], offset)};
    // The shifts keep the sines from all being zero at the point itself, where there would be no
    // direction to normalize.
    const Vec3 crumple = normalized(glm::sin(phases + Vec3(1, 2, 4)));
    return push * nearness + crumple * (fracture * clamp01(nearness / kCrumpleFade));
}

bool Dent::reaches(const Mesh& mesh, const Object& owner) const {
    const Vec3 centre = owner.toLocalPoint(point);
    // Clamping gives the spot in the bounds nearest to the blow, which is the blow itself when it
    // lies inside.
    return distance(centre, glm::clamp(centre, mesh.bounds.min, mesh.bounds.max)) < radius;
}

float Dent::apply(Mesh& mesh, const Mesh& undented, const Object& owner) const {
    const Vec3 centre = owner.toLocalPoint(point);
    const Quat toWorld = owner.rotation(), toLocal = conjugate(toWorld);
    float total = 0;
    int moved = 0;
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        Vec3& vertex = mesh.positions[i];
        if (lengthSquared(vertex - centre) >= radius * radius)
            continue;
        // The waves and the push are in world space, so the offset is turned there and the move
        // turned back.
        const Vec3 move = toLocal * moveAt(toWorld * (vertex - centre));
        // The limit is measured from the undented place, not from the present one, so repeated
        // blows cannot carry a vertex further than maxDisplacement.
        vertex = undented.positions[i] + clampLength(vertex + move - undented.positions[i], maxDisplacement);
        total += length(move);
        ++moved;
    }
    return moved > 0 ? total / float(moved) : 0;
}

float DentedMesh::dent(const Dent& dent) {
    if (!dent.reaches(*renderer_->mesh, renderer_->object()))
        return 0;
    const float mean = dent.apply(renderer_->ownMesh(), *undented_, renderer_->object());
    refresh();
    return mean;
}

bool DentedMesh::straighten(float step) {
    // Still the shared mesh, so there is nothing to straighten and no copy needs to be made.
    if (renderer_->mesh == undented_)
        return true;
    std::vector<Vec3>& vertices = renderer_->ownMesh().positions;
    bool straight = true;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vec3& home = undented_->positions[i];
        if (vertices[i] == home)
            continue;
        vertices[i] = moveTowards(vertices[i], home, step);
        straight = straight && distance(vertices[i], home) <= kStraight;
    }
    // Swapping the mesh also closes the last 2 mm that kStraight lets pass.
    if (straight)
        renderer_->mesh = undented_;
    else
        refresh();
    return straight;
}

void DentedMesh::refresh() {
    // Worked out once, from the undented mesh, so that dents already made do not enter the
    // corrections.
    if (normalCorrections_.empty()) {
        Mesh faceted{.positions = undented_->positions, .indices = undented_->indices};
        faceted.recomputeNormals();
        for (std::size_t i = 0; i < undented_->normals.size(); ++i)
            normalCorrections_.push_back(undented_->normals[i] - faceted.normals[i]);
    }
    Mesh& mesh = renderer_->ownMesh();
    mesh.recomputeNormals();
    for (std::size_t i = 0; i < normalCorrections_.size(); ++i)
        mesh.normals[i] = normalized(mesh.normals[i] + normalCorrections_[i]);
    mesh.changed();
}

} // namespace rw
