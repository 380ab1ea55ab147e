/*
 * Shows or hides the button's state and the panel's parts together, and rewrites all the readouts
 * whenever one slider moves or the panel is opened or closed.
 */
#include "cockpit/tire_chk_g70.hpp"

namespace rw {

void TireChkG70::onStart() {
    for (const Readout& readout : readouts)
        readout.slider->onChange.subscribe(*this, &TireChkG70::writeValues);
}

void TireChkG70::show(bool open) {
    Nchk = open;
    button.show(open);
    for (const Ref<Object>& part : panel)
        part->setActive(open);
    writeValues();
}

void TireChkG70::writeValues() {
    // Three significant digits: 0.12345 reads 0.123.
    for (const auto& [slider, text] : readouts)
        text->setText(format("{:.3g}", slider->value()));
}

} // namespace rw
