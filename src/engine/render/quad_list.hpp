#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particles.hpp"
#include "engine/render/view.hpp"

namespace rw {

/// The flat pictures of one view, as triangles in world space: contact shadows, text, particles and sprites.
class QuadList {
public:
    static constexpr std::uint32_t kQuadVertices = 6;

    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Color color;
    };
    struct Batch {
        TexturePtr texture;
        bool additive = false;
        int decalLayer = 0;
        float distance = 0; ///< m; the farthest is drawn first
        std::uint32_t firstVertex = 0;
        std::uint32_t vertexCount = 0;
    };

    void build(const Scene& scene, const View& view, const Daylight& daylight);
    /// Drops the pictures of texts that have not been shown since the last call.
    void forgetUnusedText();

    void clear();
    /// Quads added from now on belong to this batch.
    void begin(Batch batch);
    /// `across` and `upward` reach from the centre to the edges.
    void add(Vec3 centre, Vec3 across, Vec3 upward, Color color);

    std::vector<Vertex> vertices;
    std::vector<Batch> batches;

private:
    struct Lettering {
        TexturePtr texture;
        bool used = true;
    };

    void addContactShadows(const Scene& scene, const View& view);
    void addText(const Text3D& text, const View& view);
    void addParticles(const ParticleSystem& system, const View& view, const Daylight& daylight);
    void addSprites(const Scene& scene, const View& view);

    std::unordered_map<std::string, Lettering> lettering_;
    std::vector<const SpriteRenderer*> sprites_;
};

} // namespace rw
