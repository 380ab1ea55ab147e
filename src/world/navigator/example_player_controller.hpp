#pragma once

#include "engine/scene/script.hpp"

namespace rw {
class Animator;
}

namespace rw::Orlandex::Wayloom::Misc {

/// Walks its object to a destination. It finds no way round things: it stops short of them, and of a drop.
class WalkAgent final : public Script {
public:
    Vec3 destination;
    float speed = 3.4f;       ///< m/s
    float angularSpeed = 120; ///< Degrees a second
    Ref<Animator> body;       ///< Gets the bool "WALK".

    void onEnable() override { destination = object().position(); }
    void onLateFrame() override;

private:
    bool stepAhead();
};

/// The simplest player there is: the arrow keys lead the object's WalkAgent.
class ExamplePlayerController final : public Script {
public:
    Ref<WalkAgent> agent;

    void onFrame() override;
};

} // namespace rw::Orlandex::Wayloom::Misc
