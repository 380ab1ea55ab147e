// The pieces that the screens of the front end share.
#pragma once

#include "content/ui/widgets.hpp"
#include "engine/audio/audio_source.hpp"
#include "shell/menu/fade.hpp"

namespace rw {
class LoadingScreen;
}

namespace rw::content {

inline constexpr float kScreenMargin = 36;
inline constexpr Color kBackdrop = Color::hex(0x080c13);

/// The game's emblem and name, `height` tall and about seven times as wide.
Object& addWordmark(Object& parent, Vec2 anchor, Vec2 offset, float height);
/// A small accented line over a group of controls.
ui::Text& addSectionLabel(Object& parent, const Placement& placement, std::string term);
/// Darkens the left of the screen, so that what stands there reads over the studio.
void addLeftShade(Object& parent, float width);
/// An opaque, softly lit ground for a screen without a world.
Object& addBackdrop(Object& parent, std::string name);

struct CardStyle {
    std::string icon;
    std::string topic; ///< Its texts are the terms "<topic>.name" and "<topic>.about".
    bool featured = false;
    std::optional<Key> key{}; ///< Works the card, and shows on a cap.
};
/// A button with an icon, a name and a line of explanation.
ui::Button& addCard(Object& parent, std::string name, const Placement& placement, const CardStyle& style);

/// A black sheet over the screen whose opacity follows the keys whenever it is shown. It starts hidden.
Object& addFade(Object& parent, std::string name, std::vector<Fade::Key> keys);
/// A turning arc.
Object& addSpinner(Object& parent, const Placement& placement);
/// The mode buttons' script with its cover and progress bar, on a canvas of its own.
LoadingScreen& addLoadingScreen(Scene& scene, AudioSource& click);

} // namespace rw::content
