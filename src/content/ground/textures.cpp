/*
 * Paints the tiling textures of the ground and of facades in code, one function of uv per texture.
 * Randomness comes from hashing cell numbers, so a texture is the same in every run. Both facade
 * textures place the glass with locate(), which is why lit windows fit the panes of the daytime
 * picture. painted() goes through a cache by key, so whatever changes a picture has to be in its
 * key.
 */
#include "content/ground/textures.hpp"

#include <fmt/core.h>

namespace rw::content {
namespace {

/// A fixed random number, 0..1, for each cell.
float speck(Int2 cell, std::uint32_t salt = 0) {
    // Unsigned arithmetic wraps, so any cell hashes without overflow. The top 24 bits fit a float
    // exactly and keep the result below 1, which withGoods() relies on to pick an index. Another
    // salt gives the same cell an unrelated number.
    std::uint32_t h = std::uint32_t(cell.x) * 0x9e3779b1u ^ std::uint32_t(cell.y) * 0x85ebca77u ^ salt * 0xc2b2ae3du;
    h = (h ^ h >> 15) * 0x2c1b3c6du;
    h = (h ^ h >> 12) * 0x297a2d39u;
    return float(h >> 8) / float(1 << 24);
}

/// Smooth noise, -0.5..0.5, that repeats with the texture and has `cells` blotches across it.
float mottle(Vec2 uv, int cells) {
    // The cell past the last is cell 0, which makes the edges meet: with 6 cells, 0.95 lies at 5.7
    // and blends cell 5 with cell 0.
    const Vec2 scaled = uv * float(cells);
    const Int2 low(scaled), high((low.x + 1) % cells, (low.y + 1) % cells);
    const Vec2 t = glm::smoothstep(Vec2(0), Vec2(1), scaled - Vec2(low));
    const auto row = [&](int y) { return lerp(speck({low.x, y}, cells), speck({high.x, y}, cells), t.x); };
    return lerp(row(low.y), row(high.y), t.y) - 0.5f;
}

float grain(Vec2 uv, float cells) {
    return speck(Int2(uv * cells)) - 0.5f;
}

Color grey(float value) {
    return kWhite.shaded(clamp01(value));
}

TexturePtr painted(std::string_view key, int size, std::function<Color(Vec2)> shade) {
    return cachedTexture(key, [=] { return Bitmap::generate({size, size}, shade); });
}

/// Where the glass lies in one bay of one storey, as shares of it.
struct Glazing {
    Rect opening;
    int panes = 1;
    float transom = 0; ///< Share of the opening's height at which a bar crosses it.
    float frame = 0.02f;
    Color frameColor;
    Color glassBelow, glassAbove;
    float blinds = 0; ///< Share of the windows.
    float lit = 0.4f; ///< Share of the windows, at night.
};

const Glazing& glazingOf(Surface style) {
    // The rows follow the order of Surface from Windows to ShopFront, and a style outside that run
    // has no row.
    static const Glazing kGlazings[] = {
        {{0.22f, 0.27f, 0.56f, 0.53f}, 2, 0.7f, 0.02f, grey(1), Color::hex(0x2b3f57), Color::hex(0x7ea6cc), 0.4f},
        {{0, 0.32f, 1, 0.5f}, 2, 0, 0.014f, grey(0.3f), Color::hex(0x28435f), Color::hex(0x79aad4), 0.25f},
        {{0, 0, 1, 1}, 2, 0.26f, 0.011f, grey(0.88f), Color::hex(0x4d80b0), Color::hex(0x8dbbe0), 0},
        {{0.06f, 0.08f, 0.88f, 0.88f}, 2, 0.76f, 0.014f, grey(0.2f), Color::hex(0x4d6478), Color::hex(0x9cc0da), 0, 1},
    };
    return kGlazings[style - surface::Windows];
}

/// A point of a facade's texture.
struct FacadePoint {
    Int2 window;
    Vec2 inBay;
    Vec2 inOpening; ///< 0..1 inside it.
    bool opening = false, glass = false;
};

FacadePoint locate(const Glazing& glazing, Vec2 uv) {
    FacadePoint p{Int2(uv * float(kFacadeTile)), glm::fract(uv * float(kFacadeTile))};
    const Vec2 size = glazing.opening.size();
    p.inOpening = (p.inBay - glazing.opening.min()) / size;
    p.opening = glazing.opening.contains(p.inBay);
    const float pane = p.inOpening.x * float(glazing.panes);
    // Rounding finds the nearest mullion, and the two sides of the opening count as well. In a
    // 0.56 wide opening with 2 panes, x = 0.45 is 0.05 from the middle, or 0.028 of a bay, more
    // than a 0.02 frame, so it can be glass.
    const float toMullion = std::abs(pane - std::round(pane)) / float(glazing.panes) * size.x;
    const float toBar =
        std::min({p.inOpening.y, 1 - p.inOpening.y, std::abs(p.inOpening.y - glazing.transom)}) * size.y;
    p.glass = p.opening && std::min(toMullion, toBar) > glazing.frame;
    return p;
}

/// Shelves of goods, dimly seen through a shop's window.
Color withGoods(Color glass, const FacadePoint& p) {
    constexpr Color kGoods[] = {hue::Yellow, hue::Red, hue::White, hue::Orange, Color::hex(0x4fb6a8)};
    const Vec2 shelf = p.inOpening * Vec2(12, 7);
    // A window has 12 items across, so a step of 16 gives each window its own numbers.
    const Int2 item = Int2(shelf) + p.window * 16;
    const Vec2 within = glm::fract(shelf);
    const bool filled = shelf.y > 1 && shelf.y < 4 && within.x > 0.15f && within.y < 0.3f + 0.5f * speck(item, 1);
    return filled && speck(item, 2) > 0.3f ? lerp(glass, kGoods[int(speck(item) * 5)], 0.6f) : glass;
}

Color shadeFacade(Surface style, Vec2 uv) {
    const Glazing& glazing = glazingOf(style);
    const FacadePoint p = locate(glazing, uv);
    if (!p.opening) {
        // The sill overhangs the opening a little at each side: a light band, then a darker one
        // under it.
        const float belowSill = glazing.opening.y - p.inBay.y;
        if (p.inOpening.x > -0.05f && p.inOpening.x < 1.05f && belowSill > 0 && belowSill < 0.06f)
            return grey(belowSill < 0.035f ? 1 : 0.72f);
        return grey((p.inBay.y < 0.015f ? 0.85f : 0.95f) + 0.02f * grain(uv, 256));
    }
    if (!p.glass)
        return glazing.frameColor;
    // Three and two whole waves across the texture let the sheen repeat without a seam.
    const float sheen = 0.13f * std::sin((uv.x * 3 + uv.y * 2) * 2 * kPi) + 0.3f * (speck(p.window, 1) - 0.5f);
    Color glass = lerp(glazing.glassBelow, glazing.glassAbove, 0.15f + 0.65f * p.inOpening.y + sheen);
    // A blind hangs from the top to a height of its own, between 0.35 and 0.85 of the opening.
    if (speck(p.window, 2) < glazing.blinds && p.inOpening.y > 0.35f + 0.5f * speck(p.window, 3))
        glass = lerp(glass, Color::hex(0xe6e2d4), 0.6f);
    if (style == surface::ShopFront)
        glass = withGoods(glass, p);
    // Comes last, so the shade falls on blinds and goods too.
    const bool underLintel = style != surface::CurtainWall && p.inOpening.y > 0.88f;
    return underLintel ? glass.shaded(0.65f) : glass;
}

} // namespace

TexturePtr asphaltTexture() {
    return painted("ground/asphalt", 512, [](Vec2 uv) {
        // One value per texel; those above 0.485 are the brightest 1.5 per cent and become pale
        // chips.
        const float stone = grain(uv, 512);
        return grey(0.87f + 0.13f * stone + (stone > 0.485f ? 0.08f : 0) + 0.05f * mottle(uv, 128) +
                    0.03f * mottle(uv, 23) + 0.03f * mottle(uv, 6));
    });
}

TexturePtr hatchTexture(float width, bool crossed) {
    return painted(fmt::format("ground/hatch-{}-{}", width, crossed), 256, [width, crossed](Vec2 uv) {
        // Distance from the nearest bar, in shares of the tile, measured across the bar.
        const auto away = [](float along) { return std::abs(along - std::round(along)) / std::sqrt(2.0f); };
        // Along a side the bars are one tile apart, but measured across them 1 / sqrt(2) of that,
        // hence the division. Rounding to whole numbers makes the pattern tile.
        const float nearest = crossed ? std::min(away(uv.x + uv.y), away(uv.x - uv.y)) : away(uv.x + uv.y);
        constexpr float kEdge = 1 / 256.0f;
        return kWhite.withAlpha(1 - smoothStep(width / 2 - kEdge, width / 2 + kEdge, nearest));
    });
}

TexturePtr concreteTexture() {
    return painted("ground/concrete", 256, [](Vec2 uv) {
        const bool joint = std::min(uv.x, uv.y) < 1 / 256.0f;
        return grey((joint ? 0.74f : 0.93f) + 0.04f * grain(uv, 256) + 0.03f * mottle(uv, 24) + 0.04f * mottle(uv, 5));
    });
}

TexturePtr pavingTexture() {
    return painted("ground/paving", 256, [](Vec2 uv) {
        constexpr int kAcross = 4, kCourses = 8;
        const int course = int(uv.y * kCourses);
        // Odd courses shift by half a slab, and wrap() joins the cut slab across the texture's
        // edge: 0.95 in course 1 gives 4.3, so slab 0.
        const Vec2 slab(wrap(uv.x * kAcross + 0.5f * float(course % 2), kAcross), uv.y * kCourses);
        const bool joint = glm::fract(slab.x) < 0.025f || glm::fract(slab.y) < 0.05f;
        return grey((joint ? 0.7f : 0.87f + 0.11f * speck(Int2(slab), 1)) + 0.04f * grain(uv, 256));
    });
}

TexturePtr grassTexture() {
    return painted("ground/grass", 256, [](Vec2 uv) {
        const float light = 0.87f + 0.13f * grain(uv, 256) + 0.1f * mottle(uv, 64) + 0.05f * mottle(uv, 17);
        return Color{clamp01(light + 0.09f * mottle(uv, 7)), clamp01(light), clamp01(light - 0.03f)};
    });
}

TexturePtr facadeTexture(Surface style) {
    return painted(fmt::format("facade/{}", int(style)), 384, [style](Vec2 uv) { return shadeFacade(style, uv); });
}

TexturePtr litWindowsTexture(Surface style) {
    return painted(fmt::format("facade/{}/lit", int(style)), 384, [style](Vec2 uv) {
        const Glazing& glazing = glazingOf(style);
        const FacadePoint p = locate(glazing, uv);
        // ShopFront's share of 1 lights every window, as a speck stays below 1.
        if (!p.glass || speck(p.window, 4) >= glazing.lit)
            return kBlack;
        const Color lamp = speck(p.window, 5) < 0.75f ? Color::hex(0xffd48a) : Color::hex(0xd3e8ff);
        return lamp.shaded(0.55f + 0.25f * speck(p.window, 6) + 0.2f * p.inOpening.y);
    });
}

} // namespace rw::content
