// "ConnectScene" and "LobbyScene": a column of controls beside the player's car.
#include "content/race/race_day.hpp"
#include "content/scenes/online_scenes.hpp"
#include "content/screens/front_end_kit.hpp"
#include "content/screens/online_screens.hpp"
#include "content/showroom/studio.hpp"
#include "content/sounds/sounds.hpp"
#include "multiplayer/online/connect_to_server.hpp"
#include "multiplayer/online/lobby.hpp"

namespace rw::content {
namespace {

using namespace theme;
using ui::Sprite;

constexpr Vec2 kColumn{620, 648};
// Two seats and the gap between them fill the width of the column exactly.
constexpr Vec2 kSeat{(kColumn.x - kGap) / 2, 80};
constexpr int kAvatars = 8;
constexpr int kLongestRoomName = 24; // Characters, which always fit the protocol's bytes

/// A rectangle of the column, measured from its top left.
Placement at(float left, float top, Vec2 size) {
    // The y axis points up, so a distance down from the top becomes negative: at(0, 68, size) lies
    // 68 below the top edge.
    return Placement::at(ui::kTopLeft, {left, -top}, size);
}

Object& addStage(Scene& scene) {
    addChosenCar(buildStudio(scene));
    const Pose view = studioViewpoint(140, 10, 13.5f, 13.5f);
    addStudioCamera(scene.addObject("Camera", view.position, view.rotation));
    Object& canvas = addCanvas(scene, "Canvas", Depth::Menu);
    addLeftShade(canvas, 860);
    addWordmark(canvas, ui::kTopRight, Vec2(-kScreenMargin), 36);
    // wire() gives a button its click by searching the button's parents for an AudioSource, so
    // this one on the canvas serves the wired buttons below it. Without it the search would have
    // nothing to play.
    addSound(canvas, Sound::ButtonClick);
    return canvas;
}

Object& addColumn(Object& canvas, std::string name) {
    return addBox(canvas, std::move(name), Placement::at(ui::kLeftEdge, {kScreenMargin, 0}, kColumn));
}

// Returns the text so that the room panel can start with an empty title and keep hold of it for
// the room's name. Wrapping is off, so a long name cannot run onto a second line.
ui::Text& addTitle(Object& column, float top, std::string term) {
    ui::Text& title = addLabel(column, "Title", at(0, top, {kColumn.x, 56}), std::move(term),
                               {.size = 40, .weight = FontWeight::Bold, .align = ui::kLeftEdge});
    title.wrap = false;
    return title;
}

ui::Text& addNote(Object& column, std::string name, const Placement& placement, std::string term, Color color) {
    return addLabel(column, std::move(name), placement, std::move(term),
                    {.size = 18, .color = color, .align = ui::kLeftEdge});
}

template <class Owner>
ui::Button& wire(ui::Button& button, Owner& owner, void (Owner::*handler)()) {
    // The source is looked up at the click and not while wiring, because the buttons of a template
    // are wired before their item hangs below a canvas.
    button.onClick.subscribe(button, [&button] { button.object().getInParents<AudioSource>()->play(); });
    button.onClick.subscribe(owner, handler);
    return button;
}

ui::Button& addBackButton(Object& column, std::string name, std::string term) {
    return addButton(column, std::move(name), Placement::at(ui::kBottomLeft, {}, {200, kButtonHeight}),
                     {.term = std::move(term), .icon = "back", .key = Key::Escape});
}

// Template for one row of the room list, as wide as the list inside its well: the column less a
// gap on either side. The button fills the row and holds everything else as children, so the whole
// row can be clicked. The name ends 58 + 340 = 398 from the left and the users icon begins 158 +
// 24 = 182 from the right, so the row must stay at least 580 wide.
void buildRoomItem(Object& root) {
    root.add<ui::Box>(sized({kColumn.x - 2 * kGap, 60}));
    auto& item = root.add<RoomItem>();
    Object& row = wire(addButton(root, "OnClickItem", Placement::fill(), {}), item, &RoomItem::OnClickItem).object();
    addIcon(row, "Flag", Placement::at(ui::kLeftEdge, {16, 0}, Vec2(28)), "flag", kAccent);
    item.roomName = addLabel(row, "roomName", Placement::at(ui::kLeftEdge, {58, 0}, {340, 40}), {},
                             {.weight = FontWeight::Bold, .align = ui::kLeftEdge});
    item.roomName->wrap = false;
    addIcon(row, "Users", Placement::at(ui::kRightEdge, {-158, 0}, Vec2(24)), "users", kMutedText);
    item.userCount = addNote(row, "userCount", Placement::at(ui::kRightEdge, {-104, 0}, {46, 30}), {}, kText);
    addLabel(row, "Join", Placement::at(ui::kRightEdge, {-16, 0}, {70, 30}), "online.join",
             {.color = kAccent, .weight = FontWeight::Bold, .align = ui::kRightEdge});
}

// Template for one player's seat. Avatar and name are left empty here, and PlayerItem keeps
// references to the parts that differ from player to player.
void buildPlayerItem(Object& root) {
    root.add<ui::Box>(sized(kSeat));
    auto& item = root.add<PlayerItem>();
    item.backgroundImage = root.add<ui::Image>(Sprite::rounded(kControlRadius), Color::hex(0x1d2939));
    item.highlightColor = Color::hex(0x14466f);
    // Pushed in order, so that an index into avatars is also the number in the sprite's name:
    // index 3 is "avatar_3".
    for (int i = 0; i < kAvatars; ++i)
        item.avatars.push_back(Sprite::icon(format("avatar_{}", i)));
    item.playerAvatar = addImage(root, "playerAvatar", Placement::at(ui::kLeftEdge, {8, 0}, Vec2(64)), {});
    item.playerName = addLabel(root, "playerName", Placement::at(ui::kLeftEdge, {80, 0}, {122, 30}), {},
                               {.size = 20, .weight = FontWeight::Bold, .align = ui::kLeftEdge});
    item.playerName->wrap = false;
    item.hostMark = addLabel(root, "Host", Placement::at(ui::kBottomLeft, {80, 6}, {100, 19}), "online.host",
                             {.size = 14, .color = kCaution, .weight = FontWeight::Bold, .align = ui::kLeftEdge})
                        .object();

    const auto addSmall = [&](std::string name, float x, const ButtonStyle& style, void (PlayerItem::*handler)()) {
        ui::Button& button =
            addButton(root, std::move(name), Placement::at(ui::kRightEdge, {x, 0}, Vec2(kMinTarget)), style);
        // Both arrows and the kick button pass through here and start hidden, so a new item offers
        // none of them until they are shown.
        wire(button, item, handler).object().hide();
        return Ref(button.object());
    };
    item.leftArrow = addSmall("OnClickLeftArrow", -56, {.icon = "back"}, &PlayerItem::OnClickLeftArrow);
    item.rightArrow = addSmall("OnClickRightArrow", -8, {.icon = "next"}, &PlayerItem::OnClickRightArrow);
    // The kick button takes the same place as the right arrow, so one item must not show both.
    item.kickButton = addSmall("KickPlayer", -8, {.icon = "close", .tone = Tone::Danger}, &PlayerItem::KickPlayer);
}

// lobby.watch must be set before this call, because the back button is wired to it.
void addRoomList(Object& canvas, LobbyManager& lobby) {
    Object& column = *(lobby.lobbyPanel = addColumn(canvas, "lobbyPanel"));
    addTitle(column, 0, "online.lobby");
    addSectionLabel(column, at(0, 68, {kColumn.x, 24}), "online.openRooms");
    Object& well = addPanel(column, "Rooms", at(0, 98, {kColumn.x, 330}));
    lobby.contentObject = addList(well, "RoomList", Placement::fill(kGap));
    lobby.noRoomsText =
        addLabel(well, "NoRooms", sized({400, 90}), "online.noRooms", {.size = 19, .color = kMutedText}).object();

    addSectionLabel(column, at(0, 444, {kColumn.x, 24}), "online.newRoom");
    lobby.roomInputField = addTextField(column, "roomInputField", at(0, 474, {412, kButtonHeight}), "online.roomHint");
    lobby.roomInputField->maxLength = kLongestRoomName;
    // Enter in the field and the create button lead to the same CreateRoom, but only the button is
    // wired with a click sound.
    lobby.roomInputField->onSubmit.subscribe(lobby, &LobbyManager::CreateRoom);
    // Its centre, 502 + 18 = 520, is also that of the button, 420 + 100, which is added later and
    // lies on top.
    addSpinner(column, at(502, 484, Vec2(36))); // The button hides it.
    ui::Button& create = addButton(column, "CreateRoom", at(420, 474, {200, kButtonHeight}),
                                   {.term = "online.create", .icon = "plus", .tone = Tone::Primary});
    lobby.createroomButton = wire(create, lobby, &LobbyManager::CreateRoom).object();
    lobby.message = addNote(column, "Message", at(0, 538, {kColumn.x, 44}), {}, kCaution);
    wire(addBackButton(column, "BackToMenu", "race.home"), *lobby.watch, &ConnectionWatch::BackToMenu);
}

// Makes a grid two seats wide and four high, 4 * 80 plus three gaps, which is room for eight.
// addRoom calls it twice and both grids get the same place, so free seats and players fall on the
// same cells.
Object& addSeats(Object& column, std::string name) {
    Object& seats =
        addStack(column, std::move(name), at(0, 98, {kColumn.x, 4 * kSeat.y + 3 * kGap}), ui::Stack::Direction::Right);
    seats.get<ui::Stack>()->wrapAfter = 2;
    return seats;
}

void addRoom(Object& canvas, LobbyManager& lobby) {
    Object& column = *(lobby.roomPanel = addColumn(canvas, "roomPanel"));
    // The room starts hidden, since the lobby opens on the list of rooms.
    column.hide();
    lobby.roomName = addTitle(column, 0, {});
    addSectionLabel(column, at(0, 68, {kColumn.x, 24}), "online.drivers");
    // The free seats come first and so lie beneath: a player's item has the size of a seat and
    // covers one, and the seats still free remain in view. The loop makes net::kMaxPlayers of
    // them, which must not exceed the eight that fit.
    Object& empty = addSeats(column, "FreeSeats");
    for (std::size_t i = 0; i < net::kMaxPlayers; ++i)
        addIcon(addPanel(empty, "Seat", sized(kSeat), kPanel, kControlRadius), "Icon",
                Placement::at(ui::kLeftEdge, {22, 0}, Vec2(36)), "user", kOutline);
    lobby.playerItemParent = addSeats(column, "Players");

    auto& laps = column.add<LapSelectorMP>();
    // The panel has to be set before bind(), because the count row is built inside it.
    laps.LapsPanel = addPanel(column, "LapsPanel", at(0, 458, {kColumn.x, 72}), kPanel, kControlRadius);
    bind(laps, addCountRow(*laps.LapsPanel, "Lap",
                           Placement::at(ui::kRightEdge, {-kGap, 0}, {kColumn.x - 30, kButtonHeight}), "race.laps"));

    // Three notes share this one place, so no more than one should be shown at a time.
    const Placement note = at(0, 538, {kColumn.x, 44});
    lobby.waitingHostText = addNote(column, "waitingHostText", note, "online.waitingHost", kMutedText).object();
    lobby.aloneText = addNote(column, "aloneText", note, "online.alone", kMutedText).object();
    lobby.loadingText = addNote(column, "loadingText", note, "online.ready", kMutedText).object();
    wire(addBackButton(column, "OnClickLeaveRoom", "online.leave"), lobby, &LobbyManager::OnClickLeaveRoom);
    ui::Button& play =
        addButton(column, "OnClickPlayButton", Placement::at(ui::kBottomRight, {}, {kSeat.x, kButtonHeight}),
                  {.term = "race.play", .icon = "flag", .tone = Tone::Primary, .key = Key::Return});
    lobby.playButton = wire(play, lobby, &LobbyManager::OnClickPlayButton).object();
}

} // namespace

SceneBuild buildConnect(Scene& scene) {
    constexpr float kWidth = 470;
    Object& canvas = addStage(scene);
    Object& column = addColumn(canvas, "Column");
    auto& connect = canvas.add<ConnectToServer>();
    addTitle(column, 130, "online.title");
    addNote(column, "About", at(0, 190, {kWidth, 52}), "online.about", kMutedText);
    addSectionLabel(column, at(0, 266, {kWidth, 24}), "online.nickname");
    connect.usernameInput =
        addTextField(column, "usernameInput", at(0, 296, {kWidth, kButtonHeight}), "online.nicknameHint");
    connect.usernameInput->onSubmit.subscribe(connect, &ConnectToServer::TestText);
    connect.connectButton = wire(addButton(column, "OnClickConnect", at(0, 366, {kWidth, kButtonHeight + 8}),
                                           {.term = "online.connect", .icon = "globe", .tone = Tone::Primary}),
                                 connect, &ConnectToServer::OnClickConnect);
    // Reads the label from connectButton, so it must follow the statement above, which sets that
    // field.
    connect.connectText = labelOf(*connect.connectButton);
    (connect.MultiImage = addSpinner(column, at(kWidth / 2 - 20, 450, Vec2(40))))->hide();
    // Covers 442 to 498 from the top and so encloses the spinner at 450 to 490; text and spinner
    // would overlap if both were up.
    connect.message = addNote(column, "Message", at(0, 442, {kWidth, 56}), {}, kCaution);
    wire(addBackButton(column, "BackToMenu", "race.home"), connect, &ConnectToServer::BackToMenu);
    co_return;
}

SceneBuild buildLobby(Scene& scene) {
    Object& canvas = addStage(scene);
    auto& lobby = canvas.add<LobbyManager>();
    lobby.watch = addConnectionWatch(scene);
    lobby.roomItemPrefab = scene.defineTemplate("RoomItem", buildRoomItem);
    lobby.playerItemPrefab = scene.defineTemplate("PlayerItem", buildPlayerItem);
    addRoomList(canvas, lobby);
    addRoom(canvas, lobby);
    // Added after both panels, so it covers them for as long as it is shown.
    lobby.BackImage = addBackdrop(canvas, "BackImage");

    // No screen leads to a quick match.
    addHidden(scene, "MatchMaker").add<MatchMaker>().prefab = scene.defineTemplate(
        "QuickMatchCar", [](Object& root) { buildCarModel(root, kDefaultCar, CarDetail::Traffic); });
    co_return;
}

} // namespace rw::content
