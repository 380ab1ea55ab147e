/*
 * Builds the main menu in one pass and wires it to the showroom, the loading screen and the
 * dialogs. Mode cards come from tables and appear just where the game has their scene; a press
 * goes straight to a LoadingScreen method. Objects that the showroom must show, hide or fill later
 * are stored in its fields during the build, so the showroom and the loading screen must exist
 * first. The dialogs hang on a separate canvas and are opened through the scripts that their
 * functions return.
 */
#include "content/screens/main_menu.hpp"

#include "common/build_settings.hpp"
#include "common/languages.hpp"
#include "common/scene_names.hpp"
#include "content/screens/front_end_kit.hpp"
#include "content/screens/garage_screen.hpp"
#include "content/screens/house_adverts.hpp"
#include "content/screens/menu_dialogs.hpp"
#include "engine/services/web_link.hpp"
#include "shell/adverts/adquill_manager.hpp"
#include "shell/effects/services.hpp"

namespace rw::content {

using namespace theme;
using Direction = ui::Stack::Direction;

namespace {

constexpr float kCardGap = 10;
constexpr Vec2 kCard{272, 72}, kFeaturedCard{272, 128};
// Two cards and the gap between them: 272 + 10 + 272 = 554. Sections, grids and the note are sized
// from this, so a change to kCard.x carries through.
constexpr float kColumnWidth = 2 * kCard.x + kCardGap;

// One row of a card table. `press` is a member pointer that gets subscribed on the LoadingScreen,
// so a new mode needs a method there and a row here, with no further wiring.
struct ModeCard {
    const char* name;
    scenes::Name scene; ///< The card is there only if this scene is.
    const char* icon;
    const char* topic;
    void (LoadingScreen::*press)();
    Key key; ///< The cards are numbered down the screen.
};

constexpr ModeCard kTests[] = {
    {"Pu1", scenes::FunctionTest, "mode_course", "mode.function", &LoadingScreen::Pu1, Key::Num1},
    {"Pu2", scenes::City, "mode_signal", "mode.road", &LoadingScreen::Pu2, Key::Num2},
};
// Free driving opens a dialog instead of calling the LoadingScreen, so it has no table row, but
// its key continues the count. Keys are fixed: when a scene is absent its number goes unused and
// the other cards keep theirs.
constexpr Key kFreeDriveKey = Key::Num3;
constexpr ModeCard kFreePlay[] = {
    {"Pu20", scenes::NewCityDay, "mode_city", "mode.city", &LoadingScreen::Pu20, Key::Num4},
    {"Pu9", scenes::RaceTrack, "flag", "mode.race", &LoadingScreen::Pu9, Key::Num5},
    {"Pu15", scenes::Connect, "users", "mode.online", &LoadingScreen::Pu15, Key::Num6},
    {"Pu12", scenes::Parking, "mode_parking", "mode.parking", &LoadingScreen::Pu12, Key::Num7},
    {"Pu11", scenes::Playground, "mode_ramp", "mode.playground", &LoadingScreen::Pu11, Key::Num8},
};
constexpr Key kPracticeKey = Key::Num9;
/// The second way into the function test, which only Korean shows.
constexpr ModeCard kShortcut{"GinungButton",  scenes::FunctionTest, "mode_course",
                             "mode.shortcut", &LoadingScreen::Pu1,  Key::Num0};

class MainMenuBuilder {
public:
    // showroom.ButtonSound is dereferenced here, so it must be set before the menu is built.
    MainMenuBuilder(Object& canvas, DemoManager& showroom, LoadingScreen& loading)
        : canvas_(canvas), game_(showroom.game()), showroom_(showroom), loading_(loading),
          click_(*showroom.ButtonSound), menu_(addBox(canvas, "mainmenu")),
          dialogs_(addCanvas(canvas.scene(), "Dialogs", Depth::Dialog)), buttons_(canvas.add<ButtonScript>()),
          languages_(addLanguageDialog(dialogs_, click_)) {}

