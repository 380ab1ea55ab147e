#pragma once

#include <vector>

#include "content/ui/widgets.hpp"

namespace rw::content {

struct StageSelector {
    Ref<Object> root;
    Ref<ui::Button> back; ///< "Menu"
    Ref<ui::ScrollView> view;
    Ref<ui::Box> strip, centre;
    std::vector<Ref<ui::Button>> buttons; ///< "buttonclick0", ...
    std::vector<Ref<Object>> locks;
    Ref<Object> fadeToBlack, fadeFromBlack; ///< Hidden, and outside the root.
};

/// A strip of cards, one for each picture, over the driving screen and under its menus.
StageSelector addStageSelector(Object& parent, const std::vector<TexturePtr>& pictures);

} // namespace rw::content
