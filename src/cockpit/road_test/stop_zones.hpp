// Where cars wait before a stop line.
#pragma once

#include "cockpit/road_test/checker.hpp"
#include "world/signals/traffic_lights.hpp"

namespace rw {

class MeshRenderer;

/// Judges how a car waits, and for how long it lets its own light go by.
class StopZone : public Checker {
public:
    enum class GoPhase : int { None = 0, Simultaneous = 1, LeftArrow = 2, Green = 3 };

    GoPhase CollName2 = GoPhase::None;

    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;

protected:
    struct Rules {
        bool needsNeutral = true;    ///< Otherwise the brake alone makes a proper stop.
        bool allowsRightTurn = true; ///< A proper stop earns the right turn on red.
        bool onlyUnderTest = false;
        float patience = 30; ///< s of its go phase that a car may spend here
    };
    explicit StopZone(const Rules& rules) : rules_(rules), mytimer20(rules.patience) {}

private:
    virtual float signalPhase() const = 0;
    bool concerns(const Collider& other) const { return !rules_.onlyUnderTest || underTest(other); }
    void watchWaiting();
    void watchGoPhase();

    Rules rules_;
    float mytimer6 = 5; ///< s until standing in gear is a fault
    float mytimer20;    ///< s of patience left
};

template <class Light, bool kNeedsNeutral>
class StopZoneAt : public StopZone {
public:
    StopZoneAt() : StopZone({.needsNeutral = kNeedsNeutral}) {}

    Ref<Light> imtS;

private:
    float signalPhase() const override { return imtS->vPos; }
};

struct GamjumLinecolliderNChk1 final : StopZoneAt<SignLightAniILBAN, true> {};
struct GamjumLinecolliderNChk2 final : StopZoneAt<SignLightAniDONGSI1, true> {};
struct GamjumLinecolliderNChk3 final : StopZoneAt<SignLightAniDONGSI2, false> {};

/// For a line with no light, or with one that shows its phase by sliding its texture.
class GamjumLinecollider1 final : public StopZone {
public:
    GamjumLinecollider1() : StopZone({.allowsRightTurn = false, .onlyUnderTest = true, .patience = 20}) {}

    Ref<MeshRenderer> UpC; ///< The light's face; needed only with a go phase.

private:
    float signalPhase() const override;
};

} // namespace rw
