#pragma once

#include <cstdint>
#include <iterator>

#include "engine/core/math.hpp"

namespace rw {

/// A small generator whose numbers depend on the seed alone, whatever the standard library.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : state_(seed) {}

    std::uint32_t next();
    /// 0..1, 1 excluded.
    float value();
    float range(float min, float max);
    /// min..max, max excluded.
    int rangeInt(int min, int max);
    bool chance(float probability) { return value() < probability; }
    Vec3 onUnitSphere();
    Vec3 insideUnitSphere();

    template <class Container>
    auto& pick(Container& items) {
        return items[rangeInt(0, int(std::size(items)))];
    }

private:
    std::uint64_t state_;
};

} // namespace rw
