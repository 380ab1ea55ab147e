// The drive-through car wash.
#pragma once

#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "world/player_contact.hpp"

namespace rw {

/// A brush that turns about its z axis.
class BrushRotor : public Script {
public:
    float x = 0, y = 0, z = 0; ///< Degrees; z runs.
    bool sw = true;            ///< Turns the positive way.
    bool startsw = false;      ///< It turns.

protected:
    Quat turned(float speedpan) {
        z += (sw ? speedpan : -speedpan) * deltaTime();
        return euler(x, y, z);
    }
};

class Carwash final : public BrushRotor {
public:
    void onFrame() override {
        if (startsw)
            object().setRotation(turned(300));
    }
};

class CarwashAI final : public BrushRotor {
public:
    void onFrame() override {
        if (startsw)
            object().setLocalRotation(turned(40));
    }
};

/// Keeps a brush head on the car's body.
class carwashray final : public Script {
public:
    enum class Direction { Down = 1, Left = 2, Right = 3 }; ///< In the world.

    Ref<Object> pt;      ///< The head.
    bool mainsw = false; ///< The wash runs.
    Direction sw = Direction::Down;

    void onStart() override { pot = pt->position(); }
    void onFrame() override;

private:
    Vec3 pot; ///< Where the head rests.
};

/// The bay.
class WashSW final : public PlayerTrigger {
public:
    std::array<Ref<carwashray>, 4> cr;
    std::array<Ref<Carwash>, 3> cw;
    Ref<Object> waters;
    Ref<Camera> DownCamera;
    Ref<AudioSource> CarWashSound;

private:
    void onPlayerEnter() override;
    void onPlayerExit() override;
    void setRunning(bool running);
};

/// Wets the windscreen.
class WashSW1 final : public PlayerTrigger {
public:
    Ref<Object> carwindow;

    void onStart() override;

private:
    void onPlayerEnter() override {
        after(1, "carwindowivk", [this] { carwindow->show(); });
    }
    void onPlayerExit() override {
        after(1, "carwindowivk2", [this] { carwindow->hide(); });
    }
};

class CarWashWorker final : public PlayerTrigger {
public:
    Ref<Animator> anim;

private:
    void onPlayerEnter() override { anim->play("13_26"); }
    void onPlayerExit() override { anim->play("Idle"); }
};

} // namespace rw