    void build() {
        showroom_.mainmenu = menu_;
        showroom_.Langmenu = languages_.LanguageMenu;
        addLeftShade(menu_, 760);
        // The wordmark and the two licence badges hang on the canvas and not on menu_, so hiding
        // menu_ does not hide them.
        showroom_.GameName = addWordmark(canvas_, ui::kTopLeft, {kScreenMargin, -30}, 56);

        Object& column =
            addStack(menu_, "Modes", Placement::at(ui::kLeftEdge, {kScreenMargin, -42}, {kColumnWidth, 540}),
                     Direction::Down, 6);
        // The tests must come first. Besides the order on screen, addTests decides whether its
        // section shows by looking at testButtons, and addFreePlay later adds the shortcut card to
        // that same list.
        addTests(column);
        addFreePlay(column);
        addToolbar();
        showroom_.DriverLicense1 = addBadge("DriverLicense1", "badge.function", 1);
        showroom_.DriverLicense2 = addBadge("DriverLicense2", "badge.road", 0);

        addCarCaption(menu_, showroom_, ui::kBottomRight, {-kScreenMargin - 224, 50});
        addNewCarNotice();
        ui::Button& garage =
            addButton(menu_, "CarSelect", Placement::at(ui::kBottomRight, {-kScreenMargin, 58}, {200, 60}),
                      {.term = "menu.garage", .icon = "garage", .tone = Tone::Primary, .key = Key::G});
        garage.onClick.subscribe(showroom_, &DemoManager::CarSelect);
        // A second handler beside CarSelect, for the sound alone.
        garage.onClick.subscribe(garage, [&garage] { SoundManager::Instance(garage.scene()).PlayColorWheelShow(); });
    }

private:
    // Returns the inner grid, for the caller to fill. The section around it is 30 taller, which
    // leaves room for the 24 high label at the top while the grid keeps to the bottom. addTests
    // relies on the grid's parent being that section.
    Object& addGrid(Object& column, std::string term, float height) {
        constexpr float kLabelRoom = 30;
        Object& section = addBox(column, "Section", sized({kColumnWidth, height + kLabelRoom}));
        addSectionLabel(section, Placement::at(ui::kTop, {}, {kColumnWidth, 24}), std::move(term));
        Object& grid = addStack(section, "Cards", Placement::at(ui::kBottom, {}, {kColumnWidth, height}),
                                Direction::Right, kCardGap);
        // Two cards of 272 and one gap fill the 554 exactly, so the third card starts a new row.
        grid.get<ui::Stack>()->wrapAfter = 2;
        return grid;
    }

    // Gives an empty Ref when the game lacks the scene, so callers test the result before they
    // store it.
    Ref<Object> addModeCard(Object& grid, const ModeCard& mode, bool featured) {
        if (!game_.hasScene(mode.scene))
            return {};
        ui::Button& card = addCard(grid, mode.name, sized(featured ? kFeaturedCard : kCard),
                                   {mode.icon, mode.topic, featured, mode.key});
        card.onClick.subscribe(loading_, mode.press);
        return card.object();
    }

    void addTests(Object& column) {
        Object& grid = addGrid(column, "menu.tests", kFeaturedCard.y + 18);
        for (const ModeCard& mode : kTests)
            if (const Ref<Object> card = addModeCard(grid, mode, true))
                showroom_.testButtons.push_back(card);
        // The note is as wide as the whole column and starts hidden. The showroom gets it together
        // with testButtons and so can put it in the place of the cards.
        Object& note = addPanel(grid, "NoTests", sized({kColumnWidth, kFeaturedCard.y}), kPanel, 14);
        addIcon(note, "Icon", Placement::at(ui::kLeftEdge, {24, 0}, Vec2(40)), "info", kMutedText);
        addLabel(note, "Note", Placement::at(ui::kRightEdge, {-20, 0}, {kColumnWidth - 104, 90}), "menu.noTests",
                 {.size = 18, .color = kMutedText, .align = ui::kLeftEdge});
        showroom_.noTestsNote = note;
        note.hide();
        // If the game has neither test scene, the list is still empty here and the whole section
        // goes, label and note included.
        grid.parent()->setActive(!showroom_.testButtons.empty());
    }

