#pragma once

#include "engine/render/lighting.hpp"
#include "world/player_contact.hpp"

namespace rw {

/// Fog gathers while the player is in the tunnel, and lifts after it.
class Tunnel_mauntain final : public PlayerTrigger {
public:
    bool FogChk = true; ///< False for a tunnel that only lengthens the shadows.
    Color RkFogColor = Color::hex(0xc9ced3);

    /// Per metre; 0 while the fog is off.
    float density() const { return clearAir_ ? density_ : 0; }

    void onFrame() override;
    void onDestroy() override { lift(); }

protected:
    void onPlayerEnter() override;
    void onPlayerExit() override;

private:
    static constexpr float kRamp = 6; // s

    void thicken();
    void lift();

    std::optional<Environment> clearAir_; ///< Set while the fog is on.
    float density_ = 0;
    float mytimer1 = 0, mytimer2 = kRamp; ///< s risen, and s still to fall
    bool FogOn = false, FogOff = false;   ///< It is rising, and it is falling.
};

} // namespace rw
