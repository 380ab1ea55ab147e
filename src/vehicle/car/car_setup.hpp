// Everything that the rig does differently for each car slot. The values are in assets/rig/car_setup.json.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "common/car_slot.hpp"
#include "engine/core/math.hpp"

namespace rw {

/// How a model's turn signals flash.
enum class SignalStyle {
    Plain,      ///< The whole lamp at once.
    Glowing,    ///< Plain, and between signals the front lamps glow as running lamps.
    Inverted,   ///< The front lamps glow as running lamps and go dark for each flash.
    Sweeping,   ///< The light runs outwards within each flash.
    Sequential, ///< Three segments, one after another, at a slower beat.
};

/// When flames show at a model's exhausts while the accelerator is down.
enum class NitroFlame {
    Never,
    WithNitro, ///< While nitro is on.
    Always,    ///< Whenever the nitro option is.
};

struct CarSetup {
    struct Drive {
        float maxTorque = 200;          ///< N·m
        float carspeed = 200;           ///< The speed at which the automatic drive stops pulling.
        float mass = 1400;              ///< kg
        Vec3 centreOfMass{0, -0.4f, 0}; ///< m
    };

    /// Places in the car's own space, in metres. Pairs are left, right.
    struct Mounts {
        Vec3 boxCentre;
        Vec3 boxSize{1};
        Vec3 parkingSensor;
        Vec3 parkingSensorFront;
        Vec3 backMirror;
        std::array<Vec3, 2> sideMirrors;
        Vec3 eye;
        bool lateMirrors = false; ///< Mirrors and eye are placed half a second after the rest.
        std::optional<Vec3> gunhole;
        /// The glow of the signal lamps: front left, front right, rear left, rear right.
        std::optional<std::array<Vec3, 4>> flares;
    };

    struct Wipers {
        Vec3 pivot;      ///< m; of the right-hand wiper, which is put on the glass nearest to it
        float size = 80; ///< Percent of a full-sized arm.
        int count = 2;   ///< 0: lasers clear the glass.
    };

    /// What follows the turn of the key, in seconds after it.
    struct EngineStart {
        std::optional<float> runningSound; ///< Unset: the model has only the simple engine sound, or its own driver.
        bool silentInHover = false;        ///< Started while hovering, the running sound stays off.
        float runningLamps = 0;
        std::optional<float> backfire; ///< A flame from then until 3 s.
    };

    /// A spoiler that rises under braking while nitro is on: the states of its animator.
    struct AirBrake {
        std::string up, down;
    };

    Drive drive;
    Mounts mounts;
    Wipers wipers;
    EngineStart engineStart;
    bool simpleEngineSound = false; ///< One loop, pitched by speed.
    SignalStyle signals = SignalStyle::Plain;
    bool flatSignalTick = false; ///< The cab is too far from the camera for a positional tick.
    bool emergencyFlash = false; ///< The brake lamps flash in a hard stop.
    NitroFlame nitroFlame = NitroFlame::Never;
    bool backfires = false;
    std::optional<AirBrake> airBrake;
    bool reversingCamera = false;
};

const CarSetup& carSetup(CarSlot slot);

} // namespace rw
