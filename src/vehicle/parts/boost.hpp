#pragma once

#include <optional>

#include "engine/core/ref.hpp"

namespace rw {

class CarControleScriptAndroid;
class Pelvo_HovercraftController;

/// What a nitro button or a spoiler does to the car's power.
struct Boost {
    struct Levels {
        float boosted = 0, normal = 0;

        float at(bool on) const { return on ? boosted : normal; }
    };

    std::optional<Levels> maxTorque{};   ///< N·m; with it goes the car's nitro flag
    std::optional<Levels> hoverThrust{}; ///< N
    bool hoverInFunctionTest = true;
};

/// What takes a boost. In the showroom there is neither.
struct BoostTarget {
    Ref<CarControleScriptAndroid> imt;
    Ref<Pelvo_HovercraftController> Hv;

    void apply(const Boost& boost, bool on) const;
};

} // namespace rw
