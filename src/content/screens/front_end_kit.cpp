/*
 * Builds groups of widgets under a parent that the caller names, and leaves it to the caller to
 * connect the clicks. The soft grounds are painted in code by `gradient` and kept under a name,
 * and cards lay out their texts with `strip`. addLoadingScreen joins most of the pieces into one
 * cover and hands them to the LoadingScreen script, which sits on the canvas above that cover.
 */
#include "content/screens/front_end_kit.hpp"

#include "shell/cameras/motions.hpp"
#include "shell/modes/loading_screen.hpp"

namespace rw::content {

using namespace theme;
using ui::Sprite;

namespace {

Sprite gradient(std::string_view name, Int2 size, std::function<Color(Vec2)> shade) {
    // The texture is kept under its name, so two different pictures must never share one. The
    // maker captures size and shade by value and does not depend on this call's arguments.
    return cachedTexture(name, [=] { return Bitmap::generate(size, shade); }, {.repeat = false, .mipmaps = false});
}

/// A strip along the top of the parent, between two margins.
Placement strip(float left, float right, float top, float height) {
    // Anchored to both top corners, so the width follows the parent. In a card 240 wide, strip(70,
    // 8, 12, 26) starts 70 in, 12 down, and is 240 - 78 = 162 wide.
    return {ui::kTopLeft, ui::kTopRight, ui::kTopLeft, {left, -top}, {-left - right, height}};
}

} // namespace

Object& addWordmark(Object& parent, Vec2 anchor, Vec2 offset, float height) {
    Object& mark = addBox(parent, "Wordmark", Placement::at(anchor, offset, {7 * height, height}));
    addIcon(mark, "Logo", Placement::fill(), "wordmark", kWhite);
    return mark;
}

ui::Text& addSectionLabel(Object& parent, const Placement& placement, std::string term) {
    return addLabel(parent, "Section", placement, std::move(term),
                    {.size = 15, .color = kAccent, .weight = FontWeight::Bold, .align = ui::kLeftEdge});
}

void addLeftShade(Object& parent, float width) {
    // One row of pixels is enough, as the shade changes only from left to right: 0.85 opaque up to
    // 45% of the width, then falling smoothly to nothing.
    const Sprite shade = gradient(
        "menu/shade", {64, 1}, [](Vec2 uv) { return kBackdrop.withAlpha(0.85f * (1 - smoothStep(0.45f, 1, uv.x))); });
    // The height follows the parent. Keeping the picture's 64 : 1 shape would leave a thin line
    // instead of a full shade.
    addImage(parent, "Shade", {ui::kBottomLeft, ui::kTopLeft, ui::kLeftEdge, {}, {width, 0}}, shade).keepAspect = false;
}

Object& addBackdrop(Object& parent, std::string name) {
    const Sprite glow = gradient("menu/backdrop", {128, 72}, [](Vec2 uv) {
        // Distance is measured in picture coordinates, so the glow becomes an ellipse on a wide
        // screen. It reaches the plain backdrop colour at 0.85 from its centre.
        return lerp(Color::hex(0x16283f), kBackdrop, smoothStep(0, 0.85f, distance(uv, {0.68f, 0.62f})));
    });
    ui::Image& image = addImage(parent, std::move(name), Placement::fill(), glow);
    image.keepAspect = false;
    // Touches stop here and do not reach what lies behind.
    image.blocksPointers = true;
    return image.object();
}

ui::Button& addCard(Object& parent, std::string name, const Placement& placement, const CardStyle& style) {
    const bool big = style.featured;
    Object& card = addPanel(parent, std::move(name), placement, Color::hex(big ? 0x14375a : 0x182231, 0.95f), 14);
    auto& button = card.add<ui::Button>();
    button.pressedColor = kPressed;

    // The texts start at 16 + 52 + 12 = 80 on a featured card and at 12 + 46 + 12 = 70 on a plain
    // one.
    const float tile = big ? 52 : 46, inset = big ? 16 : 12, textLeft = inset + tile + 12;
    Object& badge =
        addImage(card, "Tile", Placement::at(big ? ui::kTopLeft : ui::kLeftEdge, {inset, big ? -inset : 0}, Vec2(tile)),
                 Sprite::rounded(11), big ? kAccent : kAccent.withAlpha(0.14f))
            .object();
    addIcon(badge, "Icon", Placement::fill(8), style.icon, big ? kOnAccent : kAccent);
    addLabel(card, "Name", big ? strip(textLeft, 8, inset, tile) : strip(textLeft, 8, 12, 26), style.topic + ".name",
             {.size = big ? 24.0f : 20.0f, .weight = FontWeight::Bold, .align = ui::kLeftEdge});
    // A featured card explains itself below the tile, from 16 + 52 + 10 = 78 down, across its
    // whole width. A plain one does so beside the tile, one unit under the name, which ends at 12
    // + 26 = 38.
    addLabel(card, "About", big ? strip(inset, 12, inset + tile + 10, 40) : strip(textLeft, 6, 39, 20),
             style.topic + ".about",
             {.size = big ? 15.0f : 14.0f, .color = big ? Color::hex(0xc5d8ec) : kMutedText, .align = ui::kTopLeft});
    button.shortcut = style.key;
    if (style.key)
        addKeyCap(card, *style.key);
    return button;
}

Object& addFade(Object& parent, std::string name, std::vector<Fade::Key> keys) {
    ui::Image& sheet = addImage(parent, std::move(name), Placement::fill(), {}, kBlack);
    auto& fade = sheet.object().add<Fade>();
    fade.image = sheet;
    fade.keys = std::move(keys);
    sheet.object().hide();
    return sheet.object();
}

Object& addSpinner(Object& parent, const Placement& placement) {
    Object& holder = addBox(parent, "Spinner", placement);
    auto& spinner = holder.add<Spinner>();
    // Only the arc is given to the script to turn; the holder keeps its placement.
    spinner.Progress = addIcon(holder, "Arc", Placement::fill(), "spinner", kAccent).object();
    spinner.RotationSpeed = -300;
    return holder;
}

LoadingScreen& addLoadingScreen(Scene& scene, AudioSource& click) {
    Object& canvas = addCanvas(scene, "Loading", Depth::Loading);
    Object& cover = addBackdrop(canvas, "FadeScreen");
    addWordmark(cover, ui::kCentre, {0, 40}, 64);
    // On the canvas and not on the cover, so that hiding the cover does not hide the script with
    // it.
    auto& loading = canvas.add<LoadingScreen>();
    loading.ButtonSound = click;
    loading.FadeScreen = cover;
    // As wide as the wordmark above it: 7 * 64 = 448. Both bars share this place, the first one
    // paler.
    const Placement bar = Placement::at(ui::kCentre, {0, -40}, {448, 6});
    loading.loadingBar = addProgressBar(cover, "loadingBar", bar, kAccent.withAlpha(0.4f));
    loading.loadingBar2 = addProgressBar(cover, "loadingBar2", bar);
    addSpinner(cover, Placement::at(ui::kCentre, {0, -96}, Vec2(36)));

    Object& dusk = addFade(cover, "FadeScreenAni", {{0, 0}, {1.5f, 0.5f}});
    // addFade makes the sheet solid black. It is shown below while its script is still off, so
    // without this it would black out the cover.
    dusk.get<ui::Image>()->color.a = 0;
    loading.FadeScreenAni = dusk.get<Fade>();
    // Must come before show(), or the darkening would begin now. Enabling the script is what is
    // left to do later.
    loading.FadeScreenAni->setEnabled(false);
    dusk.show();
    cover.hide();
    return loading;
}

} // namespace rw::content
