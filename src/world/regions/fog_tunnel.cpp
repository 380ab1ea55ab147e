/*
 * Thickens the shared air to fog after the player enters and clears it after they leave, or with
 * FogChk false just changes the shadow distance. The timers set density_, from which thicken
 * derives the air anew out of the saved clearAir_; lift puts that copy back and ends the effect.
 */
#include "world/regions/fog_tunnel.hpp"

#include "engine/services/display.hpp"

namespace rw {
namespace {

constexpr float kDensityPerSecond = 0.01f;
constexpr float kLongShadows = 80, kShortShadows = 8; // m
/// Fog that grows with the square of density times distance hides 99 % where that product is this.
constexpr float kOpaque = 2.15f;
constexpr float kFullColor = 0.02f; // The density from which nothing of the clear air is left.

} // namespace

void Tunnel_mauntain::onPlayerEnter() {
    if (!FogChk) {
        display().shadowDistance = kLongShadows;
        return;
    }
    // Entering again while the fog still lifts must keep the first copy, or foggy air would be
    // saved as clear.
    if (!clearAir_)
        clearAir_ = scene().shared<Environment>();
    FogOn = true;
}

void Tunnel_mauntain::onPlayerExit() {
    if (FogChk)
        FogOff = true;
    else
        display().shadowDistance = kShortShadows;
}

void Tunnel_mauntain::onFrame() {
    if (FogOn && mytimer1 <= kRamp) {
        mytimer1 += deltaTime();
        density_ = mytimer1 * kDensityPerSecond;
    } else if (std::exchange(FogOn, false)) {
        mytimer1 = 0;
    }
    if (FogOff && mytimer2 >= 0) {
        mytimer2 -= deltaTime();
        density_ = std::max(0.0f, mytimer2 * kDensityPerSecond);
    } else if (std::exchange(FogOff, false)) {
        mytimer2 = kRamp;
        lift();
    }
    if (clearAir_)
        thicken();
}

void Tunnel_mauntain::thicken() {
    auto& air = scene().shared<Environment>();
    const float share = clamp01(density_ / kFullColor);
    // The floor keeps the fog from ending beyond clearAir_'s own fogEnd. Above it, density 0.02
    // gives 2.15 / 0.02 = 107.5 m, and 0.06 about 36 m.
    air.fogEnd = kOpaque / std::max(density_, kOpaque / clearAir_->fogEnd);
    air.fogStart = (1 - share) * air.fogEnd * clearAir_->fogStart / clearAir_->fogEnd;
    air.horizonColor = lerp(clearAir_->horizonColor, RkFogColor, share);
    air.zenithColor = lerp(clearAir_->zenithColor, RkFogColor, share);
}

void Tunnel_mauntain::lift() {
    if (clearAir_)
        scene().shared<Environment>() = *std::exchange(clearAir_, std::nullopt);
}

} // namespace rw
