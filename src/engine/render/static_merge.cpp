/*
 * Replaces the mergeable mesh renderers under a root with one child object for each group that
 * shares a cell, layer, shadow flag and set of distances. The tree is walked first and its
 * renderers are disabled and scheduled for destruction; they are then sorted into groups, and each
 * group becomes one mesh with a part per material. Groups refer to the old renderers by raw
 * pointer even after destroy(), so all the work must end before the scheduled destruction is
 * carried out.
 */
#include <map>

#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/object.hpp"

namespace rw {
namespace {

/// Renderers can share a mesh when all of this is equal.
struct GroupKey {
    int cellX = 0, cellZ = 0;
    Layer layer{};
    bool castsShadow = true;
    float drawDistance = 0;
    // Part of the key because a merged renderer switches detail for all its members at once.
    std::vector<float> detailDistances;

    auto operator<=>(const GroupKey&) const = default;
};

/// What one renderer gives to a group.
struct Member {
    const MeshRenderer* renderer = nullptr;
    // From the mesh's own space to the root's, in which the merged vertices are stored.
    Mat4 toRoot;
    /// For a mesh that is cut up among cells: the triangles of each part that lie in this one.
    std::vector<std::vector<std::uint32_t>> triangles;
};

using Groups = std::map<GroupKey, std::vector<Member>>;

/// Collects transformed triangles into one mesh with a part for each material.
class Merger {
public:
    explicit Merger(std::vector<MaterialPtr>& materials) : materials_(materials) {}

    void add(const Member& member, const Mesh& source) {
        // The source is shared and const, so missing normals are worked out on a copy. The
        // recursion ends because the copy then has them.
        if (source.normals.empty() && !source.positions.empty()) {
            Mesh withNormals = source;
            withNormals.recomputeNormals();
            add(member, withNormals);
            return;
        }
        // The inverse transpose keeps normals upright on their surfaces under uneven scale:
        // stretching x by 2 halves a normal's x before it is normalized.
        normalMatrix_ = glm::transpose(glm::inverse(Mat3(member.toRoot)));
        copies_.assign(source.positions.size(), kNotCopied);
        // A negative determinant turns triangles inside out. Their corners are then taken in the
        // order 0, 2, 1, so that front faces stay in front.
        const bool mirrored = glm::determinant(Mat3(member.toRoot)) < 0;
        const std::vector<MaterialPtr>& materials = member.renderer->materials;
        for (std::size_t p = 0; p < source.partCount(); ++p) {
            // Parts beyond the list use the last material: with two materials, part 3 takes
            // materials[1]. An empty list would wrap round here, which canMerge() rules out. The
            // reference holds only until the next runOf(), which may move the runs.
            std::vector<std::uint32_t>& run = runOf(materials[std::min(p, materials.size() - 1)]);
            const auto addTriangle = [&](std::uint32_t first) {
                for (std::uint32_t corner : {0u, mirrored ? 2u : 1u, mirrored ? 1u : 2u})
                    run.push_back(copyVertex(source, source.indices[first + corner], member.toRoot));
            };
            // A member that was dealt out names its triangles by their first index; one that was
            // placed whole leaves the list empty and gives every part in full.
            if (!member.triangles.empty()) {
                std::ranges::for_each(member.triangles[p], addTriangle);
                continue;
            }
            const Mesh::Part part = source.part(p);
            for (std::uint32_t offset = 0; offset < part.indexCount; offset += 3)
                addTriangle(part.firstIndex + offset);
        }
    }

    // Lays the runs end to end, so part p belongs to material p: runs of 6 and 9 indices become
    // parts {0, 6} and {6, 9}. The mesh is moved out, so a Merger can finish only once.
    MeshPtr finish() {
        for (const std::vector<std::uint32_t>& run : runs_) {
            mesh_.parts.push_back({std::uint32_t(mesh_.indices.size()), std::uint32_t(run.size())});
            mesh_.indices.insert(mesh_.indices.end(), run.begin(), run.end());
        }
        mesh_.changed();
        return std::make_shared<const Mesh>(std::move(mesh_));
    }

private:
    static constexpr std::uint32_t kNotCopied = ~0u;

