#pragma once

#include "vehicle/car/car_controle_script_android.hpp"

namespace rw {

/// The lamps of a model, by role. Every frame they show what the switches and pedals say.
class CarLights final : public CarPart {
public:
    using CarPart::CarPart;

    static constexpr int kSignalSegments = 3;

    /// The turn signal of one side.
    struct Signal {
        Ref<Object> front, rear; ///< The children of each are its segments, inner to outer.
        Ref<Object> glow;        ///< May be empty.
        bool inUse = false;      ///< Otherwise the front lamp is free to be a running lamp.
        int litSegments = 0;
    };

    Ref<Object> daytime, head, tail, brake, reverse;
    std::array<Signal, 2> signals; ///< Left, right.
    bool runningLamps = false;     ///< They come on with the engine.

    void update();
    /// The emergency-stop signal, if the model has one and it is not flashing already.
    void flashBrakeLamps();

private:
    void show(const Signal& signal) const;
    Routine flash();

    std::optional<bool> flashLit_; ///< Set while the brake lamps flash.
};

} // namespace rw
