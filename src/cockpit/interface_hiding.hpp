#pragma once

#include <vector>

#include "cockpit/gear_swich.hpp"
#include "cockpit/indicator.hpp"

namespace rw {

/// Makes the driving interface invisible, though it goes on working, and folds the secondary buttons away.
class InterfaceHiding final : public CockpitPart {
public:
    using CockpitPart::CockpitPart;

    Indicator hideButton;      ///< On while the interface is hidden.
    Ref<ui::Group> fade;       ///< Everything but the two below.
    Ref<ui::Group> wheelFade;  ///< The wheel stays in the in-car view.
    Ref<ui::Group> fuelFade;   ///< The gauge stays, enlarged, while the tank is filled.
    Ref<Object> colorwheelGOB; ///< The paint wheel, if the model has one; hiding closes it.

    Indicator foldButton; ///< On while unfolded.
    std::vector<Ref<Object>> secondaryButtons;
    std::vector<Ref<Object>> extraGroups; ///< Whichever is open folds and unfolds with them.

    bool hidden() const { return HideUi; }
    void toggleInterface();
    /// Also puts the fuel gauge where it now belongs.
    void setHidden(bool hidden);
    void toggleSecondaryButtons();

private:
    void showFuelGauge();

    bool HideUi = false;
    bool folded_ = false;
    Ref<Object> foldedGroup_;
};

} // namespace rw