    std::vector<std::uint32_t>& runOf(const MaterialPtr& material) {
        const std::size_t index = std::ranges::find(materials_, material) - materials_.begin();
        if (index == materials_.size())
            materials_.push_back(material);
        // The list may already hold materials from an earlier mesh of the same cell. Runs for
        // those that this mesh lacks stay empty and become empty parts, which keeps parts and
        // materials in step.
        runs_.resize(materials_.size());
        return runs_[index];
    }

    std::uint32_t copyVertex(const Mesh& source, std::uint32_t index, const Mat4& matrix) {
        std::uint32_t& copy = copies_[index];
        // Corners that share a vertex in the source share its copy too, even across parts. Absent
        // uvs and colours are filled in, since the arrays must stay as long as the positions.
        if (copy == kNotCopied) {
            copy = std::uint32_t(mesh_.positions.size());
            mesh_.positions.emplace_back(matrix * Vec4(source.positions[index], 1));
            mesh_.normals.push_back(normalized(normalMatrix_ * source.normals[index]));
            mesh_.uvs.push_back(source.uvs.empty() ? Vec2() : source.uvs[index]);
            mesh_.colors.push_back(source.colors.empty() ? kWhite : source.colors[index]);
        }
        return copy;
    }

    std::vector<MaterialPtr>& materials_;
    Mesh mesh_;
    std::vector<std::vector<std::uint32_t>> runs_;
    std::vector<std::uint32_t> copies_; ///< Where each vertex of the current source went.
    Mat3 normalMatrix_;
};

void placeInCell(GroupKey& key, Vec3 point, float cellSize) {
    // Rounds down rather than towards zero: with cells of 50, x = -10 falls in cell -1 and x = 10
    // in cell 0. Truncation would make cell 0 twice as wide.
    key.cellX = int(std::floor(point.x / cellSize));
    key.cellZ = int(std::floor(point.z / cellSize));
}

/// A road or a fence that crosses the map is dealt out by triangle, or its cell could never be culled.
void dealOut(Groups& groups, GroupKey key, const Member& whole, float cellSize) {
    const Mesh& mesh = *whole.renderer->mesh;
    for (std::size_t p = 0; p < mesh.partCount(); ++p) {
        const Mesh::Part part = mesh.part(p);
        for (std::uint32_t first = part.firstIndex; first < part.firstIndex + part.indexCount; first += 3) {
            const auto corner = [&](std::uint32_t c) { return mesh.positions[mesh.indices[first + c]]; };
            // The centre of the triangle decides. Triangles are not cut, so one may reach beyond
            // its cell.
            placeInCell(key, whole.toRoot * Vec4((corner(0) + corner(1) + corner(2)) / 3.0f, 1), cellSize);
            std::vector<Member>& members = groups[key];
            // One renderer's triangles are dealt without a break, so its member, if the group has
            // one, is the last. Sizing `triangles` also marks the member as dealt out for
            // Merger::add().
            if (members.empty() || members.back().renderer != whole.renderer)
                members.emplace_back(whole).triangles.resize(mesh.partCount());
            members.back().triangles[p].push_back(first);
        }
    }
}

void enrol(Groups& groups, const MeshRenderer& renderer, const Mat4& worldToRoot, float cellSize) {
    const Member member{&renderer, worldToRoot * renderer.object().matrix()};
    GroupKey key{
        .layer = renderer.object().layer(), .castsShadow = renderer.castsShadow, .drawDistance = renderer.drawDistance};
    for (const MeshRenderer::DetailLevel& level : renderer.detailLevels)
        key.detailDistances.push_back(level.fromDistance);

    const Bounds bounds = renderer.mesh->bounds.transformed(member.toRoot);
    // Triangle lists are made from the main mesh and would mean nothing in a detail or shadow
    // mesh. With cells of 50, a plain road 120 long is dealt out, but a house of that length with
    // detail levels goes whole to the cell of its centre.
    const bool oneMesh = renderer.detailLevels.empty() && !renderer.shadowMesh;
    if (bounds.empty() || (oneMesh && std::max(bounds.size().x, bounds.size().z) > cellSize)) {
        dealOut(groups, key, member, cellSize);
        return;
    }
    placeInCell(key, bounds.centre(), cellSize);
    groups[key].push_back(member);
}

bool canMerge(const MeshRenderer& renderer) {
    return renderer.enabled() && renderer.mesh && renderer.mesh->skin.empty() && !renderer.materials.empty();
}

/// Gathers the renderers of a tree and schedules the end of what is replaced. True if nothing is left of the tree.
bool takeRenderers(Object& object, std::vector<MeshRenderer*>& taken) {
    // Counts what would keep the object alive. An object with one mergeable renderer and one child
    // that is used up goes from 2 to 0, and its caller destroys it. One that was bare from the
    // start returns false, which keeps its parents as well.
    std::size_t left = object.components().size() + object.children().size();
    const bool isMarker = left == 0;
    for (const auto& component : object.components()) {
        auto* renderer = dynamic_cast<MeshRenderer*>(component.get());
        if (renderer && canMerge(*renderer)) {
            taken.push_back(renderer);
            renderer->setEnabled(false);
            renderer->destroy();
            --left;
        }
    }
    for (Object* child : object.children()) {
        // An inactive child is passed over with its whole subtree and still counts as left.
        if (child->activeSelf() && takeRenderers(*child, taken)) {
            child->destroy();
            --left;
        }
    }
    return left == 0 && !isMarker;
}

template <class Choose>
MeshPtr merged(const std::vector<Member>& members, std::vector<MaterialPtr>& materials, Choose chooseMesh) {
    Merger merger(materials);
    for (const Member& member : members)
        if (const MeshPtr& mesh = chooseMesh(*member.renderer))
            merger.add(member, *mesh);
    return merger.finish();
}

void addGroup(Object& root, const GroupKey& key, const std::vector<Member>& members) {
    Object& cell = root.addChild("StaticCell");
    cell.setLayer(key.layer);
    auto& renderer = cell.add<MeshRenderer>();
    renderer.isStatic = true;
    renderer.castsShadow = key.castsShadow;
    renderer.drawDistance = key.drawDistance;
    // The main mesh comes first, so its materials head the list. Detail and shadow meshes reuse
    // that list and may append to it.
    renderer.mesh = merged(members, renderer.materials, [](const MeshRenderer& r) { return r.mesh; });
    for (float from : key.detailDistances)
        renderer.detailLevels.push_back(
            {from, merged(members, renderer.materials, [&](const MeshRenderer& r) { return r.meshAt(from); })});
    // One shadow mesh is enough to need a merged one. Members without their own give their main
    // mesh, for which dealt-out triangle lists still hold.
    if (std::ranges::any_of(members, [](const Member& member) { return member.renderer->shadowMesh != nullptr; }))
        renderer.shadowMesh = merged(members, renderer.materials,
                                     [](const MeshRenderer& r) { return r.shadowMesh ? r.shadowMesh : r.mesh; });
}

} // namespace

void mergeStatic(Object& root, float cellSize) {
    std::vector<MeshRenderer*> taken;
    // The result is ignored: the root stays even when emptied, since the cells become its
    // children.
    takeRenderers(root, taken);

    Groups groups;
    const Mat4 worldToRoot = glm::inverse(root.matrix());
    for (const MeshRenderer* renderer : taken)
        enrol(groups, *renderer, worldToRoot, cellSize);
    for (const auto& [key, members] : groups)
        addGroup(root, key, members);
}

} // namespace rw
