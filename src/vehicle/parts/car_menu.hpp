#pragma once

#include "vehicle/parts/part_toggle.hpp"

namespace rw {

/// Opens and closes a model's row of buttons. It starts closed.
class CarMenu final : public Script {
public:
    /// "UpBtn", or one of the names that add a model's to that.
    explicit CarMenu(std::string_view className) : className_(className) {}

    Indicator picture;
    std::vector<Ref<Object>> buttons;
    /// Shown with the rest only if the neon is on at that moment. Most models have neither.
    Ref<Object> NeonColorBtn;
    Ref<Neon> imt;

    void NitroChk() {
        Nchk = !Nchk;
        picture.show(Nchk);
        for (const Ref<Object>& button : buttons)
            button->setActive(Nchk);
        if (NeonColorBtn)
            NeonColorBtn->setActive(Nchk && imt->isOpen());
    }

    std::string className() const override { return std::string(className_); }

private:
    std::string_view className_;
    bool Nchk = false; ///< The row is open.
};

} // namespace rw
