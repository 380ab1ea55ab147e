/*
 * Every number comes from next(), which moves state_ on by one step, so the order of calls decides
 * what each call returns.
 */
#include "engine/core/random.hpp"

namespace rw {

// SplitMix64: neighbouring seeds give unrelated sequences.
std::uint32_t Random::next() {
    std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
    z = (z ^ z >> 27) * 0x94d049bb133111eb;
    return std::uint32_t((z ^ z >> 31) >> 32);
}

float Random::value() {
    // 24 bits fit a float exactly, so the largest result is 16777215/16777216.
    return float(next() >> 8) / float(1 << 24);
}

float Random::range(float min, float max) {
    return min + (max - min) * value();
}

int Random::rangeInt(int min, int max) {
    return max <= min ? min : min + int(std::uint64_t(next()) * std::uint64_t(max - min) >> 32);
}

Vec3 Random::onUnitSphere() {
    const float y = range(-1, 1);
    const float angle = range(0, 2 * kPi);
    const float ring = std::sqrt(1 - y * y);
    return {ring * std::cos(angle), y, ring * std::sin(angle)};
}

Vec3 Random::insideUnitSphere() {
    const Vec3 direction = onUnitSphere();
    // The cube root spreads points evenly through the volume: a draw of 0.5 gives radius 0.79.
    return direction * std::cbrt(value());
}

} // namespace rw
