#pragma once

#include "engine/scene/script.hpp"
#include "engine/ui/graphics.hpp"

namespace rw {

/// Lays out a sample of every style of a skin, each as a toggle of the same switch.
class ShowSkin final : public Script {
public:
    struct Style {
        std::string name;
        ui::Sprite background;
        Color color;
    };
    struct Skin {
        std::string name;
        float paddingLeft = 16, paddingRight = 16, paddingTop = 56; ///< px, inside its window
        std::vector<Style> styles;
    };

    Skin skin;
    float elemWidth = 100, elemHeight = 30; ///< px
    ui::Sprite testIcon;
    bool testBool = false;

    void onFrame() override;
};

} // namespace rw
