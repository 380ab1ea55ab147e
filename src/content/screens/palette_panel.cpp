/*
 * Builds a grid of round colour swatches on a panel sized to fit them and registers each with a
 * ColorWheel. One index ties the lists together: button, paint image, wheel colour and wheel
 * transform all share the position of their entry in kPalette, so they must be filled in that
 * order.
 */
#include "content/screens/palette_panel.hpp"

#include "common/palette.hpp"
#include "shell/paint/colour_wheel.hpp"

namespace rw::content {

PalettePanel addPalettePanel(Object& parent, std::string name, Vec2 anchor, Vec2 offset, int rows) {
    using namespace theme;
    constexpr float kInset = 10;
    // Rounds up so that a partly filled row still fits: 10 paints in 3 rows would give (10 + 2) /
    // 3 = 4 columns. `rows` must be at least 1.
    const int count = int(kPalette.size()), columns = (count + rows - 1) / rows;
    const Vec2 size = Vec2(columns, rows) * kMinTarget + 2 * kInset;
    const ui::Sprite disc = ui::Sprite::rounded(kPill);

    Object& root = addPanel(parent, std::move(name), Placement::at(anchor, offset, size));
    Object& swatches = addBox(root, "Swatches", Placement::fill(kInset));
    auto& wheel = root.add<ColorWheel>();
    wheel.rootTransform = swatches;
    wheel.colors.assign(kPalette.begin(), kPalette.end());

    PalettePanel panel{root, {{}, wheel}, {}};
    for (int no = 0; no < count; ++no) {
        // With 4 columns, number 6 lands in column 2 of row 1; the row is negated because y points
        // up.
        const Placement cell =
            Placement::at(ui::kTopLeft, Vec2(no % columns, -(no / columns)) * kMinTarget, Vec2(kMinTarget));
        Object& swatch = addImage(swatches, std::to_string(no), cell, disc, kClear).object();
        panel.swatches.push_back(swatch.add<ui::Button>());
        panel.swatches.back()->pressedColor = kWhite;
        swatch.add<EventTriggerListener>();
        panel.palette.colorButtons.push_back(
            addImage(swatch, "Paint", Placement::fill(4), disc, kPalette[std::size_t(no)]));
        addImage(swatch, "Rim", Placement::fill(4), ui::Sprite::rounded(kPill, 1.5f), kWhite.withAlpha(0.35f));
        wheel.colorTfs.push_back(swatch);
    }
    // front() needs at least one paint in the palette.
    Object& mark = addImage(*wheel.colorTfs.front(), "OwnPaint", Placement::fill(10), disc, kPanel).object();
    addIcon(mark, "Icon", Placement::fill(4), "replay");
    root.hide();
    return panel;
}

} // namespace rw::content
