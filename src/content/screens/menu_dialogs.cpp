/*
 * Builds the dialogs behind the main menu and connects their buttons to the scripts that act on
 * them. Each function lays out a dialog, adds the script that drives it, fills in the script's
 * references and only then returns. Most scripts sit on the canvas and not on the dialog's root,
 * so hiding the dialog leaves them active; the options script sits on the root itself. Buttons
 * that close a dialog or step back carry the Escape key.
 */
#include "content/screens/menu_dialogs.hpp"

#include "common/build_settings.hpp"
#include "common/languages.hpp"
#include "common/pref_keys.hpp"
#include "content/screens/front_end_kit.hpp"
#include "engine/services/localisation.hpp"
#include "engine/services/web_link.hpp"
#include "vehicle/extras/free_position.hpp"

namespace rw::content {

using namespace theme;
using Direction = ui::Stack::Direction;

namespace {

// Playing the click and hiding the root are both done here. The button is returned so that a
// caller can subscribe more to it, as the quit dialog does to restart the clock.
ui::Button& addCloseButton(const Dialog& dialog, AudioSource& click, std::string name, std::string term) {
    ui::Button& button = addDialogButton(dialog, std::move(name), {.term = std::move(term), .key = Key::Escape});
    button.onClick.subscribe(click, [&click, root = dialog.root] {
        click.play();
        root->hide();
    });
    return button;
}

/// The driver's portrait, with the sunglasses once they are found.
void addPortrait(Object& body, MainSetting& options) {
    Object& frame = addPanel(body, "Portrait", Placement::at(ui::kTopLeft, {}, {220, 288}), kWell, kControlRadius);
    // Both drivers and the sunglasses use this one rectangle, so the glasses land on either face.
    // The drivers go to `options` and the glasses to EtcChk, which hold them from here on.
    const Placement picture = Placement::at(ui::kTop, {0, -16}, Vec2(180));
    const auto addDriver = [&](const char* name, const char* icon, const char* term) -> Object& {
        Object& driver = addBox(frame, name);
        addIcon(driver, "Picture", picture, icon, kWhite);
        addLabel(driver, "Name", Placement::at(ui::kTop, {0, -202}, {200, 28}), term, {.weight = FontWeight::Bold});
        return driver;
    };
    options.PersonMan = addDriver("PersonMan", "portrait_man", "options.man");
    options.PersonWoman = addDriver("PersonWoman", "portrait_woman", "options.woman");
    auto& extras = frame.add<EtcChk>();
    extras.Sunglass = addIcon(frame, "Sunglass", picture, "portrait_glasses", kWhite).object();
    extras.Sunglass2 = addLabel(frame, "Sunglass2", Placement::at(ui::kBottom, {0, 12}, {196, 40}),
                                "options.sunglasses", {.size = 14, .color = kMutedText})
                           .object();
}

} // namespace

Languagemenu& addLanguageDialog(Object& canvas, AudioSource& click) {
    const Dialog dialog = addDialog(canvas, "LanguageMenu", {620, 300}, "language.title");
    auto& menu = canvas.add<Languagemenu>();
    menu.ButtonSound = click;
    menu.LanguageMenu = dialog.root;
    // x flips its sign after each button: the first is centred at -146, the second at 146. At 264
    // wide they span -278 to -14 and 14 to 278. The layout is meant for two languages, as a third
    // would land on the first.
    for (float x = -146; const Language& language : kOfferedLanguages) {
        ui::Button& button = addButton(*dialog.panel, format("buttonclick{}", language.number),
                                       Placement::at(ui::kBottom, {x, 36}, {264, 168}),
                                       {.term = format("language.{}", language.number), .icon = "globe"});
        iconOf(button).color = kAccent;
        labelOf(button).size = 28;
        // The language is captured by value, so the handler keeps its own copy after the loop. The
        // number and the culture go to separate handlers.
        button.onClick.subscribe(menu, [&menu, language] {
            menu.buttonclick(language.number);
            menu.buttonclick2(std::string(language.culture));
        });
        x = -x;
    }
    return menu;
}

FreeJuhangmenu& addStartPointDialog(Object& canvas, LoadingScreen& loading) {
    constexpr Vec2 kCard{320, 72};
    int count = 0;
    // The texts decide how many places there are, and counting stops at the first gap: with names
    // for 0, 1 and 3, only 0 and 1 get a card. Numbers must therefore run on without a break.
    while (canvas.scene().game().localisation().has(format("start.{}.name", count)))
        ++count;
    // Adding one before halving rounds up, so five places need (5 + 1) / 2 = 3 rows. The last row
    // has no gap below it, hence the subtraction.
    const float height = float((count + 1) / 2) * (kCard.y + kGap) - kGap;
    const Dialog dialog =
        addDialog(canvas, "FreeJuhangMenu", {2 * kCard.x + kGap + 2 * kPadding, height + 180}, "start.title");
    Object& grid = addStack(*dialog.body, "Places", Placement::fill(), Direction::Right);
    grid.get<ui::Stack>()->wrapAfter = 2;
    grid.get<ui::Stack>()->centred = true;

    Ref<FreePosition> place;
    for (int index = 0; index < count; ++index) {
        // The first card is plain "Pu4", the next ones "Pu4_1", "Pu4_2" and so on.
        ui::Button& card = addCard(grid, index == 0 ? "Pu4" : format("Pu4_{}", index), sized(kCard),
                                   {.icon = "pin", .topic = format("start.{}", index)});
        place = card.object().add<FreePosition>();
        // Each card carries its own FreePosition with its own number, while all of them share the
        // one dialog root.
        place->FreePosNum = index;
        place->FreePosWin = dialog.root;
        // Two handlers for one press. Keep the place's ahead of the loading screen's, as the
        // chosen number belongs to the drive that Pu4 leads to.
        card.onClick.subscribe(*place, &FreePosition::FreePo);
        card.onClick.subscribe(loading, &LoadingScreen::Pu4);
    }
    addDialogButton(dialog, "FreeWinClose", {.term = "common.back", .key = Key::Escape})
        .onClick.subscribe(*place, &FreePosition::FreeWinClose);

    auto& menu = canvas.add<FreeJuhangmenu>();
    menu.ButtonSound = loading.ButtonSound;
    menu.FreeJuhangMenu = dialog.root;
    return menu;
}

// Toggles that are not set are skipped, so a screen may offer only some of them. The references
// are copied into the table on entry, so the fields must be filled before the call.
void bindOptionToggles(MainSetting& options) {
    const std::pair<Ref<ui::Toggle>, void (MainSetting::*)(bool)> bindings[] = {
        {options.m_audio, &MainSetting::DisableAudioButton},
        {options.m_Person, &MainSetting::DisablePersonButton},
        {options.m_FPS, &MainSetting::FPSButton},
        {options.m_Nitro, &MainSetting::NitroButton},
        {options.m_Damage, &MainSetting::DamageButton},
        {options.m_Navi, &MainSetting::NaviButton},
    };
    for (const auto& [toggle, handler] : bindings)
        if (toggle)
            toggle->onChange.subscribe(options, handler);
}

Object& addOptionsDialog(Object& canvas, AudioSource& click) {
    constexpr Vec2 kRow{416, 52};
    const Dialog dialog = addDialog(canvas, "Options", {700, 532}, "options.title");
    auto& options = dialog.root->add<MainSetting>();
    addPortrait(*dialog.body, options);
    options.m_Person = addToggle(*dialog.body, "DisablePersonButton", Placement::at(ui::kBottomLeft, {}, {220, kRow.y}),
                                 "options.driver", true);

    Object& rows = addStack(*dialog.body, "Rows", Placement::at(ui::kTopRight, {}, {kRow.x, 352}), Direction::Down);
    const auto addRow = [&](const char* name, const std::string& topic, bool on) -> ui::Toggle& {
        ui::Toggle& toggle = addToggle(rows, name, sized({kRow.x, 64}), topic, on);
        // The label moves up to make room for the line below it. Its height becomes 64 - 36 = 28,
        // centred 10 above the middle, so it spans 28 to 56 from the bottom, and "About" takes 8
        // to 28.
        labelOf(toggle).object().setLocalPosition({0, 10, 0});
        labelOf(toggle).object().get<ui::Box>()->placement.size.y = -36;
        addLabel(toggle.object(), "About", Placement::at(ui::kBottomLeft, {16, 8}, {326, 20}), topic + ".about",
                 {.size = 14, .color = kMutedText, .align = ui::kLeftEdge});
        return toggle;
    };
    options.m_audio = addRow("DisableAudioButton", "options.sound", true);
    options.m_FPS = addRow("FPSButton", "options.fps", true);
    options.m_Nitro = addRow("NitroButton", "options.nitro", false);
    // MainSetting leaves these two alone while the stored mode is the function test, as it is after quitting there.
    const Preferences& prefs = options.prefs();
    // Only a stored 1 counts as on; other values show the toggle off.
    options.m_Damage = addRow("DamageButton", "options.damage", prefs.getInt(pref::DamageActive) == 1);
    options.m_Navi = addRow("NaviButton", "options.navigator", prefs.getInt(pref::NaviActive) == 1);
    // Bound last, when the six fields are filled. The starting states above are given before a
    // handler is attached, so they do not pass for a change made by the player.
    bindOptionToggles(options);
    addCloseButton(dialog, click, "closeOptions", "common.close");
    return *dialog.root;
}

void addQuitDialog(Object& canvas, ui::Button& opener, AudioSource& click) {
    // With a usable store page there is a third button, and the dialog widens from 520 to 680 to
    // hold it.
    const bool hasStorePage = isWebLink(canvas.scene().game().shared<BuildSettings>().storePageLink);
    const Dialog dialog = addDialog(canvas, "Quit", {hasStorePage ? 680 : 520, 240}, "quit.title");
    addLabel(*dialog.body, "Note", Placement::fill(), "quit.note", {.color = kMutedText});
    auto& pause = canvas.add<PauseStop>();
    // The pause comes with the opening press, so a new way to open this dialog would have to call
    // PauseStop2() as well.
    opener.onClick.subscribe(pause, [&pause, &click, root = dialog.root] {
        click.play();
        root->show();
        pause.PauseStop2();
    });
    // Adds to the handler that already plays the click and hides the dialog. Escape is this
    // button's key, so both ways of staying set the time scale back to 1.
    addCloseButton(dialog, click, "stay", "quit.stay").onClick.subscribe(pause, [&pause] {
        pause.clock().timeScale = 1;
    });

    // Made with or without the store page, since the quit button needs it too.
    auto& exit = canvas.add<Exit>();
    if (hasStorePage)
        addDialogButton(dialog, "Btn_Ads", {.term = "quit.rate", .icon = "star"})
            .onClick.subscribe(exit, &Exit::Btn_Ads);
    addDialogButton(dialog, "Btn_Close", {.term = "quit.quit", .tone = Tone::Danger})
        .onClick.subscribe(exit, &Exit::Btn_Close);
}

} // namespace rw::content
