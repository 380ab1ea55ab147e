#pragma once

#include "cockpit/gear_swich.hpp"
#include "cockpit/indicator.hpp"

namespace rw {

/// The seat belt, with its warning chime and the figures that show it being fastened and unfastened.
class SeatBelt final : public CockpitPart {
public:
    using CockpitPart::CockpitPart;

    Indicator indicator;
    Ref<AudioSource> SafeBeltSound; ///< The warning.
    /// Each plays its animation from the start when it is shown.
    Ref<Object> fasteningFigure, unfasteningFigure;
    /// Fastened before the instructor has begun.
    Event<> onFirstFastened;

    void toggle();
    void hideFigures();
    void silenceWarning();

private:
    void set(bool fastened);
};

} // namespace rw
