// The fixed sun, the sun that goes round, and the volumes that change from one to the other.
#pragma once

#include "engine/render/lighting.hpp"
#include "world/player_contact.hpp"

namespace rw {

/// The scene's sky by day: scene.shared<Skybox>(). Whichever sun is on shows it.
struct Skybox {
    Color zenith = Environment().zenithColor, horizon = Environment().horizonColor;
    float cloudCover = Environment().cloudCover;
};

/// Sets the scene's light whenever it is switched on.
class FixedSun final : public Script {
public:
    Environment daylight;

    void onEnable() override;
};

/// Lights the scene along its object's z axis, and turns the sky to dusk and night with it.
class SunLamp final : public Script {
public:
    static constexpr float kNight = 0.1f, kDay = 1;

    Environment daylight;
    float intensity = kDay;

    void onLateFrame() override;

private:
    float sinceShown_ = kInfinity; ///< s
    float shownIntensity_ = 0;
};

/// The clock that turns and dims a sun.
class DayCycle : public Script {
public:
    float daySpeedMultiplier = 0.1f; ///< Game hours a second
    Ref<SunLamp> sunLight;
    bool controlIntensity = true;
    float startTime = 11; ///< h
    Ref<Camera> cameraToFollow;

    float hour() const { return currentTime; }

    void onStart() override { currentTime = startTime; }
    void onFrame() override;

protected:
    float currentTime = 0; ///< h
};

struct DayNightControllerPark final : DayCycle {};

/// Also shows the town by day or by night, and starts anew each time that it is switched on.
class DayNightController final : public DayCycle {
public:
    Ref<Object> Track01, Track02; ///< The town by day, and by night.

    void onEnable() override { currentTime = startTime; }
    void onDisable() override { currentTime = startTime; }
    void onFrame() override;

private:
    bool daynightnum = false; ///< The day's town is shown.
};

/// The two suns, of which one is on.
struct Suns {
    Ref<Object> DayNightSystem, citysun;

    void runCycle(bool running) const;
};

/// One side of the border of the area in which the sun goes round.
class DayNightBorder : public PlayerTrigger {
public:
    Suns suns;
    Skybox sky;
    Ref<Object> Seaoff;
    Ref<Object> NewCity; ///< With the children "Track01", "Track02" and "SeaCity".

protected:
    explicit DayNightBorder(bool inwards) : inwards_(inwards) {}

    void onPlayerEnter() override;

private:
    bool inwards_;
};

struct DayNightSW final : DayNightBorder {
    DayNightSW() : DayNightBorder(true) {}
};
struct DayNightOut final : DayNightBorder {
    DayNightOut() : DayNightBorder(false) {}
};

class ParkCollider final : public PlayerTrigger {
public:
    Ref<Object> Park;
    Suns suns;
    bool Colchk = false; ///< A border of the cycle, and not the park's own volume.

protected:
    void onPlayerEnter() override;
    void onPlayerExit() override;
};

} // namespace rw
