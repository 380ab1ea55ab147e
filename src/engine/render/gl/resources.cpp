/*
 * Keeps one driver copy for each mesh and texture, found by id. mesh() and texture() compare the
 * stored revision with the current one and upload only when they differ. Entries hold their source
 * weakly, so sweep() can tell which copies have lost it. Uploading changes the bound vertex array,
 * buffer or texture, and a returned reference holds until sweep() erases its entry.
 */
#include "engine/render/gl/resources.hpp"

#include <cstddef>

#include <GLES3/gl3.h>
// After gl3.h, whose types it needs.
#include <GLES2/gl2ext.h>

#include "engine/render/gl/shaders.hpp"
#include "engine/render/view.hpp"

namespace rw::gl {
namespace {

// What the attribute pointers in upload() read. Colour as four bytes makes a vertex 36 bytes,
// where floats would take 48.
struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    glm::u8vec4 color;
};

template <class T>
void fill(Handle& buffer, GLenum binding, const std::vector<T>& values) {
    // A buffer that is filled a second time is likely to change again, so the driver is then told
    // to expect it.
    const bool rewritten = buffer != 0;
    if (!rewritten)
        buffer = Handle(Handle::Kind::Buffer);
    glBindBuffer(binding, buffer);
    glBufferData(binding, GLsizeiptr(values.size() * sizeof(T)), values.data(),
                 rewritten ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
}

std::vector<Vertex> interleaved(const Mesh& mesh) {
    // The mesh is const, so normals are worked out on a copy. The recursion ends because that copy
    // then has a normal for each position.
    if (mesh.normals.size() < mesh.positions.size()) {
        Mesh withNormals = mesh;
        withNormals.recomputeNormals();
        return interleaved(withNormals);
    }
    std::vector<Vertex> vertices(mesh.positions.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        // Missing colours count as white and missing texture coordinates as zero. Clamping keeps
        // the bytes below from wrapping, and the added half rounds: 0.5 becomes 128, and 1 becomes
        // 255.
        const Vec4 color = glm::clamp(toVector(i < mesh.colors.size() ? mesh.colors[i] : kWhite), 0.0f, 1.0f);
        vertices[i] = {mesh.positions[i], mesh.normals[i], i < mesh.uvs.size() ? mesh.uvs[i] : Vec2(),
                       color * 255.0f + 0.5f};
    }
    return vertices;
}

void measure(const Mesh& mesh, GpuMesh& copy) {
    copy.bounds = {};
    copy.partBounds.assign(mesh.partCount(), {});
    for (std::size_t p = 0; p < mesh.partCount(); ++p) {
        const Mesh::Part part = mesh.part(p);
        Bounds& bounds = copy.partBounds[p];
        // Only vertices that the indices use are counted. An index out of range throws from at(),
        // before upload() has touched any buffer.
        for (std::uint32_t i = 0; i < part.indexCount; ++i)
            bounds.include(mesh.positions.at(mesh.indices.at(part.firstIndex + i)));
        // A part without indices keeps empty bounds, whose corners must not enter the whole.
        if (!bounds.empty()) {
            copy.bounds.include(bounds.min);
            copy.bounds.include(bounds.max);
        }
    }
}

void upload(const Mesh& mesh, GpuMesh& copy) {
    measure(mesh, copy);
    if (copy.layout == 0)
        copy.layout = Handle(Handle::Kind::VertexArray);
    // Bound first, because the vertex array records the index buffer that fill() binds next.
    glBindVertexArray(copy.layout);
    fill(copy.indices, GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
    // An attribute reads from the buffer that is bound when it is declared, so each fill() stands
    // right before its attributes.
    fill(copy.vertices, GL_ARRAY_BUFFER, interleaved(mesh));
    setFloatAttribute(kPosition, 3, sizeof(Vertex), offsetof(Vertex, position));
    setFloatAttribute(kNormal, 3, sizeof(Vertex), offsetof(Vertex, normal));
    setFloatAttribute(kUv, 2, sizeof(Vertex), offsetof(Vertex, uv));
    glEnableVertexAttribArray(kColor);
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    if (mesh.skin.empty())
        return;
    fill(copy.skin, GL_ARRAY_BUFFER, mesh.skin);
    glEnableVertexAttribArray(kBones);
    // The integer form hands bone numbers to the shader unconverted.
    glVertexAttribIPointer(kBones, 4, GL_UNSIGNED_BYTE, sizeof(Mesh::Skin), nullptr);
    setFloatAttribute(kWeights, 4, sizeof(Mesh::Skin), offsetof(Mesh::Skin, weights));
}

/// The bottom row first, and premultiplied, so that filtering does not bleed the colour of clear pixels into edges.
std::vector<Bitmap::Pixel> forUpload(const Bitmap& bitmap, const PixelArea& area) {
    std::vector<Bitmap::Pixel> pixels;
    pixels.reserve(std::size_t(area.size.x) * std::size_t(area.size.y));
    for (int y = area.corner.y + area.size.y - 1; y >= area.corner.y; --y) {
        for (int x = area.corner.x; x < area.corner.x + area.size.x; ++x) {
            const Bitmap::Pixel pixel = bitmap.at(x, y);
            // Widened first, as the products do not fit in a byte. Adding 127 rounds to the
            // nearest: 201 at alpha 128 gives 25855 / 255 = 101, where plain division gives 100.
            pixels.emplace_back((glm::uvec3(pixel) * unsigned(pixel.w) + 127u) / 255u, pixel.w);
        }
    }
    return pixels;
}

/// Fills the bound texture with one colour, a strip at a time: much quicker than taking every pixel from a bitmap,
/// and, unlike a clear, it does not wait for the picture being drawn.
void fillBlank(Int2 size, Color fill) {
    constexpr int kStripRows = 64;
    const Bitmap::Pixel pixel = forUpload(Bitmap({1, 1}, fill), {{0, 0}, {1, 1}})[0];
    const std::vector<Bitmap::Pixel> strip(std::size_t(size.x) * kStripRows, pixel);
    // A height of 150 goes up as 64, 64 and 22 rows.
    for (int y = 0; y < size.y; y += kStripRows)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, size.x, std::min(kStripRows, size.y - y), GL_RGBA, GL_UNSIGNED_BYTE,
                        strip.data());
}

/// Takes the pixels of an area again, into a texture of the same size.
void uploadArea(unsigned texture, const Bitmap& bitmap, PixelArea area, TextureSettings settings) {
    const Int2 from = glm::clamp(area.corner, Int2(0), bitmap.size);
    area = {from, glm::clamp(area.corner + area.size, from, bitmap.size) - from};
    if (area.size.x == 0 || area.size.y == 0)
        return;
    glBindTexture(GL_TEXTURE_2D, texture);
    // Rows count from the bottom in the driver. In a bitmap 100 high, an area 20 high that starts
    // at row 10 lands at 100 - 10 - 20 = 70.
    glTexSubImage2D(GL_TEXTURE_2D, 0, area.corner.x, bitmap.size.y - area.corner.y - area.size.y, area.size.x,
                    area.size.y, GL_RGBA, GL_UNSIGNED_BYTE, forUpload(bitmap, area).data());
    // Only the largest level was written, so the smaller ones are made again.
    if (settings.mipmaps)
        glGenerateMipmap(GL_TEXTURE_2D);
}

} // namespace

const GpuMesh& Resources::mesh(const MeshPtr& mesh) {
    Entry<GpuMesh>& entry = meshes_[mesh->id.value];
    // A new entry has no revision, which differs from any number, so the first call uploads.
    if (entry.revision != mesh->id.revision) {
        entry.source = mesh;
        upload(*mesh, entry.copy);
        entry.revision = mesh->id.revision;
    }
    return entry.copy;
}

GpuTexture& Resources::texture(const TexturePtr& texture) {
    Entry<GpuTexture>& entry = textures_[texture->id().value];
    if (entry.revision == texture->id().revision)
        return entry.copy;
    entry.source = texture;
    const std::optional<PixelArea> changed = entry.revision ? texture->changedSince(*entry.revision) : std::nullopt;
    // An area can be patched only into a picture of the same size; otherwise the texture is made
    // anew below.
    if (changed && entry.copy.picture != 0 && entry.copy.pictureSize == texture->size()) {
        uploadArea(entry.copy.picture, texture->bitmap(), *changed, texture->settings());
    } else if (texture->isRenderTarget()) {
        entry.copy.target.reshape(Framebuffer::Kind::ColorAndDepth, texture->size());
    } else {
        static const Bitmap kBlank({1, 1});
        // A texture without pixels still gets one, so that there is something to bind.
        const Bitmap& bitmap = texture->bitmap().pixels.empty() ? kBlank : texture->bitmap();
        const std::optional<PixelArea> edited = texture->blankFill() ? texture->changedSince(0) : std::nullopt;
        // Storage, fill, then the edited area over it. On a blank 2048 by 2048 canvas with a 100
        // by 50 edit, only 5000 pixels are converted from the bitmap. fillBlank() relies on
        // uploadPixels() leaving the texture bound.
        if (edited) {
            entry.copy.picture = uploadPixels(bitmap.size, nullptr, texture->settings());
            fillBlank(bitmap.size, *texture->blankFill());
            uploadArea(entry.copy.picture, bitmap, *edited, texture->settings());
        } else {
            entry.copy.picture =
                uploadPixels(bitmap.size, forUpload(bitmap, {{0, 0}, bitmap.size}).data(), texture->settings());
        }
        entry.copy.pictureSize = bitmap.size;
        // Comes after the last use of `bitmap`, which may refer to the texture's own pixels.
        texture->forgetPixels();
        if (anisotropy_ > 1 && texture->settings().mipmaps)
            glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, anisotropy_);
    }
    // Set last, so that an upload that throws is tried again at the next call.
    entry.revision = texture->id().revision;
    return entry.copy;
}

void Resources::sweep() {
    // Erasing an entry runs its handles' destructors, which call OpenGL.
    const auto isDead = [](const auto& entry) { return entry.second.source.expired(); };
    std::erase_if(meshes_, isDead);
    std::erase_if(textures_, isDead);
}

Handle uploadPixels(Int2 size, const Bitmap::Pixel* pixels, TextureSettings settings) {
    Handle texture(Handle::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    if (settings.mipmaps)
        glGenerateMipmap(GL_TEXTURE_2D);
    // Mipmap filtering without the smaller levels would leave the texture incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, settings.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, settings.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    return texture;
}

void setFloatAttribute(unsigned attribute, int count, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, GL_FLOAT, GL_FALSE, GLsizei(stride), reinterpret_cast<const void*>(offset));
}

} // namespace rw::gl
