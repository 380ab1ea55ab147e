// The components that put something into the world's picture. Disable one to hide it.
#pragma once

#include <string>
#include <vector>

#include "engine/render/listed.hpp"
#include "engine/render/material.hpp"

namespace rw {

class MeshRenderer : public Listed<MeshRenderer> {
public:
    /// A coarser mesh, with the same parts, for use from a distance on.
    struct DetailLevel {
        float fromDistance = 0; ///< m
        MeshPtr mesh;
    };

    MeshRenderer() = default;
    MeshRenderer(MeshPtr mesh, MaterialPtr material);
    MeshRenderer(MeshPtr mesh, std::vector<MaterialPtr> materials);

    MeshPtr mesh;
    std::vector<MaterialPtr> materials; ///< One for each part of the mesh.
    /// Materials that a script may give it later, such as cracked glass. The renderer prepares them with the scene's
    /// own, so that the change does not stall its frame.
    std::vector<MaterialPtr> spareMaterials;
    std::vector<DetailLevel> detailLevels; ///< Nearest first.
    float drawDistance = kInfinity;        ///< m
    bool castsShadow = true;
    /// A cheaper stand-in for the shadow pass.
    MeshPtr shadowMesh;
    /// A promise never to move or change, for which it casts a shadow in the distance too. mergeStatic sets it.
    bool isStatic = false;

    /// A material to change, which is first copied if any other renderer or owner shares it.
    Material& ownMaterial(std::size_t index = 0);
    /// A mesh to change, copied on the first call. Call Mesh::changed afterwards.
    Mesh& ownMesh();

    /// The mesh to draw from that far away.
    const MeshPtr& meshAt(float distance) const;
    /// Appends, for each bone, the matrix from the mesh as it was modelled to the world. A rigid mesh has none.
    virtual void appendBoneMatrices(std::vector<Mat4>& /*matrices*/) const {}

private:
    std::shared_ptr<Mesh> ownMesh_;
};

/// A mesh bent by bones, four to a vertex.
class SkinnedMeshRenderer final : public MeshRenderer {
public:
    static constexpr std::size_t kMaxBones = 48;

    using MeshRenderer::MeshRenderer;
    /// Takes the bones' present poses, relative to this object, as those in which the mesh was modelled.
    void bind(std::vector<Ref<Object>> bones);

    void appendBoneMatrices(std::vector<Mat4>& matrices) const override;

private:
    std::vector<Ref<Object>> bones_;
    std::vector<Mat4> meshToBone_;
};

/// A flat picture in the world, such as the glow of a lamp. Sprites of one texture are drawn together.
class SpriteRenderer final : public Listed<SpriteRenderer> {
public:
    TexturePtr texture; ///< Unset: a soft round glow.
    Color color = kWhite;
    Vec2 size{1, 1}; ///< m
    Blend blend = Blend::Additive;
    bool facesCamera = true; ///< Otherwise it lies in the object's xy plane.
};

/// The glare of a bright point. It fades when the point is hidden.
class Flare final : public Listed<Flare> {
public:
    Color color = kWhite;
    float brightness = 1;
    float size = 0.15f; ///< Share of the screen's height at brightness 1.
};

/// One centred line of text in the object's xy plane, read while looking along +z.
class Text3D final : public Listed<Text3D> {
public:
    std::string text;
    float height = 0.1f; ///< m
    Color color = kWhite;
};

/// A soft dark patch on the ground under a vehicle or a person, in the object's xz plane.
class ContactShadow final : public Listed<ContactShadow> {
public:
    Vec2 size{2, 4.5f}; ///< m
    float strength = 0.6f;
};

/// Replaces the mesh renderers below `root`, which must never move or change again, by one mesh for each square cell
/// of the map, with a part for each material, keeping their levels of detail, draw distances and shadow settings.
/// Objects that are left with no component and no child go too.
void mergeStatic(Object& root, float cellSize = 64);

} // namespace rw