    void addFreePlay(Object& column) {
        // Room for four rows of two: 4 * 72 + 3 * 10 = 318. That fits the free drive card, the
        // five of the table, practice and the shortcut, eight in all.
        Object& grid = addGrid(column, "menu.freePlay", 4 * kCard.y + 3 * kCardGap);
        // The start point dialog is built only when the city scene exists, since this card is its
        // one way in.
        if (game_.hasScene(scenes::City))
            addCard(grid, "FreeJuhang", sized(kCard), {"mode_road", "mode.free", false, kFreeDriveKey})
                .onClick.subscribe(addStartPointDialog(dialogs_, loading_), &FreeJuhangmenu::FreeJuhang);
        for (const ModeCard& mode : kFreePlay)
            addModeCard(grid, mode, false);
        if (game_.hasScene(scenes::Practice))
            addCard(grid, "Practice", sized(kCard), {"mode_practice", "mode.practice", false, kPracticeKey})
                .onClick.subscribe(buttons_, &ButtonScript::Practice);

        // The language switches the outer object, the car the inner one.
        Object& shortcut = addBox(grid, "GinungShortcut", sized(kCard));
        // The box starts from the stored language and is then handed to languages_ for later
        // changes. The card inside goes to testButtons like the tests, so it is seen only while
        // both box and card are active.
        shortcut.setActive(game_.prefs().getInt(pref::Language) == kKorean.number);
        languages_.GinungButton = shortcut;
        if (const Ref<Object> card = addModeCard(shortcut, kShortcut, false))
            showroom_.testButtons.push_back(card);
    }

    void addToolbar() {
        // The stack runs to the left, so tools appear in reverse: quit, added first, takes the
        // right end.
        Object& bar =
            addStack(menu_, "Toolbar", Placement::at(ui::kTopRight, {-kScreenMargin, -30}, {640, 58}), Direction::Left);
        const auto addTool = [&](std::string name, std::string term, std::string icon,
                                 std::optional<Key> key = {}) -> ui::Button& {
            ui::Button& tool =
                addButton(bar, std::move(name), sized({80, 58}),
                          {.term = std::move(term), .icon = std::move(icon), .tone = Tone::Glass, .key = key});
            labelOf(tool).size = 13;
            return tool;
        };

        ui::Button& quit = addTool("quit", "menu.quit", "exit", Key::Escape);
        // The quit button gets its click handler inside addQuitDialog, which is why none is
        // subscribed here.
        addQuitDialog(dialogs_, quit, click_);
        showroom_.IphoneNoLang1 = quit.object();
        addTool("language", "menu.language", "globe", Key::L).onClick.subscribe(languages_, &Languagemenu::language);
        addTool("Settings", "menu.display", "screen", Key::S).onClick.subscribe(buttons_, &ButtonScript::Settings);
        // The capture builds the options dialog once, along with the menu. Each press only plays
        // the click and shows it again.
        addTool("openOptions", "menu.options", "settings", Key::O)
            .onClick.subscribe(click_, [&click = click_, options = Ref(addOptionsDialog(dialogs_, click_))] {
                click.play();
                options->show();
            });
        addAdverts(addTool("ShowInterstitialAd", "menu.news", "megaphone", Key::N));

        ui::Button& store = addTool("NewGameGo", "menu.store", "cart", Key::B);
        store.onClick.subscribe(showroom_, &DemoManager::NewGameGo);
        // The button is built even without a usable link, because the showroom keeps a reference
        // to it. Only its visibility depends on the link.
        store.object().setActive(isWebLink(game_.shared<BuildSettings>().storeLink));
        showroom_.IphoneNoLang2 = store.object();
        addChannel(addTool("openChannel", "menu.channel", "video", Key::V));
    }

    /// Each language has a link of its own, or none.
    void addChannel(ui::Button& button) {
        button.onClick.subscribe(showroom_, &DemoManager::openChannel);
        // Run once for the language stored now, then again after each choice in the language
        // dialog. It reads the stored number, so it relies on the handlers that addLanguageDialog
        // subscribed to those buttons earlier having done their work.
        const auto refresh = [&button, &game = game_] {
            button.object().setActive(
                isWebLink(game.shared<BuildSettings>().channelLink(game.prefs().getInt(pref::Language))));
        };
        refresh();
        for (const auto& choice : languages_.LanguageMenu->getAllInTree<ui::Button>(Search::All))
            choice->onClick.subscribe(button, refresh);
    }

