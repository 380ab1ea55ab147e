/*
 * Ready-made skies to assign to a scene's Environment in place of the default sunny day. Each
 * names only the fields that it changes, and the others, such as the exposure, keep the defaults
 * of the struct.
 */
#include "engine/render/lighting.hpp"

namespace rw {

// The sun's fields stand for the moon here. Its 0.12 is below the 0.25 at which WorldPass gives up
// the far shadow map.
Environment Environment::night() {
    return {.sky = Sky::Night,
            .zenithColor = Color::hex(0x060b1e),
            .horizonColor = Color::hex(0x222f4f),
            .cloudCover = 0.25f,
            .toSun = {0.4f, 0.55f, 0.73f},
            .sunColor = Color::hex(0xb4c8ff),
            .sunIntensity = 0.12f,
            .skyAmbient = Color::hex(0x8a9cd0),
            .groundAmbient = Color::hex(0x6a6678),
            .ambientIntensity = 0.3f,
            .fogStart = 60,
            .fogEnd = 500};
}

Environment Environment::space() {
    return {.sky = Sky::Space,
            .zenithColor = Color::hex(0x03040c),
            .horizonColor = Color::hex(0x0c1028),
            .cloudCover = 0,
            .sunColor = kWhite,
            .skyAmbient = Color::hex(0x8b97c4),
            .groundAmbient = Color::hex(0x5d5a80),
            .ambientIntensity = 0.8f,
            .fogStart = 400,
            .fogEnd = 1500};
}

Environment Environment::studio() {
    // The near fog also draws the shadows in: WorldPass takes at most 45 * 0.35 = 15.75 m as their
    // usual reach.
    return {.sky = Sky::Studio,
            .zenithColor = Color::hex(0x08090c),
            .horizonColor = Color::hex(0x1b1f28),
            .cloudCover = 0,
            .toSun = {-0.2f, 0.95f, -0.25f},
            .sunColor = kWhite,
            .sunIntensity = 0.55f,
            .skyAmbient = Color::hex(0xd4dae6),
            .groundAmbient = Color::hex(0x9a9ea6),
            .ambientIntensity = 1.5f,
            .fogStart = 14,
            .fogEnd = 45};
}

} // namespace rw
