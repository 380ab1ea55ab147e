// Small scripts that keep one object moving. Angles are degrees.
#pragma once

#include "engine/scene/script.hpp"

namespace rw {

/// Looks round with the pointer.
class RoatateCamera final : public Script {
public:
    float senstivity = 5;

    void onFrame() override;
};

/// Swings to an angle and back, for ever.
class RotateYoyo final : public Script {
public:
    float duration = 1; ///< s, one way
    Vec3 targetAngle;

    void onStart() override { swing(); }

private:
    void swing();
};

/// Turns a trophy slowly about its own z axis.
class TropyRot final : public Script {
public:
    float x = 0, y = 0, z = 0;
    float speedpan = 1; ///< Degrees/s

    void onFrame() override;
};

class Spinner final : public Script {
public:
    Ref<Object> Progress;
    float RotationSpeed = 100; ///< Degrees/s

    void onFrame() override { Progress->rotate({0, 0, RotationSpeed * deltaTime()}); }
};

/// Spins each child about its y axis at a speed of its own.
class RotateChildren final : public Script {
public:
    float minSpeed = 10, maxSpeed = 30; ///< Degrees a frame

    void onStart() override;
    void onFrame() override;

private:
    struct Child {
        Ref<Object> object;
        float speed;
    };
    std::vector<Child> children_;
};

/// Widens its camera's view on screens narrower than 16:9, so that a car framed there still fits.
class KeepViewWidth final : public Script {
public:
    float fieldOfView = 30; ///< Vertical, at 16:9 and wider.

    void onEnable() override { onLateFrame(); }
    void onLateFrame() override;
};

} // namespace rw
