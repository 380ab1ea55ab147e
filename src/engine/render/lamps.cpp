/*
 * Picks the lamps that light a view and packs them for the shaders. choose() must run first: it
 * culls, ranks, fades and packs. reaching() then turns a box into bits, and select() turns bits
 * into packed lamps. A bit is a place in the list that choose() left, so bits are void after its
 * next call.
 */
#include "engine/render/lamps.hpp"

#include "engine/scene/object.hpp"

namespace rw {
namespace {

constexpr float kLampGain = 1.3f;

float halfAngleOf(const Light& light) {
    return radians(std::clamp(light.spotAngle, 1.0f, 179.0f) / 2);
}

Bounds reachOf(const Light& light) {
    const Vec3 position = light.object().position();
    if (light.kind == Light::Kind::Point)
        return {position - light.range, position + light.range};
    // At 60 degrees and a range of 10 m, the half angle is 30 degrees and the radius 10 * sin 30 =
    // 5 m.
    const float radius = light.range * std::sin(halfAngleOf(light));
    return Bounds{{-radius, -radius, 0}, {radius, radius, light.range}}.transformed(
        composeMatrix(position, light.object().rotation()));
}

LampSet::Packed pack(const Light& light, float gain) {
    LampSet::Packed packed{.place = {light.object().position(), 1 / (light.range * light.range)},
                           .power = {toLinear(light.color) * (light.intensity * gain), 1}};
    if (light.kind == Light::Kind::Spot) {
        const float outer = std::cos(halfAngleOf(light)), inner = std::cos(halfAngleOf(light) * 0.45f);
        // dot(axis, direction) + w rises from 0 at the cone's edge to 1 at 0.45 of the half angle.
        // For 60 degrees, the scale is 1 / (0.972 - 0.866), about 9.4, and w about -8.1.
        packed.axis = {light.object().forward() / (inner - outer), 0};
        packed.power.w = -outer / (inner - outer);
    }
    return packed;
}

} // namespace

void LampSet::choose(const Scene& scene, const View& view, const Daylight& daylight, int most) {
    lamps_.clear();
    for (const Light* light : Light::runningIn(scene)) {
        if (light->intensity <= 0 || light->range <= 0)
            continue;
        const Bounds reach = reachOf(*light);
        if (view.frustum.touches(reach))
            lamps_.push_back({light, reach, distance(view.eye + view.forward * 8.0f, light->object().position())});
    }
    std::ranges::sort(lamps_, {}, &Lamp::remoteness);

    // A lamp dims as it comes close to losing its place, so that none goes out at a stroke.
    const float cutOff = std::ssize(lamps_) > most ? lamps_[most].remoteness : kInfinity;
    lamps_.resize(std::min<std::size_t>(lamps_.size(), most));
    // Eyes that are used to the sun hardly notice a lamp.
    const float gain = kLampGain * lerp(1.0f, 0.3f, daylight.onLevelGround().y);
    for (Lamp& lamp : lamps_) {
        // With the cut-off at 40 m, a lamp is full up to 30 m, half at 35 m and dark at 40 m. An
        // infinite cut-off gives 1.
        const float fade = lamp.remoteness < 12 ? 1 : clamp01((1 - lamp.remoteness / cutOff) * 4);
        lamp.packed = pack(*lamp.light, gain * fade);
    }
}

std::uint32_t LampSet::reaching(const Bounds& box) const {
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < lamps_.size(); ++i) {
        const Bounds& reach = lamps_[i].reach;
        // Compares boxes only, so a lamp may count though its sphere or cone misses.
        if (all(lessThanEqual(reach.min, box.max)) && all(lessThanEqual(box.min, reach.max)))
            bits |= 1u << i;
    }
    return bits;
}

LampSet::Selection LampSet::select(std::uint32_t bits) const {
    Selection selection;
    std::size_t count = 0;
    for (std::size_t i = 0; i < lamps_.size(); ++i)
        if (bits >> i & 1)
            selection[count++] = lamps_[i].packed;
    return selection;
}

} // namespace rw
