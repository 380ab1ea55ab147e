// The interface on foot.
//
//     (pause) options             hint
//                                                    [get in]
//                                                           bag
//     stick                                          use    jump
#pragma once

#include "content/ui/widgets.hpp"

namespace rw {
class Character;
}

namespace rw::content {

/// Builds the canvas "CharUi" and wires it to the character. Its top left corner is left free for a pause button.
Object& addWalkingScreen(Object& parent, Character& character);

} // namespace rw::content
