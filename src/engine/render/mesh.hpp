#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/color.hpp"

namespace rw {

/// Names one state of a mesh's or texture's data, so that the renderer can tell when to upload it. A copy is a new
/// resource.
class ResourceId {
public:
    ResourceId();
    ResourceId(const ResourceId&) : ResourceId() {}
    ResourceId& operator=(const ResourceId&) {
        ++revision;
        return *this;
    }

    const std::uint64_t value;
    std::uint32_t revision = 0;
};

/// Indexed triangles. A triangle faces the side from which its corners run clockwise: its normal is
/// cross(b - a, c - a). Every vertex array but `positions` may be empty. Call changed() after writing.
struct Mesh {
    /// A run of `indices` drawn with one material.
    struct Part {
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };
    struct Skin {
        glm::u8vec4 bones{0};
        Vec4 weights{1, 0, 0, 0};
    };

    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec4> tangents;
    std::vector<Vec2> uvs;     ///< (0, 0) is the bottom left of a texture.
    std::vector<Color> colors; ///< Multiply the material's colour.
    std::vector<Skin> skin;
    std::vector<std::uint32_t> indices;
    /// One for each material of the renderer, in order; empty means a single part.
    std::vector<Part> parts;

    Bounds bounds;
    ResourceId id;

    std::size_t triangleCount() const { return indices.size() / 3; }
    std::size_t partCount() const { return std::max<std::size_t>(parts.size(), 1); }
    Part part(std::size_t index) const { return parts.empty() ? Part{0, std::uint32_t(indices.size())} : parts[index]; }
    /// Area-weighted; vertices that are not shared keep a crease.
    void recomputeNormals();
    /// Recomputes the bounds and has the renderer take the new data.
    void changed();
};

using MeshPtr = std::shared_ptr<const Mesh>;

/// A copy with about `share` of the triangles, for a distant level of detail.
Mesh simplified(const Mesh& mesh, float share);

} // namespace rw
