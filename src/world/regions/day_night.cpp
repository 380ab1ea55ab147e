/*
 * Lights the scene when a fixed sun is switched on, or repeatedly from one that a clock turns, and
 * swaps the two at borders. DayCycle advances the hour and sets the lamp's angle and intensity;
 * SunLamp reads both in its late frame and blends the air from them. Both suns take the clear sky
 * from the shared Skybox and write the shared Environment, keeping its fog distances.
 */
#include "world/regions/day_night.hpp"

#include "world/regions/area_switches.hpp"

namespace rw {
namespace {

constexpr float kHoursADay = 24, kDegreesAnHour = 15;
constexpr float kDusk = 18, kDawn = 5.5f, kLampsOut = 5.4f; // h
constexpr float kDimmingAnHour = 10;
/// Each change of the air has the sky's reflections drawn again.
constexpr float kShowInterval = 0.2f; // s
constexpr Color kSunset = Color::hex(0xffa868), kSunsetHorizon = Color::hex(0xf6b98c);

struct Side {
    float seaLevel, sight; ///< m
};
constexpr Side kInCycle{-12, 400}, kOutside{-9.46f, 170};
constexpr Vec2 kSeaOrigin{2343, -1658};

Environment under(const Skybox& sky, Environment air) {
    air.zenithColor = sky.zenith;
    air.horizonColor = sky.horizon;
    air.cloudCover = sky.cloudCover;
    return air;
}

/// How far one sees is not the sun's to say.
void light(Scene& scene, Environment wanted) {
    auto& air = scene.shared<Environment>();
    wanted.fogStart = air.fogStart;
    wanted.fogEnd = air.fogEnd;
    air = wanted;
}

} // namespace

void FixedSun::onEnable() {
    light(scene(), under(scene().shared<Skybox>(), daylight));
}

void SunLamp::onLateFrame() {
    // A changed intensity is shown at once, so that dusk does not fade in steps of 0.2 s; turning
    // alone waits for the interval. sinceShown_ starts infinite, so the first frame is drawn.
    if ((sinceShown_ += deltaTime()) < kShowInterval && intensity == shownIntensity_)
        return;
    sinceShown_ = 0;
    shownIntensity_ = intensity;

    const Vec3 toSun = -object().forward();
    // low is 0 from 30 degrees up (toSun.y 0.5) and 1 near the horizon; dark is 0 at kDay and 1 at
    // kNight. At intensity 0.46 dark is 0.54 / 0.9 = 0.6: the night's sky is in use while the
    // colours still blend.
    const float low = 1 - smoothStep(0.05f, 0.5f, toSun.y), dark = (kDay - intensity) / (kDay - kNight);
    const Environment night = Environment::night();
    Environment air = under(scene().shared<Skybox>(), daylight);
    air.sky = dark > 0.5f ? night.sky : air.sky;
    air.toSun = dark > 0.5f ? night.toSun : normalized(Vec3(-0.4f, std::max(toSun.y, 0.12f), toSun.z));
    air.sunColor = lerp(lerp(air.sunColor, kSunset, low), night.sunColor, dark);
    air.horizonColor = lerp(lerp(air.horizonColor, kSunsetHorizon, low), night.horizonColor, dark);
    air.zenithColor = lerp(air.zenithColor.shaded(1 - 0.35f * low), night.zenithColor, dark);
    air.skyAmbient = lerp(air.skyAmbient, night.skyAmbient, dark);
    air.groundAmbient = lerp(air.groundAmbient, night.groundAmbient, dark);
    air.sunIntensity = lerp(air.sunIntensity, night.sunIntensity, dark);
    air.ambientIntensity = lerp(air.ambientIntensity * (1 - 0.3f * low), night.ambientIntensity, dark);
    light(scene(), air);
}

void DayCycle::onFrame() {
    const float hours = deltaTime() * daySpeedMultiplier;
    currentTime = std::fmod(currentTime + hours, kHoursADay);
    if (sunLight) {
        // At 6 h and 18 h the lamp's axis lies level; at 12 h, after -(180 + 90) = -270 degrees,
        // it is vertical.
        sunLight->object().setEulerAngles(kRight * -(currentTime * kDegreesAnHour + 90));
        const float target = currentTime >= kDusk || currentTime <= kDawn ? SunLamp::kNight : SunLamp::kDay;
        if (controlIntensity)
            sunLight->intensity = moveTowards(sunLight->intensity, target, hours * kDimmingAnHour);
    }
    if (cameraToFollow)
        object().setPosition(cameraToFollow->object().position());
    else
        cameraToFollow = Camera::main(scene());
}

void DayNightController::onFrame() {
    DayCycle::onFrame();
    const bool day = currentTime > kLampsOut && currentTime < kDusk;
    const bool night = currentTime < kLampsOut || currentTime > kDusk;
    if (daynightnum ? !night : !day)
        return;
    daynightnum = day;
    Track01->setActive(day);
    Track02->setActive(night);
}

void Suns::runCycle(bool running) const {
    DayNightSystem->setActive(running);
    citysun->setActive(!running);
}

void DayNightBorder::onPlayerEnter() {
    const Side& side = inwards_ ? kInCycle : kOutside;
    // Goes before runCycle, because a FixedSun reads the shared Skybox only in onEnable.
    scene().shared<Skybox>() = sky;
    suns.runCycle(inwards_);
    Seaoff->setLocalPosition({kSeaOrigin.x, side.seaLevel, kSeaOrigin.y});
    setSight(scene(), side.sight);
    // On the way out this border is crossed from within, perhaps at night: one town is enough.
    const Ref<Object> byNight = NewCity->child("Track02");
    NewCity->child("Track01")->setActive(inwards_ && !byNight->activeSelf());
    NewCity->child("SeaCity")->setActive(inwards_);
    if (!inwards_)
        byNight->hide();
}

void ParkCollider::onPlayerEnter() {
    if (!Colchk)
        Park->show();
}

void ParkCollider::onPlayerExit() {
    if (!Colchk)
        Park->hide();
    // Only leaving touches the suns: a border of the cycle starts it, the park's own volume stops
    // it.
    suns.runCycle(Colchk);
}

} // namespace rw
