// What a car's surfaces are made of, and which of its objects they belong to.
#pragma once

#include <optional>
#include <string_view>

#include "engine/render/material.hpp"

namespace rw::content::cars {

/// One material, and so one draw for each object that uses it. Colours come from the vertices.
enum class Coat : std::uint8_t { Paint, Matt, Gloss, Metal, Grille, Glass, Glow, Plate, Dials, Mirror };

enum class CarPart : std::uint8_t {
    Shell,
    // Panels
    Door,
    Window,
    Trunk,
    Bonnet,
    Roof,
    Sunroof,
    Spoiler,
    // Things that stay where they are
    Wing,
    Cabin,
    Cockpit,
    SteeringWheel,
    RearMirror,
    SideMirror,
    // The lit forms of lamps
    Daytime,
    Head,
    Tail,
    Brake,
    Reverse,
    FrontSignal,
    RearSignal,
};

struct Finish {
    Coat coat = Coat::Paint;
    Color color = kWhite;
    /// For a lens: the lamp that lights it.
    std::optional<CarPart> lamp;

    bool operator==(const Finish&) const = default;
};

namespace finishes {
inline constexpr Finish kPaint{};
inline constexpr Finish kPlastic{Coat::Matt, Color::hex(0x222326)};
inline constexpr Finish kShadow{Coat::Matt, Color::hex(0x08080a)};
inline constexpr Finish kBlackGloss{Coat::Gloss, Color::hex(0x0b0c0f)};
inline constexpr Finish kChrome{Coat::Metal, Color::hex(0xe4e7ec)};
inline constexpr Finish kSteel{Coat::Metal, Color::hex(0x70747b)};
inline constexpr Finish kGlass{Coat::Glass};
inline constexpr Finish kDarkGlass{Coat::Gloss, Color::hex(0x18222c)};

constexpr Finish matt(Color color) {
    return {Coat::Matt, color};
}
inline constexpr Finish kHeadliner = matt(Color::hex(0x84868d));
} // namespace finishes

/// The finish that the shape records call by this name.
std::optional<Finish> finishNamed(std::string_view name);
/// The colour of a lamp's lit form.
Color glowOf(CarPart lamp);

/// The material that all cars share for a coat.
MaterialPtr sharedMaterial(Coat coat);
MaterialPtr paintMaterial(Color color);

} // namespace rw::content::cars
