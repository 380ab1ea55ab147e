#pragma once

#include <vector>

#include "cockpit/indicator.hpp"
#include "engine/scene/script.hpp"
#include "vehicle/parts/part_kinds.hpp"

namespace rw {

class Animator;
class AudioSource;
class GearSwich;
class MeshRenderer;

/// A switch that is dead while what it works is on the move. It starts off and ready.
class TimedToggle : public Script {
public:
    std::vector<Indicator> pictures; ///< Its button, in each layout that has one.
    /// After every press that counts, with the new state.
    Event<bool> onSwitched;

    /// Does nothing while the last press is being carried out.
    void press();
    bool isOpen() const { return DoorChk; }
    bool isReady() const { return DoorTimeChk; }

protected:
    virtual bool mayOpen() const { return true; }
    /// Sets the movement going, and returns how many seconds it takes.
    virtual float begin(bool open) = 0;
    /// When those have passed.
    virtual void arrive(bool /*open*/) {}

private:
    void DoorTime();

    bool DoorChk = false;    ///< Open, or on.
    bool DoorTimeChk = true; ///< Ready for the next press.
};

/// A door, window, trunk, roof, spoiler or gadget: any row of partKinds(). Only the animators must be given.
class PartToggle : public TimedToggle {
public:
    static constexpr std::string_view kSpeed = "speed";

    explicit PartToggle(const PartKind& kind) : kind_(kind) {}

    std::vector<Ref<Animator>> animators; ///< In the order of the kind's states.
    Ref<AudioSource> openSound, closeSound;
    Ref<AudioSource> latchSound; ///< At the end of closing.
    std::vector<Ref<Object>> shownWhileOpen, hiddenWhileOpen;
    /// These two go back only after the kind's `shutTime`.
    std::vector<Ref<Object>> shownUntilShut;
    Ref<MeshRenderer> cover;
    Ref<PartToggle> windows; ///< A roof winds them down before it opens, and up when it has closed.
    BoostTarget boosted;

    const PartKind& kind() const { return kind_; }
    std::string className() const override { return std::string(kind_.className); }

    void onEnable() override;

protected:
    float begin(bool open) override;
    void arrive(bool open) override;
    void play(std::size_t animator, bool open);
    void moveWindows(bool open);

private:
    void playAll(bool open);
    void layBare(bool bare);

    const PartKind& kind_;
    bool used_ = false;
};

/// A roof that gives way to roll hoops: one sinks, and then the other rises. Those are its two animators.
class SianOpen final : public PartToggle {
public:
    static constexpr float kReturnTime = 0.7f; ///< s that the roof takes to come back

    SianOpen() : PartToggle(partKind("SianOpen")) {}

    Ref<Object> Openobject1; ///< The hoops.
    Ref<Object> Openobject2; ///< The roof.
    Ref<Object> Person;      ///< The seated driver, if there is one; hidden while the roof passes.
    Ref<Object> OutPerson;   ///< The driver on foot.

private:
    float begin(bool open) override;
    void arrive(bool open) override;
    void showDriver(bool shown);
};

/// The glow under the car.
class Neon final : public PartToggle {
public:
    using PartToggle::PartToggle;

    Ref<GearSwich> imt2; ///< With a cockpit, it needs the key.

    /// Switches it off, unless the key is on.
    void Keyoff();
    /// In the showroom a car comes back with its neon off.
    void onEnable() override { Keyoff(); }

private:
    bool mayOpen() const override;
};

} // namespace rw
