/*
 * Gives meshes their identity, normals and bounds, and makes copies with fewer triangles.
 * simplified() reduces each part by itself, first with creases kept and, if that leaves too much,
 * with them ignored. All the steps work on indices into the source mesh's vertices; only at the
 * end are the vertices still in use copied to the new mesh.
 */
#include "engine/render/mesh.hpp"

#include <atomic>
#include <span>

#include <meshoptimizer.h>

namespace rw {
namespace {

using Indices = std::vector<std::uint32_t>;

/// How far a simplified surface may stray, as a share of the mesh's size.
constexpr float kMaxSimplifyError = 0.04f;

std::uint64_t nextResourceId() {
    // Atomic, so that meshes made on several threads at once still get different numbers.
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

// Not normalized: the length is twice the triangle's area, which recomputeNormals() uses as the
// weight.
Vec3 faceNormal(const Mesh& mesh, const std::uint32_t* corners) {
    const Vec3 a = mesh.positions[corners[0]];
    return cross(mesh.positions[corners[1]] - a, mesh.positions[corners[2]] - a);
}

template <class T>
void addStream(std::vector<meshopt_Stream>& streams, const std::vector<T>& values) {
    if (!values.empty())
        streams.push_back({values.data(), sizeof(T), sizeof(T)});
}

/// The same triangles, with one index for all vertices that are equal in the given streams.
Indices welded(const Mesh& mesh, std::span<const std::uint32_t> indices, std::span<const meshopt_Stream> streams) {
    // The result still points into the mesh's own vertices, one of each equal group standing for
    // the rest.
    Indices result(indices.size());
    meshopt_generateShadowIndexBufferMulti(result.data(), indices.data(), indices.size(), mesh.positions.size(),
                                           streams.data(), streams.size());
    return result;
}

/// Collapses edges. Only the vertices in use are shown to the library, which takes unused twins for seams.
Indices collapsed(const Mesh& mesh, Indices indices, std::size_t target) {
    // Vertices are renumbered in order of first use: indices 7, 3, 9 become 0, 1, 2. toOriginal
    // holds the way back.
    Indices toCompact(mesh.positions.size());
    const std::size_t used =
        meshopt_optimizeVertexFetchRemap(toCompact.data(), indices.data(), indices.size(), toCompact.size());
    Indices toOriginal(used);
    std::vector<Vec3> positions(used);
    for (std::uint32_t& index : indices) {
        toOriginal[toCompact[index]] = index;
        positions[toCompact[index]] = mesh.positions[index];
        index = toCompact[index];
    }
    Indices result(indices.size());
    // May stop above the target when the error limit or the shape allows no more, so the returned
    // count sets the size. Taking positions[0] needs at least one index, which simplifiedPart()
    // sees to.
    result.resize(meshopt_simplify(result.data(), indices.data(), indices.size(), &positions[0].x, used, sizeof(Vec3),
                                   target, kMaxSimplifyError, 0, nullptr));
    for (std::uint32_t& index : result)
        index = toOriginal[index];
    return result;
}

/// Gives each corner, of the vertices that were welded into it, the one whose normal suits its triangle best.
void restoreCreases(const Mesh& mesh, std::span<const std::uint32_t> original, const Indices& weldedIndices,
                    Indices& result) {
    if (mesh.normals.empty())
        return;
    // Filed under the vertex that stands for the group. Simplifying makes no new vertices, so each
    // corner of the result finds a list that is not empty.
    std::vector<Indices> twins(mesh.positions.size());
    for (std::size_t i = 0; i < original.size(); ++i)
        twins[weldedIndices[i]].push_back(original[i]);
    for (std::size_t first = 0; first < result.size(); first += 3) {
        // Taken before the corners change, though twins share a position and would give the same.
        const Vec3 facing = faceNormal(mesh, &result[first]);
        for (std::uint32_t& corner : std::span(result).subspan(first, 3))
            corner = std::ranges::max(twins[corner], {}, [&](std::uint32_t v) { return dot(mesh.normals[v], facing); });
    }
}

Indices simplifiedPart(const Mesh& mesh, Mesh::Part part, float share) {
    if (part.indexCount == 0)
        return {};
    const auto indices = std::span(mesh.indices).subspan(part.firstIndex, part.indexCount);
    // Counted in whole triangles: 3000 indices at a share of 0.25 give 250 triangles, so 750
    // indices.
    const std::size_t target = std::size_t(float(part.indexCount / 3) * clamp01(share)) * 3;

    std::vector<meshopt_Stream> streams;
    addStream(streams, mesh.positions);
    addStream(streams, mesh.colors);
    // Positions and colours must come first, as the second attempt welds by these leading streams
    // alone.
    const std::size_t withoutCreases = streams.size();
    addStream(streams, mesh.normals);
    addStream(streams, mesh.uvs);
    Indices result = collapsed(mesh, welded(mesh, indices, streams), target);
    // Up to a quarter over will do: for a target of 750, that is 937 indices.
    if (result.size() <= target + target / 4)
        return result;

    // Creases hold their vertices in place, so a faceted mesh only gives way when they are ignored.
    const Indices smooth = welded(mesh, indices, std::span(streams).first(withoutCreases));
    result = collapsed(mesh, smooth, target);
    restoreCreases(mesh, indices, smooth, result);
    return result;
}

template <class T>
std::vector<T> remapped(const std::vector<T>& values, const Indices& remap, std::size_t used) {
    // An array that the source lacks stays empty, and does not become one of zeros.
    std::vector<T> result(values.empty() ? 0 : used);
    if (!result.empty())
        meshopt_remapVertexBuffer(result.data(), values.data(), values.size(), sizeof(T), remap.data());
    return result;
}

} // namespace

ResourceId::ResourceId() : value(nextResourceId()) {}

void Mesh::recomputeNormals() {
    normals.assign(positions.size(), Vec3(0));
    for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
        const Vec3 normal = faceNormal(*this, &indices[first]);
        for (std::size_t corner = first; corner < first + 3; ++corner)
            normals[indices[corner]] += normal;
    }
    // The sums of millimetre-sized triangles are tiny, and still have a direction.
    for (Vec3& normal : normals)
        normal = lengthSquared(normal) > 1e-30f ? glm::normalize(normal) : kUp;
}

void Mesh::changed() {
    // Starts afresh, as including positions in the old bounds could never shrink them.
    bounds = {};
    for (const Vec3& position : positions)
        bounds.include(position);
    ++id.revision;
}

Mesh simplified(const Mesh& mesh, float share) {
    Mesh result;
    for (std::size_t i = 0; i < mesh.partCount(); ++i) {
        const Indices indices = simplifiedPart(mesh, mesh.part(i), share);
        // Pushed before the indices are added, so that the size so far is the part's start: parts
        // of 300 and 90 indices become {0, 300} and {300, 90}. A part left with none keeps its
        // entry, so the rest still match their materials.
        if (!mesh.parts.empty())
            result.parts.push_back({std::uint32_t(result.indices.size()), std::uint32_t(indices.size())});
        result.indices.insert(result.indices.end(), indices.begin(), indices.end());
    }
    if (result.indices.empty())
        return result;

    // One remap serves all parts, so a vertex that two parts share is copied once. The same remap
    // must go through every array, or the attributes would part from their positions.
    Indices remap(mesh.positions.size());
    const std::size_t used =
        meshopt_optimizeVertexFetchRemap(remap.data(), result.indices.data(), result.indices.size(), remap.size());
    for (std::uint32_t& index : result.indices)
        index = remap[index];
    result.positions = remapped(mesh.positions, remap, used);
    result.normals = remapped(mesh.normals, remap, used);
    result.tangents = remapped(mesh.tangents, remap, used);
    result.uvs = remapped(mesh.uvs, remap, used);
    result.colors = remapped(mesh.colors, remap, used);
    result.skin = remapped(mesh.skin, remap, used);
    result.changed();
    return result;
}

} // namespace rw
