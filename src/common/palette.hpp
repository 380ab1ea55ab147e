#pragma once

#include <array>

#include "engine/core/color.hpp"

namespace rw {

/// The paints. Their indices are stored and sent, so entries are only ever added. A stored 0 means the model's own
/// paint, and entries 9 and 10 are the two reds of the Scarlet's factory finish.
inline constexpr std::array kPalette{
    Color::hex(0xb9bec6), Color::hex(0xf2f3f1), Color::hex(0x16181c), Color::hex(0x4b525c), Color::hex(0x1546c8),
    Color::hex(0x2aa7e0), Color::hex(0x0f8f62), Color::hex(0x8fd11f), Color::hex(0xf6c514), Color::hex(0xd8141c),
    Color::hex(0xa80f18), Color::hex(0xf06a12), Color::hex(0x6c2fc4), Color::hex(0xe8559c),
};

/// For indices from the store or the network: one out of range gives the model's own paint.
constexpr int paintIndexFrom(int index) {
    return index >= 0 && index < int(kPalette.size()) ? index : 0;
}

} // namespace rw
