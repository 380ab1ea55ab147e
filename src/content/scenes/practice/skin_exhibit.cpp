/*
 * Lays a browser of the theme's colours over an ordinary test drive. The browser is built once and
 * hidden, a button on the stage's HUD shows it, and a script on the browser itself draws the
 * button that hides it again.
 */
#include "content/scenes/practice/exhibits.hpp"
#include "content/screens/front_end_kit.hpp"
#include "content/ui/widgets.hpp"
#include "engine/services/display.hpp"
#include "engine/ui/immediate.hpp"
#include "shell/effects/show_skin.hpp"

namespace rw::content {
namespace {

using namespace theme;

/// The browser covers every canvas, so the way out of it has to be on its own layer.
class SkinCloser final : public Script {
public:
    void onFrame() override {
        const Vec2 screen = display().size;
        // Centred: 95 is half the width of 190, so on a screen 1920 wide it runs from 865 to 1055.
        // The two numbers have to change together.
        const Rect area{screen.x / 2 - 95, screen.y - 100, 190, kButtonHeight};
        if (ui::immediate(scene()).button("closeSkin", area, translate("common.close"), {}, Key::Escape))
            object().hide();
    }
};

} // namespace

void exhibit::styleBrowser(const Stage& stage) {
    testDrive(stage);

    Object& browser = stage.root.addChild("StyleBrowser");
    auto& show = browser.add<ShowSkin>();
    show.skin.name = show.translate("practice.styleBrowser");
    const std::pair<const char*, Color> colors[] = {{"accent", kAccent}, {"pressed", kPressed},
                                                    {"good", kGood},     {"caution", kCaution},
                                                    {"danger", kDanger}, {"muted", kMutedText}};
    // Each name is also the end of a translation term, so "accent" needs a text under
    // "style.accent".
    for (const auto& [name, color] : colors)
        show.skin.styles.push_back(
            {show.translate(format("style.{}", name)), ui::Sprite::rounded(kControlRadius + 3), color});
    show.elemWidth = 260;
    show.elemHeight = 52;
    show.testIcon = ui::Sprite::icon("star");
    browser.add<SkinCloser>();
    // Its window is translucent, and the exhibit's own controls would show through.
    addBackdrop(addCanvas(browser, "Canvas", Depth::Dialog), "Backdrop");
    // Hidden last, once it is complete, so that the exhibit opens on the drive.
    browser.hide();

    addButton(stage.hud, "showSkin", Placement::at(ui::kTopRight, {-kMargin, -136}, {280, kButtonHeight}),
              {.term = "style.open", .tone = Tone::Primary, .key = Key::Num7})
        .onClick.subscribe(show, [&browser] { browser.show(); });
}

} // namespace rw::content
