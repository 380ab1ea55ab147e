#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "vehicle/parts/boost.hpp"

namespace rw {

/// The two states of one animator.
struct PartStates {
    std::string_view open;
    /// Empty: the open state is run backwards, through the animator's parameter "speed".
    std::string_view close{};

    bool reversible() const { return close.empty(); }
};

/// One class of the family of movable parts.
struct PartKind {
    std::string_view className;
    float delay = 0;                  ///< s for which a press leaves the button dead
    std::vector<PartStates> states{}; ///< One for each animator.
    float liftDelay = 0;              ///< s for which a trunk unlatches before it rises
    float shutTime = 0;               ///< s after the closing press at which what was laid bare is covered again
    float windowDelay = 0;            ///< s after a roof's closing press at which the windows follow
    bool parksAnimator = false;       ///< Its animator is disabled while the part is shut.
    Boost boost{};
};

std::span<const PartKind> partKinds();
/// Throws for an unknown name.
const PartKind& partKind(std::string_view className);

} // namespace rw
