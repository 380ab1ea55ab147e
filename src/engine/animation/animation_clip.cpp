#include "engine/animation/animation_clip.hpp"

namespace rw {
namespace {

/// The slope at a key, from its neighbours. Where the two ends have one value they share a slope, so that a loop
/// closes smoothly.
template <class T>
T slopeAt(const std::vector<Keyframe<T>>& keys, std::size_t index) {
    const std::size_t last = keys.size() - 1;
    if ((index == 0 || index == last) && keys.front().value == keys.back().value) {
        const float span = keys[1].time - keys[0].time + keys[last].time - keys[last - 1].time;
        return span > 0 ? (keys[1].value - keys[last - 1].value) / span : T{};
    }
    const auto& before = keys[index == 0 ? 0 : index - 1];
    const auto& after = keys[std::min(index + 1, last)];
    return (after.value - before.value) / (after.time - before.time);
}

template <class T>
T sample(const std::vector<Keyframe<T>>& keys, float time, Interpolation interpolation) {
    if (keys.empty())
        return {};
    const auto next = std::size_t(std::ranges::upper_bound(keys, time, {}, &Keyframe<T>::time) - keys.begin());
    if (next == 0)
        return keys.front().value;
    if (next == keys.size() || interpolation == Interpolation::Step)
        return keys[next - 1].value;

    const Keyframe<T>& from = keys[next - 1];
    const Keyframe<T>& to = keys[next];
    const float t = inverseLerp(from.time, to.time, time);
    if (interpolation == Interpolation::Linear)
        return lerp(from.value, to.value, t);
    // A cubic Hermite curve is the eased one plus a term for the slope at each end.
    const T eased = lerp(from.value, to.value, smoothStep(0, 1, t));
    if (interpolation == Interpolation::Eased)
        return eased;
    return eased + (slopeAt(keys, next - 1) * (1 - t) - slopeAt(keys, next) * t) * t * (1 - t) * (to.time - from.time);
}

} // namespace

float sampleKeys(const std::vector<Keyframe<float>>& keys, float time, Interpolation interpolation) {
    return sample(keys, time, interpolation);
}

Vec3 sampleKeys(const std::vector<Keyframe<Vec3>>& keys, float time, Interpolation interpolation) {
    return sample(keys, time, interpolation);
}

} // namespace rw
