#pragma once

#include <vector>

#include "cockpit/indicator.hpp"
#include "engine/scene/script.hpp"
#include "engine/ui/controls.hpp"

namespace rw {

/// Opens and closes the tuning panel, and writes each slider's value beside it.
class TireChkG70 final : public Script {
public:
    struct Readout {
        Ref<ui::Slider> slider;
        Ref<ui::Text> text;
    };

    Indicator button;
    std::vector<Ref<Object>> panel;
    std::vector<Readout> readouts;

    void TireChk() { show(!Nchk); }
    void TireChkClose() { show(false); }

    void onStart() override;

private:
    void show(bool open);
    void writeValues();

    bool Nchk = false; ///< The panel is open.
};

} // namespace rw
