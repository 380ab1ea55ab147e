#pragma once

#include "engine/ui/graphics.hpp"

namespace rw {

/// The picture on a switch, with its two forms.
struct Indicator {
    Ref<ui::Image> image;
    ui::Sprite on, off;

    void show(bool isOn) const { image->sprite = isOn ? on : off; }
};

} // namespace rw
