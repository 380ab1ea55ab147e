#pragma once

namespace rw {

/// The five-speed gearbox of the truck and bus. A gear pulls less as the speed nears its limit, and brakes above it.
class ManualGearbox {
public:
    /// The share of the torque that the gear passes on at this speed. `maxTorque` is the engine's torque in N·m,
    /// rewritten for the gear and speed; above a gear's last band it stays as it was.
    float engage(int gear, float speed, float& maxTorque);

private:
    float SudongGear = 0; ///< The share in the last forward gear.
};

} // namespace rw