    void addAdverts(ui::Button& button) {
        const BuildSettings& build = game_.shared<BuildSettings>();
        auto& adverts = canvas_.add<AdquillManager>();
        // The service, unit and keyword are filled in as part of the build, before the button can
        // be pressed.
        adverts.service = makeHouseAdverts(canvas_.scene());
        adverts.interId = build.adUnit;
        adverts.keyword = build.adKeyword;
        button.onClick.subscribe(adverts, [&adverts, &button] {
            adverts.ShowInterstitialAd();
            // Once pressed, the button stays usable only if the manager reports another advert
            // ready.
            button.interactable = adverts.isReady();
        });
    }

    /// Names the car that a video has just unlocked, for a while, above the way into the garage.
    void addNewCarNotice() {
        constexpr float kShownFor = 8; // s
        Object& notice =
            addPanel(menu_, "NewCar", Placement::at(ui::kBottomRight, {-kScreenMargin, 148}, {440, 72}), kDialog);
        addIcon(notice, "Icon", Placement::at(ui::kLeftEdge, {18, 0}, Vec2(36)), "unlock", kCaution);
        // Stretched over the panel: the text starts at 68, past the icon, and is 440 - 84 = 356
        // wide, which leaves 16 at the right.
        ui::Text& text = addLabel(notice, "Note", {{0, 0}, {1, 1}, ui::kLeftEdge, {68, 0}, {-84, -12}}, {},
                                  {.size = 18, .align = ui::kLeftEdge});
        notice.hide();
        showroom_.onNewCar.subscribe(text, [&showroom = showroom_, &text, notice = Ref(notice)](CarSlot car) {
            // The car's name is translated first and then set into the sentence of "menu.newCar",
            // so both parts come out in the language of that moment.
            text.setTerm("menu.newCar", {showroom.translate(carNameTerm(car))});
            notice->show();
            showroom.after(kShownFor, "hideNewCar", [notice] { notice->hide(); });
        });
    }

    // `fromRight` counts places from the right edge. Place 0 sits at the margin and place 1 lies
    // 220 further left, which leaves 8 between badges 212 wide. A badge starts hidden and is
    // returned so that the showroom can reveal it.
    Object& addBadge(std::string name, const std::string& term, int fromRight) {
        constexpr Color kGold = Color::hex(0xf3c85a);
        const Placement place =
            Placement::at(ui::kTopRight, {-kScreenMargin - 220 * float(fromRight), -102}, {212, 48});
        Object& badge = addPanel(canvas_, std::move(name), place, Color::hex(0x2b2410, 0.85f), kControlRadius);
        addImage(badge, "Edge", Placement::fill(), ui::Sprite::rounded(kControlRadius, 1.5f), kGold);
        addIcon(badge, "Icon", Placement::at(ui::kLeftEdge, {12, 0}, Vec2(30)), "licence", kGold);
        addLabel(badge, "Badge", Placement::at(ui::kRightEdge, {-8, 0}, {156, 40}), term,
                 {.size = 15, .color = kGold, .weight = FontWeight::Bold});
        badge.hide();
        return badge;
    }

    // Members are initialised in this order, whatever the constructor's list says. languages_ is
    // built from dialogs_ and click_, and must stay below them.
    Object& canvas_;
    Game& game_;
    DemoManager& showroom_;
    LoadingScreen& loading_;
    AudioSource& click_;
    Object& menu_;
    Object& dialogs_;
    ButtonScript& buttons_;
    Languagemenu& languages_;
};

} // namespace

void addMainMenu(Object& canvas, DemoManager& showroom, LoadingScreen& loading) {
    // The builder is gone at the end of this statement. Handlers that outlive it therefore capture
    // the objects they need, not `this`; keep to that when adding one.
    MainMenuBuilder(canvas, showroom, loading).build();
}

} // namespace rw::content
