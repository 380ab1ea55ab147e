/*
 * Builds the garage's view and ties it to the DemoManager in both directions: buttons call its
 * methods, and its fields receive the objects it works with. Whatever depends on the car in view
 * listens to onCarShown. Everything hangs on the box `Carok`: the caption, the help line and the
 * touch blocker directly, the rest under `Controls`. Inside that, `Browsing` holds what serves to
 * choose a car, while the two effect buttons stand beside it and are returned for the caller to
 * connect.
 */
#include "content/screens/garage_screen.hpp"

#include "common/build_settings.hpp"
#include "common/pref_keys.hpp"
#include "content/screens/front_end_kit.hpp"
#include "content/screens/palette_panel.hpp"
#include "engine/services/web_link.hpp"
#include "shell/cameras/motions.hpp"
#include "shell/showroom/demo_manager.hpp"

namespace rw::content {

using namespace theme;

namespace {

using enum CarSlot;

// The bottom row ends at 28 + 64 = 92. The hints and the channel button add 10 and start at 102.
constexpr float kRowBottom = 28, kRowHeight = 64;

// Ties a locked car to its button's name and to the method that the button calls. A pointer to
// member is needed because every car here has a method of its own.
struct VideoHint {
    CarSlot car;
    const char* name;
    void (DemoManager::*watch)();
};
constexpr VideoHint kVideoHints[] = {
    {Bruiser, "GoGod", &DemoManager::GoGod},  {Fenrir, "GoGod2", &DemoManager::GoGod2},
    {Razor, "GoGod3", &DemoManager::GoGod3},  {Zephyr, "GoGod4", &DemoManager::GoGod4},
    {Apogee, "GoGod5", &DemoManager::GoGod5},
};
// These need no button, so they can all share one notice.
constexpr CarSlot kGiftCars[] = {Talon, Aria, Patrol, Meridian, Pulse};

DemoManager::Stand& standOf(DemoManager& showroom, CarSlot slot) {
    // The slot's number is the index, so sportsCars must already have a stand for every slot used
    // here.
    return showroom.sportsCars[std::size_t(number(slot))];
}

/// A notice above the palette, leaving `buttonRoom` free on its right.
Object& addHint(Object& parent, std::string name, std::string term, float buttonRoom) {
    Object& hint = addPanel(parent, std::move(name),
                            Placement::at(ui::kBottom, {0, kRowBottom + kRowHeight + 10}, {636, 68}), kDialog);
    Object& icon =
        addIcon(hint, "Icon", {ui::kLeftEdge, ui::kLeftEdge, ui::kCentre, {36, 0}, Vec2(34)}, "gift", kCaution)
            .object();
    // Starting at -8 with a target of 8 makes the gift rock evenly about the upright.
    icon.setLocalEulerAngles({0, 0, -8});
    icon.add<RotateYoyo>().targetAngle = {0, 0, 8};
    // The text starts 68 in and stops 16 short of the right edge or of the button's room. With 190
    // of room the 636 wide panel leaves 362, so the text ends at 430 and the button starts at 436.
    addLabel(hint, "Hint", {{0, 0}, {1, 1}, ui::kLeftEdge, {68, 0}, {-84 - buttonRoom, -12}}, std::move(term),
             {.size = 17, .align = ui::kLeftEdge});
    hint.hide();
    return hint;
}

void addLockHints(Object& parent, DemoManager& showroom) {
    Object& giftHint = addHint(parent, "GiftCarText", "garage.hint.gift", 0);
    // Five stands point at the same object: showing or hiding it for one car does so for the
    // others.
    for (CarSlot car : kGiftCars)
        standOf(showroom, car).lockHint = giftHint;
    // Each of these cars gets its own notice, because the button in it calls that car's method.
    // All the buttons use the key W, so no two of the notices should be up together.
    for (const auto& [car, name, watch] : kVideoHints) {
        constexpr float kWidth = 190;
        Object& hint = addHint(parent, "GodCarText", "garage.hint.video", kWidth);
        addButton(hint, name, Placement::at(ui::kRightEdge, {-10, 0}, {kWidth, 48}),
                  {.term = "garage.watch", .icon = "play", .tone = Tone::Primary, .key = Key::W})
            .onClick.subscribe(showroom, watch);
        standOf(showroom, car).lockHint = hint;
    }
}

void addConfirmation(Object& parent, DemoManager& showroom) {
    // The button and the locked mark share this place, and both start hidden. Only one of them
    // should be shown at a time.
    const Placement place = Placement::at(ui::kBottomRight, {-kScreenMargin, kRowBottom}, {240, kRowHeight});
    ui::Button& ok = addButton(parent, "CarSelectok", place,
                               {.term = "garage.choose", .icon = "check", .tone = Tone::Primary, .key = Key::Return});
    ok.onClick.subscribe(showroom, &DemoManager::CarSelectok);
    showroom.CarSelectOkBtn = ok.object();

    Object& locked = addPanel(parent, "Locked", place, kPanel, kControlRadius);
    addIcon(locked, "Icon", Placement::at(ui::kLeftEdge, {16, 0}, Vec2(28)), "lock", kCaution);
    ui::Text& label = addLabel(locked, "Label", Placement::at(ui::kRightEdge, {-12, 0}, {176, 52}), {},
                               {.size = 19, .color = kCaution, .weight = FontWeight::Bold});
    // The label is captured by reference and has to exist for as long as this can be called.
    showroom.onCarShown.subscribe(label, [&label](CarSlot slot) {
        // Two cars have a reason of their own and the others share the general one. The words are
        // set for every car shown, locked or not; the mark's visibility is not touched here.
        label.setTerm(slot == Scarlet     ? "garage.locked.function"
                      : slot == RazorOpen ? "garage.locked.road"
                                          : "garage.locked");
    });
    showroom.lockedMark = locked;
    ok.object().hide();
    locked.hide();
}

void addArrows(Object& parent, DemoManager& showroom) {
    constexpr Vec2 kSize{64, 96};
    // A common box lets both arrows be hidden as one object.
    Object& arrows = addBox(parent, "changebutton");
    addIconButton(arrows, "showPreviousCar", Placement::at(ui::kLeftEdge, {kScreenMargin, 0}, kSize), "back", Key::Left)
        .onClick.subscribe(showroom, &DemoManager::showPreviousCar);
    addIconButton(arrows, "showNextCar", Placement::at(ui::kRightEdge, {-kScreenMargin, 0}, kSize), "next", Key::Right)
        .onClick.subscribe(showroom, &DemoManager::showNextCar);
    showroom.changebutton = arrows;
}

/// Where the palette would be, for the cars that come in one finish only.
void addOneFinishNote(Object& parent, DemoManager& showroom) {
    Object& note = addPanel(parent, "OneFinish", Placement::at(ui::kBottom, {0, kRowBottom}, {420, kRowHeight}));
    addIcon(note, "Icon", Placement::at(ui::kLeftEdge, {18, 0}, Vec2(28)), "paint", kMutedText);
    // The text starts 58 in, past the icon, and ends 16 short of the right edge: 420 - 74 = 346
    // wide.
    addLabel(note, "Note", {{0, 0}, {1, 1}, ui::kLeftEdge, {58, 0}, {-74, -12}}, "garage.oneFinish",
             {.size = 18, .color = kMutedText, .align = ui::kLeftEdge});
    showroom.oneFinishNote = note;
    note.hide();
}

void addButtonRows(Object& parent, DemoManager& showroom) {
    // Makes one row for every slot, including cars that may have no buttons to put in it. The rows
    // lie on top of one another in the same corner, so all start hidden and only the shown car's
    // should be visible.
    for (int slot = 0; slot < kCarSlotCount; ++slot) {
        Object& row = addStack(parent, format("CarButtons{}", slot),
                               Placement::at(ui::kTopRight, {-kScreenMargin, -kScreenMargin}, {700, kRowHeight}),
                               ui::Stack::Direction::Left);
        row.hide();
        standOf(showroom, CarSlot(slot)).ownButtons = row;
    }
}

void addChannelButton(Object& parent, DemoManager& showroom) {
    ui::Button& button =
        addButton(parent, "openCarChannel",
                  Placement::at(ui::kBottomRight, {-kScreenMargin, kRowBottom + kRowHeight + 10}, {240, 48}),
                  {.term = "menu.channel", .icon = "video", .tone = Tone::Glass, .key = Key::V});
    button.onClick.subscribe(showroom, &DemoManager::openCarChannel);
    showroom.onCarShown.subscribe(button, [&button](CarSlot slot) {
        Game& game = button.game();
        // The link depends on the chosen language and is looked up afresh for each car, so a
        // change of language counts from the next car shown.
        const std::string& link = game.shared<BuildSettings>().channelLink(game.prefs().getInt(pref::Language));
        // Both conditions must hold: a usable link for the language, and a video for this car.
        button.object().setActive(isWebLink(link) && DemoManager::hasChannelVideo(slot));
    });
}

} // namespace

std::string carNameTerm(CarSlot slot) {
    // Terms go by the slot's number, so slot 3 reads "car.3.name". Renumbering the slots would
    // attach the names to other cars.
    return format("car.{}.name", number(slot));
}

void addCarCaption(Object& parent, DemoManager& showroom, Vec2 corner, Vec2 offset) {
    // The two lines fill the height exactly: 24 for the class and 54 for the name make 78.
    Object& caption = addBox(parent, "CarCaption", Placement::at(corner, offset, {400, 78}));
    // The corner's x doubles as the alignment of the text, so a caption in a right-hand corner is
    // set flush right.
    const Vec2 align{corner.x, 0.5f};
    ui::Text& kind =
        addLabel(caption, "CarClass", Placement::at(ui::kTop, {}, {400, 24}), {},
                 {.size = 18, .color = kAccent, .weight = FontWeight::Bold, .align = align, .shadow = true});
    ui::Text& name = addLabel(caption, "CarName", Placement::at(ui::kBottom, {}, {400, 54}), {},
                              {.size = 44, .weight = FontWeight::Bold, .align = align, .shadow = true});
    // One subscription changes both lines, so the name and the class always belong to the same
    // car.
    showroom.onCarShown.subscribe(name, [&name, &kind](CarSlot slot) {
        name.setTerm(carNameTerm(slot));
        kind.setTerm(format("car.{}.class", number(slot)));
    });
}

GarageScreen addGarageScreen(Object& canvas, DemoManager& showroom) {
    Object& view = addBox(canvas, "Carok");
    showroom.Carok = view;
    constexpr Vec2 kBackSize{56, 56};
    // Clears the back button: 36 + 56 + 16 = 108.
    constexpr float kCaptionLeft = kScreenMargin + kBackSize.x + 16;
    addCarCaption(view, showroom, ui::kTopLeft, {kCaptionLeft, -28});
    ui::Text& help = addLabel(view, "Help", Placement::at(ui::kTopLeft, {kCaptionLeft, -110}, {400, 22}), "garage.drag",
                              {.size = 15, .color = kMutedText, .align = ui::kLeftEdge, .shadow = true});

    GarageScreen screen;
    // Collects what is to stay in view when the rest is covered. The caption is found by its name,
    // which must match the one given in addCarCaption.
    screen.uncovered = {view.child("CarCaption"), help.object()};
    Object& controls = addBox(view, "Controls");
    // This group covers the browsing controls and the effect buttons, but not the caption or the
    // help line, which hang on the view itself.
    screen.controls = controls.add<ui::Group>();
    Object& browsing = addBox(controls, "Browsing");
    screen.browsing = browsing;
    addIconButton(browsing, "leaveGarage", Placement::at(ui::kTopLeft, {kScreenMargin, -36}, kBackSize), "back",
                  Key::Escape)
        .onClick.subscribe(showroom, &DemoManager::leaveGarage);
    addArrows(browsing, showroom);
    addButtonRows(browsing, showroom);
    addLockHints(browsing, showroom);
    addConfirmation(browsing, showroom);
    addChannelButton(browsing, showroom);
    // The palette has to be bound and its root handed over; the showroom needs both to work with
    // it.
    const PalettePanel palette = addPalettePanel(browsing, "colormenu", ui::kBottom, {0, kRowBottom}, 1);
    palette.bind(showroom);
    showroom.colormenu = palette.root;
    addOneFinishNote(browsing, showroom);

    // Captures by reference, so it must not be kept beyond this function. The parent is
    // `controls`, not `browsing`, so hiding the latter leaves these buttons in place.
    const auto addEffectButton = [&](std::string name, float x, std::string term, std::string icon,
                                     Key key) -> ui::Button& {
        return addButton(controls, std::move(name), Placement::at(ui::kBottomLeft, {x, kRowBottom}, {114, kRowHeight}),
                         {.term = std::move(term), .icon = std::move(icon), .tone = Tone::Glass, .key = key});
    };
    screen.explode = addEffectButton("UIExplode", kScreenMargin, "garage.explode", "layers", Key::I);
    // 126 further right: the first button's 114 and a space of 12.
    screen.lights = addEffectButton("UILightFlare", kScreenMargin + 126, "garage.lights", "sparkle", Key::L);
    screen.uncovered.insert(screen.uncovered.end(), {screen.explode->object(), screen.lights->object()});
    // Starts as "off"; the caller must change the term when it switches the lights.
    screen.lightState = addLabel(screen.lights->object(), "State", Placement::at(ui::kTopLeft, {6, -6}, {34, 16}),
                                 "garage.off", {.size = 12, .color = kAccent, .weight = FontWeight::Bold});

    // Unseen, but it takes every touch until the colour wave is over.
    ui::Image& blocker = addImage(view, "ChangeDealyI", Placement::fill(), {}, kClear);
    blocker.blocksPointers = true;
    showroom.ChangeDealyI = blocker.object();
    blocker.object().hide();
    // Hidden only after all parts are in place; the showroom holds the view as `Carok` for showing
    // it later.
    view.hide();
    return screen;
}

} // namespace rw::content
