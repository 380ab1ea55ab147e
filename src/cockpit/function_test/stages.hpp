#pragma once

#include <array>

#include "cockpit/gear_swich.hpp"

namespace rw {

class SceneGinung;

/// Sets the car, the instructor and the course up for the stage that was chosen.
class Stages final : public CockpitPart {
public:
    using CockpitPart::CockpitPart;

    /// The cockpit's `Buttoncheck`.
    enum Stage : int {
        EquipmentCheck,
        PullingAway,
        Hill,
        Crossing,
        Bay,
        LeftTurn,
        SuddenStop,
        Acceleration,
        WholeTest,
        Count
    };
    struct Place {
        std::optional<Pose> start; ///< On the ground. Without one the car stays where it is.
        Ref<Object> endMarker;     ///< The equipment check has none.
    };

    std::array<Place, Count> places;
    Ref<Object> pols; ///< Cones that stand where the gate of the stage PullingAway would.

    /// The selector may yet refuse it: a stage begins only if the selector has closed by then.
    void ButtoncheckFun(int stage);

private:
    void ButtonInvok();
    void startEngine();
};

} // namespace rw
