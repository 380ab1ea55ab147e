/*
 * Computes pictures from formulas. The noise bitmap sums six octaves of tiling noise that draw in
 * turn on one generator with a fixed seed, so their order is part of the result. The other
 * pictures are white with a shape function in alpha, and go through whiteShape() into the texture
 * cache, to be painted when their pixels are first needed.
 */
#include "engine/render/stock_textures.hpp"

#include "engine/core/random.hpp"

namespace rw::stock {
namespace {

/// Gradient noise, about -0.7..0.7, that repeats with a period of 1.
class TilingNoise {
public:
    TilingNoise(int cells, Random& random) : cells_(cells) {
        for (int i = 0; i < cells * cells; ++i) {
            const float angle = random.range(0, 2 * kPi);
            gradients_.emplace_back(std::cos(angle), std::sin(angle));
        }
    }

    /// `cells` is a power of two.
    float at(Vec2 uv) const {
        const Vec2 point = uv * float(cells_);
        const Int2 cell(point);
        const Vec2 inside = point - Vec2(cell);
        const auto corner = [&](int x, int y) {
            // The mask wraps the far edge to the near one: with 4 cells, column 3 + 1 becomes 4 &
            // 3 = 0. This is what makes the noise tile.
            const int index = ((cell.y + y) & (cells_ - 1)) * cells_ + ((cell.x + x) & (cells_ - 1));
            return dot(gradients_[index], inside - Vec2(x, y));
        };
        // The blend has no slope at either end, so cell borders don't show as creases.
        const Vec2 blend = inside * inside * (3.0f - 2.0f * inside);
        return glm::mix(glm::mix(corner(0, 0), corner(1, 0), blend.x), glm::mix(corner(0, 1), corner(1, 1), blend.x),
                        blend.y);
    }

private:
    int cells_;
    std::vector<Vec2> gradients_;
};

/// `shape` takes a point, -1..1 both ways.
TexturePtr whiteShape(std::string_view key, int size, float (*shape)(Vec2)) {
    // Captures by value, because painting may happen long after this call has returned.
    const auto paint = [=] {
        return Bitmap::generate({size, size},
                                [=](Vec2 uv) { return kWhite.withAlpha(clamp01(shape(uv * 2.0f - 1.0f))); });
    };
    return cachedTexture(key, paint, {.repeat = false, .mipmaps = false});
}

} // namespace

Bitmap noise() {
    Random random(11);
    std::vector<TilingNoise> octaves;
    // Octaves 0 to 5 have 4, 8, 16, 32, 64 and 128 cells, all powers of two as at() needs.
    for (int cells = 4; cells <= 128; cells *= 2)
        octaves.emplace_back(cells, random);
    return Bitmap::generate({512, 512}, [&](Vec2 uv) {
        const float middle = octaves[2].at(uv), fine = octaves[3].at(uv), finer = octaves[4].at(uv);
        // Folded octaves give rounded heaps with creases between them.
        const float body = 0.43f + 0.3f * octaves[0].at(uv) + 0.42f * octaves[1].at(uv) + 0.28f * std::abs(middle);
        const float heaps = 0.15f * std::abs(fine) + 0.08f * std::abs(finer) + 0.03f * octaves[5].at(uv) - 0.04f;
        return Color{clamp01(body + heaps), clamp01(body + heaps * 0.6f), clamp01(0.5f + 0.4f * (middle + finer)),
                     clamp01(0.5f + 0.65f * fine)};
    });
}

TexturePtr glow() {
    return whiteShape("engine/glow", 64, [](Vec2 p) {
        // Halfway out, edge is 0.5 and alpha 0.25 * 0.775, about 0.19. The centre reaches 1.3 and
        // is clamped to 1.
        const float edge = clamp01(1 - length(p));
        return edge * edge * (0.6f + 0.7f * edge * edge);
    });
}

TexturePtr puff() {
    return whiteShape("engine/puff", 64, [](Vec2 p) {
        const float lumps =
            0.6f * perlinNoise(p.x * 2 + 7.3f, p.y * 2 + 3.1f) + 0.4f * perlinNoise(p.x * 5 + 11, p.y * 5 + 17);
        return smoothStep(1, 0.1f, length(p)) * (0.25f + 1.3f * lumps);
    });
}

TexturePtr flare() {
    return whiteShape("engine/flare", 256, [](Vec2 p) {
        const auto ray = [](float along, float across) {
            // Across a ray the light halves about every 0.01; along it the fall is far slower.
            // Doubling `along` in a call shortens that ray.
            return std::exp(-std::abs(across) * 70 - std::abs(along) * 2);
        };
        // The same point turned by 45°, for the diagonal rays; 0.707 keeps its length.
        const Vec2 turned = Vec2(p.x + p.y, p.x - p.y) * 0.707f;
        const float rays = ray(p.x, p.y) + 0.5f * ray(p.y * 2, p.x) +
                           0.3f * (ray(turned.x * 2, turned.y) + ray(turned.y * 2, turned.x));
        return (rays + 1.3f / (1 + 130 * dot(p, p))) * smoothStep(1, 0.4f, length(p));
    });
}

TexturePtr contactShadow() {
    // Squaring each coordinate first gives a rounded square instead of a disc: the point (0.7,
    // 0.7) counts as 0.83 from the centre, not 0.99.
    return whiteShape("engine/contact-shadow", 64,
                      [](Vec2 p) { return smoothStep(0.98f, 0.5f, std::sqrt(length(p * p))); });
}

} // namespace rw::stock
