/*
 * Redraws the whole sample sheet every frame in immediate mode, filling rows from the left; only
 * the switch's state is kept between frames.
 */
#include "shell/effects/show_skin.hpp"

#include "engine/services/display.hpp"
#include "engine/ui/immediate.hpp"

namespace rw {

void ShowSkin::onFrame() {
    ui::Immediate& layer = ui::immediate(scene());
    const Vec2 screen = display().size;
    const Rect window{30, 20, screen.x - 60, screen.y - 40};
    layer.panel(window, skin.name);

    Vec2 cell{0, 0};
    for (const Style& style : skin.styles) {
        const Rect area{window.x + skin.paddingLeft + cell.x, window.y + skin.paddingTop + cell.y, elemWidth,
                        elemHeight};
        std::string label = style.name;
        std::ranges::transform(label, label.begin(), [](unsigned char c) { return char(std::toupper(c)); });
        layer.picture({area.x - 3, area.y - 3, area.width + 6, area.height + 6}, style.background, style.color);
        // The result feeds the next toggle, so a change shows on later samples in this frame and
        // on earlier ones in the next.
        testBool = layer.toggle(style.name, area, testBool, label);
        layer.picture({area.x + elemHeight / 4, area.y + elemHeight / 4, elemHeight / 2, elemHeight / 2}, testIcon,
                      style.color);

        cell.x += elemWidth + 20;
        // On an 800 px wide screen with the default sizes the limit is 644: cells start at 0 to
        // 600, and 720 wraps, making six a row.
        if (cell.x > screen.x - elemWidth - 40 - skin.paddingRight)
            cell = {0, cell.y + elemHeight + 15};
    }
}

} // namespace rw
