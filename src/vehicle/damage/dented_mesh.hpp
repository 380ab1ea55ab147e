#pragma once

#include <array>

#include "engine/core/random.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace rw {

/// One blow to the bodywork, in world space.
struct Dent {
    Vec3 point;
    Vec3 push;                 ///< m that it moves what lies right at the point
    float radius = 1;          ///< m
    float maxDisplacement = 0; ///< m that anything may lie from its undented place
    float fracture = 0;        ///< m of crumpling
    /// The crumpling is a field of random waves, not a throw for each vertex: those that meet at a seam, and the
    /// stripes and lamps that lie on the paint, have to stay together.
    std::array<Vec3, 3> waves{};

    void throwWaves(Random& random);
    /// How far something at that offset from the point is moved.
    Vec3 moveAt(Vec3 offset) const;
    /// Dents a mesh that `owner` holds. Returns the mean distance by which its vertices moved, of those that did.
    float apply(Mesh& mesh, const Mesh& undented, const Object& owner) const;
    bool reaches(const Mesh& mesh, const Object& owner) const;
};

/// A renderer's mesh that can be bent and straightened. It shares the model's mesh until the first dent.
class DentedMesh {
public:
    explicit DentedMesh(MeshRenderer& renderer) : renderer_(renderer), undented_(renderer.mesh) {}

    /// As Dent::apply.
    float dent(const Dent& dent);
    /// Moves every vertex that many metres homewards. True once all are there.
    bool straighten(float step);

    MeshRenderer& renderer() const { return *renderer_; }
    /// After the vertices of the renderer's own mesh were moved.
    void refresh();

private:
    Ref<MeshRenderer> renderer_;
    MeshPtr undented_;
    /// The model's normals less those that its triangles give. Adding them back keeps unbent panels as smooth as new.
    std::vector<Vec3> normalCorrections_;
};

} // namespace rw
