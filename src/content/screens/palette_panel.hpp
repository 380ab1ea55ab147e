#pragma once

#include "content/ui/widgets.hpp"
#include "shell/paint/paint.hpp"

namespace rw::content {

struct PalettePanel {
    Ref<Object> root; ///< Hidden at first.
    Palette palette;
    std::vector<Ref<ui::Button>> swatches; ///< Named by their index.

    /// Makes every swatch call `handler.changeColor` with its index.
    template <class Handler>
    void bind(Handler& handler) const {
        handler.palette = palette;
        for (int no = 0; const Ref<ui::Button>& swatch : swatches)
            swatch->onClick.subscribe(handler, [&handler, no = no++] { handler.changeColor(no); });
    }
};

/// The paints in `rows` rows, on a panel that is just large enough.
PalettePanel addPalettePanel(Object& parent, std::string name, Vec2 anchor, Vec2 offset, int rows);

} // namespace rw::content
