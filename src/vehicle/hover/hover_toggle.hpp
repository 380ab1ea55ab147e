#pragma once

#include <array>

#include "vehicle/parts/part_toggle.hpp"

namespace rw {

/// One class of the family of hover buttons.
struct HoverKind {
    std::string_view className;
    float delay = 1; ///< s from the press until the button is ready again and the wheels fold
    /// Fold and unfold, for FL, FR, RL, RR; none where the wheels just hang.
    std::vector<PartStates> wheelStates{};
    bool hidesCalipers = false;
};

/// Throws for an unknown name.
const HoverKind& hoverKind(std::string_view className);

/// Switches hovering on and off, and folds the wheels away on the models that can.
class HoverToggle final : public TimedToggle {
public:
    static constexpr float kUnfoldTime = 1; ///< s

    explicit HoverToggle(const HoverKind& kind) : kind_(kind) {}

    Ref<Pelvo_HovercraftController> imt2;
    std::vector<Ref<Animator>> wheels; ///< In the order of the kind's states; disabled while they roll.
    std::array<Ref<Object>, 4> calipers;
    Ref<Object> groundShadow; ///< The dark patch under the car, which must not rise with it.

    void HoverCar() { press(); }

    std::string className() const override { return std::string(kind_.className); }

private:
    float begin(bool on) override;
    void arrive(bool on) override;

    const HoverKind& kind_;
};

} // namespace rw
