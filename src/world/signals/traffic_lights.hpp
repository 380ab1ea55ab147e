// Traffic lights. Each counts down by itself; those of one junction stay in step because they are switched on together.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/script.hpp"
#include "world/signals/signal_phase.hpp"

namespace rw {

class MeshRenderer;

class TrafficLight : public Script {
public:
    float mytimerSign = 3; ///< s left of this phase
    float vPos = 0;        ///< The phase; see signal_phase.hpp.

    void onEnable() override;
    void onFrame() override;

protected:
    struct Phase {
        float value = 0;
        float duration = 0;                ///< s
        const Ref<Object>* lamp = nullptr; ///< The field that holds what is lit meanwhile.
    };

    /// With a `firstCountdown`, every activation restarts the cycle with that many seconds of its first phase.
    TrafficLight(std::vector<Phase> cycle, std::optional<float> firstCountdown)
        : cycle_(std::move(cycle)), firstCountdown_(firstCountdown) {}

    virtual void showPhase();

private:
    void enter(const Phase& phase, float countdown);

    std::vector<Phase> cycle_;
    std::optional<float> firstCountdown_;
};

/// The ordinary light of an avenue: green, then the left arrow, then red while the side streets go.
class SignLightAniILBAN final : public TrafficLight {
public:
    SignLightAniILBAN();

    Ref<Object> Ilban_R, Ilban_Y, Ilban_R_Left, Ilban_G, Ilban_R_Y;
};

/// The light of a side street, which has the junction to itself while it is green.
class SimultaneousLight : public TrafficLight {
public:
    Ref<Object> Ilban_R, Ilban_Y, Dongsi_Left_G;

protected:
    explicit SimultaneousLight(float firstRed);
};

class SignLightAniDONGSI1 final : public SimultaneousLight {
public:
    SignLightAniDONGSI1() : SimultaneousLight(48) {}
};

class SignLightAniDONGSI2 final : public SimultaneousLight {
public:
    SignLightAniDONGSI2() : SimultaneousLight(72) {}
};

/// The light of the function test. It slides its own renderer's texture, and starts from the values it is given.
class SignLightAniDONGSI_Ginung final : public TrafficLight {
public:
    SignLightAniDONGSI_Ginung();

    Ref<MeshRenderer> WalkR;

    void onStart() override;

private:
    void showPhase() override;
};

/// For the road that ends at a three-way junction.
class SignLightAni_3Way_L final : public TrafficLight {
public:
    SignLightAni_3Way_L();

    Ref<Object> HidenSignLeft_R_Left, HidenSignLeft_Y, HidenSignLeft_R;
};

/// For the road that runs through it.
class SignLightAni_3Way_L2 final : public TrafficLight {
public:
    SignLightAni_3Way_L2();

    Ref<Object> HidenSignLeft_R, HidenSignLeft_Y, HidenSignLeft_G;
};

/// The warning at a bend, whose two panels flash in turn.
class CurveSign final : public Script {
public:
    Ref<Object> Sign1, Sign2;

    void Sign1P() { showFirst(true); }
    void Sign2P() { showFirst(false); }

    void onEnable() override;
    void onDisable() override { cancelAllCalls(); }

private:
    void showFirst(bool first);
};

} // namespace rw
