// The one look of every screen. Sizes are canvas units: pixels at 1280 x 720.
#pragma once

#include "engine/core/color.hpp"

namespace rw::content::theme {

inline constexpr Color kPanel = Color::hex(0x0d131c, 0.8f);    ///< Over the world.
inline constexpr Color kDialog = Color::hex(0x131b27, 0.985f); ///< Behind text that must be read.
inline constexpr Color kScrim = Color::hex(0x04070c, 0.6f);    ///< Dims what a dialog covers.
inline constexpr Color kControl = Color::hex(0x2b384b, 0.92f); ///< A control on a panel.
inline constexpr Color kWell = Color::hex(0x03060a, 0.6f);     ///< Slots and text fields.
inline constexpr Color kPressed = Color::hex(0x1a76b0, 0.95f); ///< A control under a finger.
inline constexpr Color kTrack = Color::hex(0xffffff, 0.18f);   ///< The empty part of a bar.
inline constexpr Color kKeyCap = Color::hex(0xd5dde8, 0.94f);
inline constexpr Color kOutline = Color::hex(0xffffff, 0.16f);

inline constexpr Color kAccent = Color::hex(0x2fb4ff);
inline constexpr Color kOnAccent = Color::hex(0x06131f); ///< Text on the accent colour.
inline constexpr Color kText = Color::hex(0xf3f6fa);
inline constexpr Color kMutedText = Color::hex(0x9fadbf);

// The colours of a dashboard's tell-tales; only for things that mean this.
inline constexpr Color kGood = Color::hex(0x3ee07f);
inline constexpr Color kCaution = Color::hex(0xffb629);
inline constexpr Color kDanger = Color::hex(0xff4f4a);

inline constexpr float kPanelRadius = 18;
inline constexpr float kControlRadius = 12;
inline constexpr float kPill = 1000; ///< A radius that rounds the short sides off entirely.
inline constexpr float kMargin = 16; ///< From the edge of the screen.
inline constexpr float kGap = 8;     ///< Between neighbouring controls.
inline constexpr float kPadding = 24;
inline constexpr float kMinTarget = 44;
inline constexpr float kButtonHeight = 56;

inline constexpr float kSmallText = 16;
inline constexpr float kBodyText = 21;
inline constexpr float kHeadingText = 32;

/// The order of canvases, back to front.
enum class Depth { Hud = 0, Menu = 10, Message = 20, Dialog = 30, Loading = 40 };

} // namespace rw::content::theme
