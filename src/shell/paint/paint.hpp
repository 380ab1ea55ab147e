// A car's paint: every material below its model whose name begins with "Body".
#pragma once

#include "common/car_slot.hpp"
#include "engine/render/material.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/graphics.hpp"

namespace rw {

class ColorWheel;
class Preferences;

inline constexpr std::string_view kPaintPrefix = "Body";

std::vector<MaterialPtr> paintMaterials(const Object& model);

/// Gives a model the paint that is stored for its slot, if any.
void restorePaint(Object& model, CarSlot slot, const Preferences& prefs);

/// The swatches of a paint menu, and what pressing one does in the showroom and on the road alike.
struct Palette {
    std::vector<Ref<ui::Image>> colorButtons;
    Ref<ColorWheel> wheel;

    /// A stored 0 means the model's own paint, so the first swatch takes that colour.
    void offerOwnPaint(Object& model);
    /// Stores the choice and readies the model's materials for a wave from `start`.
    void paint(Object& model, CarSlot slot, int no, Vec3 start, Preferences& prefs) const;
};

} // namespace rw
