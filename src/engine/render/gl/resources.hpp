#pragma once

#include <unordered_map>

#include "engine/render/gl/framebuffer.hpp"
#include "engine/render/texture.hpp"

namespace rw::gl {

struct GpuMesh {
    Handle layout, vertices, indices, skin;
    Bounds bounds;
    std::vector<Bounds> partBounds;
};

struct GpuTexture {
    Handle picture;
    Int2 pictureSize{0, 0}; ///< px
    Framebuffer target;
    /// For a target: the frames in which something last showed it, and in which it was last drawn. 0 is never.
    std::uint64_t shownIn = 0, drawnIn = 0;
    float shownAcross = 0; ///< px; the most that it covered in frame `shownIn`

    unsigned name() const { return picture != 0 ? picture : target.texture(); }
};

/// The driver's copies of meshes and textures: uploaded when first drawn, and again when they have changed.
class Resources {
public:
    /// `anisotropy` is how many taps a texture may take at a grazing angle; 1 is none.
    explicit Resources(float anisotropy) : anisotropy_(anisotropy) {}

    const GpuMesh& mesh(const MeshPtr& mesh);
    GpuTexture& texture(const TexturePtr& texture);
    /// Frees the copies of what no longer exists.
    void sweep();
    std::size_t count() const { return meshes_.size() + textures_.size(); }

private:
    template <class Copy>
    struct Entry {
        std::weak_ptr<const void> source;
        std::optional<std::uint32_t> revision;
        Copy copy;
    };

    float anisotropy_;
    std::unordered_map<std::uint64_t, Entry<GpuMesh>> meshes_;
    std::unordered_map<std::uint64_t, Entry<GpuTexture>> textures_;
};

/// Uploads the pixels as they are into a new texture, which is left bound. Without pixels it is left undefined.
Handle uploadPixels(Int2 size, const Bitmap::Pixel* pixels, TextureSettings settings);
/// Declares an attribute of the bound vertex array, read from the bound buffer.
void setFloatAttribute(unsigned attribute, int count, std::size_t stride, std::size_t offset);

} // namespace rw::gl
