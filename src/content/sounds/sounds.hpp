// The game's sounds. Each is synthesised when it is first heard and shared from then on, so asking for one is free.
#pragma once

#include "common/car_slot.hpp"
#include "engine/audio/audio_source.hpp"

namespace rw::content {

/// Levels are balanced against each other at volume 1. Those marked as loops close without a click.
enum class Sound {
    // Cockpit
    ButtonClick,
    GearLever,
    ReverseChime,
    ParkingBrake,
    IndicatorTick, ///< Loop of one flash, 0.68 s
    BeltClick,
    BeltChime,  ///< Loop
    HornMiddle, ///< Loop
    HornEnd,
    Wiper,       ///< Loop of one sweep, 1.417 s
    ParkingBeep, ///< Loop

    // On the road
    Wind,          ///< Loop
    ElectricMotor, ///< Loop
    ElectricHum,   ///< Loop
    JetEngine,     ///< Loop, to be played at pitches from 0.2 to 0.8
    JetWind,       ///< Loop, likewise
    HoverThrust,   ///< Loop
    TyreSqueal,    ///< Loop
    Crash1,
    Crash2,
    Crash3,
    Crash4,
    Glass,
    Backfire,
    Nitro,
    SirenWail,    ///< Loop
    SirenYelp,    ///< Loop
    SirenTwoTone, ///< Loop
    SirenWarble,  ///< Loop

    // Body and service
    DoorOpen,
    DoorClose,
    WindowDown,
    WindowUp,
    TrunkUp,
    TrunkDown,
    SpoilerMotor,
    Repair,
    FuelPump, ///< Loop
    Charger,  ///< Loop
    FillEnd,
    Footstep1,
    Footstep2,
    Footstep3,
    Footstep4,

    // Verdicts and signals
    Pass,
    Fail,
    Penalty,
    Notice,
    Pickup,
    CountdownBeep,
    CountdownGo,

    // Showroom
    LightOpen,
    LightClose,
    Explode,
    ColorWheel,
    CarColorChange,

    Count
};

AudioClipPtr soundClip(Sound sound);
bool isLoop(Sound sound);
/// Gives the object a flat source for the sound, looping if the sound is a loop.
AudioSource& addSound(Object& object, Sound sound);

/// What is heard when the key is turned on: starter, catch and the fall to idle, or an electric car's wake-up tones.
AudioClipPtr engineStartClip(CarSlot slot);
/// The tones with which an electric car goes to sleep. Other engines just stop.
AudioClipPtr engineStopClip(CarSlot slot);
/// One loop for an ordinary car's engine, to be played at pitches from 1 (idle) to 2.
AudioClipPtr engineLoopClip(CarSlot slot);
/// Whether the running engine is heard through the layers below, and not through the single loop.
bool hasLayeredEngine(CarSlot slot);
/// One of the 16 loops that a layered engine fades between, lowest first.
AudioClipPtr engineLayerClip(CarSlot slot, int layer);

} // namespace rw::content
