/*
 * Maps names to finishes, and coats to the materials that render them. sharedMaterial builds a
 * coat's material from describe and caches it under the coat's number, while paintMaterial makes a
 * new one for each call so that its colour can be set alone. The grille, plate and dials textures
 * are drawn in code by functions handed to cachedTexture.
 */
#include "content/cars/finish.hpp"

#include "engine/core/assets.hpp"

namespace rw::content::cars {
namespace {

using namespace finishes;

// The optional third value is the lamp that lights the finish; entries without it have no lamp.
constexpr std::pair<std::string_view, Finish> kNamed[] = {
    {"paint", kPaint},
    {"shade", {Coat::Paint, Color::hex(0x8c8c8c)}},
    {"plastic", kPlastic},
    {"shadow", kShadow},
    {"fabric", matt(Color::hex(0x1d1d22))},
    {"black", kBlackGloss},
    {"carbon", {Coat::Gloss, Color::hex(0x2a2d33)}},
    {"chrome", kChrome},
    {"silver", {Coat::Metal, Color::hex(0xd2d6dc)}},
    {"steel", kSteel},
    {"graphite", {Coat::Metal, Color::hex(0x5c6068)}},
    {"bronze", {Coat::Metal, Color::hex(0xb98d55)}},
    {"gold", {Coat::Metal, Color::hex(0xe2bb5c)}},
    {"grille", {Coat::Grille}},
    {"tinted", kDarkGlass},
    {"smoked", {Coat::Gloss, Color::hex(0x3a070c)}},
    {"reflector", {Coat::Gloss, Color::hex(0xa8121a)}},
    {"daytime", {Coat::Gloss, Color::hex(0xf4f8ff), CarPart::Daytime}},
    {"head", {Coat::Metal, Color::hex(0xf0f6ff), CarPart::Head}},
    {"tail", {Coat::Matt, Color::hex(0xc00e1a), CarPart::Tail}},
    {"brake", {Coat::Matt, Color::hex(0x860b13), CarPart::Brake}},
    {"reverse", {Coat::Gloss, Color::hex(0xc9ccd2), CarPart::Reverse}},
    {"signal", {Coat::Matt, Color::hex(0xa85a14), CarPart::FrontSignal}},
};

Bitmap paintHoneycomb() {
    return Bitmap::generate({32, 32}, [](Vec2 uv) {
        const Vec2 cell{1, 1.732f};
        // Measures distance so that a hexagon's border lies at 0.5 on all six sides. The centres
        // form two rectangular grids half a tile apart; the smaller of the two distances belongs
        // to the hexagon that holds the point, and values near 0.5 become the light mesh.
        const auto fromCentre = [&](Vec2 p) {
            const Vec2 d = glm::abs(glm::fract(p) - 0.5f) * cell;
            return std::max(d.x, 0.5f * d.x + 0.866f * d.y);
        };
        const float edge = std::min(fromCentre(uv), fromCentre(uv + 0.5f));
        return lerp(Color::hex(0x030304), Color::hex(0x303237), smoothStep(0.36f, 0.44f, edge));
    });
}

Bitmap paintPlate() {
    Bitmap plate({256, 56}, Color::hex(0x16181c));
    // The order matters, as later fills cover earlier ones: the field leaves a dark border of 3
    // pixels, the band covers its left end up to 25, and the text starts clear of it at 32.
    plate.fill({3, 3, 250, 50}, Color::hex(0xf1f2ee));
    plate.fill({3, 3, 22, 50}, Color::hex(0x2a62c4));
    plate.drawText("26 RW 0417", {32, 4, 214, 48}, Color::hex(0x16181c));
    return plate;
}

/// Two round scales, with room between them for the speed in figures.
Bitmap paintDials() {
    return Bitmap::generate({512, 192}, [](Vec2 uv) {
        // Folds both halves onto one scale centred 0.315 from the middle, then undoes the
        // mirroring with the sign so that both scales turn the same way. The factor 2.667 is 512 /
        // 192, which keeps them round.
        const Vec2 p{(std::abs(uv.x - 0.5f) - 0.315f) * 2.667f * sign(uv.x - 0.5f), uv.y - 0.5f};
        const float radius = length(p), angle = degrees(std::atan2(p.x, p.y));
        const auto band = [&](float from, float to) {
            return smoothStep(from - 0.006f, from, radius) * smoothStep(to + 0.006f, to, radius);
        };
        // A mark is solid within 0.6 degrees of a multiple of `every` and gone at 1.6.
        const auto ticks = [&](float every) { return smoothStep(1.6f, 0.6f, std::abs(std::remainder(angle, every))); };
        Color color =
            lerp(Color::hex(0x06080c), Color::hex(0x10304c), band(0, 0.43f) * smoothStep(0.15f, 0.5f, radius));
        color = lerp(color, Color::hex(0x4fc3f7), band(0.43f, 0.44f) + 0.5f * band(0.19f, 0.195f));
        // Marks run from -120 to 120 degrees, and the limit of 122 leaves room for the soft edge
        // of the last ones. Steps of 30 and 7.5 put three short marks between two long ones. On
        // the right-hand scale, those past 75 degrees are red.
        if (std::abs(angle) < 122) {
            const Color mark = uv.x > 0.5f && angle > 75 ? Color::hex(0xff4438) : Color::hex(0xe8f0f8);
            color = lerp(color, mark, band(0.31f, 0.4f) * ticks(30) + 0.7f * band(0.37f, 0.4f) * ticks(7.5f));
        }
        return color;
    });
}

Material describe(Coat coat) {
    switch (coat) {
    case Coat::Paint: return {.name = "BodyPaint", .shading = Shading::Paint, .smoothness = 0.7f, .metallic = 0.55f};
    case Coat::Matt: return {.name = "CarTrim", .smoothness = 0.2f};
    case Coat::Gloss: return {.name = "CarGloss", .smoothness = 0.85f};
    case Coat::Metal: return {.name = "CarMetal", .smoothness = 0.7f, .metallic = 0.6f};
    case Coat::Grille:
        return {.name = "CarGrille", .texture = cachedTexture("cars/grille", paintHoneycomb), .textureScale = {22, 18}};
    case Coat::Glass:
        return {.name = "CarGlass",
                .shading = Shading::Glass,
                .blend = Blend::Alpha,
                .color = Color::hex(0x0e161d, 0.62f),
                .smoothness = 1};
    case Coat::Glow: return {.name = "CarLamp", .shading = Shading::Unlit};
    case Coat::Plate:
        // The plate and the dials are single pictures, so unlike the grille they do not repeat.
        return {.name = "CarPlate", .texture = cachedTexture("cars/plate", paintPlate, {.repeat = false})};
    case Coat::Dials:
        return {.name = "CarDials",
                .shading = Shading::Unlit,
                .texture = cachedTexture("cars/dials", paintDials, {.repeat = false})};
    // Mirror leaves the switch for the return below, which also gives the function a result for a
    // value outside the list.
    case Coat::Mirror: break;
    }
    return {.name = "CarMirror", .smoothness = 1, .metallic = 1};
}

} // namespace

std::optional<Finish> finishNamed(std::string_view name) {
    for (const auto& [known, finish] : kNamed)
        if (known == name)
            return finish;
    // An unknown name is no error here; the caller gets an empty result and must check for it.
    return {};
}

Color glowOf(CarPart lamp) {
    switch (lamp) {
    case CarPart::Tail: return Color::hex(0xff2418);
    case CarPart::Brake: return Color::hex(0xff4630);
    case CarPart::FrontSignal:
    case CarPart::RearSignal: return Color::hex(0xffb41e);
    // Daytime, head and reverse lamps glow white, as does a part that is no lamp.
    default: return kWhite;
    }
}

MaterialPtr sharedMaterial(Coat coat) {
    return *cached<MaterialPtr>(fmt::format("cars/coat/{}", int(coat)), [&] { return makeMaterial(describe(coat)); });
}

MaterialPtr paintMaterial(Color color) {
    MaterialPtr material = makeMaterial(describe(Coat::Paint));
    // The colour is set on a fresh material, because changing the shared one would repaint
    // whatever else uses it.
    material->color = color;
    return material;
}

} // namespace rw::content::cars
