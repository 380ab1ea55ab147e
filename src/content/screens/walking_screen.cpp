/*
 * Builds the canvas for moving about on foot and wires its widgets to a CGUI component, which
 * keeps references to them and handles many of the presses. The character and the gui are linked
 * first, since the helpers reach the character through the gui. Controls, prompt and inventory
 * then go under one gameplay box, and the options dialog goes beside it on the canvas. Rows for
 * items, crafting, interactions and qualities are only defined as templates here, each with its
 * script and handlers attached.
 */
#include "content/screens/walking_screen.hpp"

#include "content/sounds/sounds.hpp"
#include "shell/options/settings.hpp"
#include "world/walking/cgui.hpp"
#include "world/walking/character.hpp"
#include "world/walking/character_input.hpp"
#include "world/walking/skill.hpp"
#include "world/walking/virtual_controls.hpp"

namespace rw::content {
namespace {

using namespace theme;
using ui::Sprite;

constexpr float kStickSize = 208, kInset = 44;
constexpr Vec2 kRowSize{300, 46}, kPromptSize{210, 64}, kTabSize{146, 48};
constexpr Vec2 kBagSize{720, 590};

/// Binds no key: the character's input reads them.
ui::Button& addCappedButton(Object& parent, std::string name, const Placement& place, const ButtonStyle& style,
                            Key key) {
    ui::Button& button = addButton(parent, std::move(name), place, style);
    addKeyCap(button.object(), key);
    return button;
}

void addStick(Object& controls, Character& character) {
    // The pad is anchored to the screen's left but pivots on its own right corner, so the x offset
    // includes its width: 44 + 208 = 252 leaves its left edge 44 from the side.
    const Placement place{
        ui::kBottomLeft, ui::kBottomLeft, ui::kBottomRight, {kInset + kStickSize, kInset}, Vec2(kStickSize)};
    Object& ground = addPanel(controls, "MoveBtn", place, kPanel.withAlpha(0.55f), kPill);
    addImage(ground, "Rim", Placement::fill(), Sprite::rounded(kPill, 2), kText.withAlpha(0.45f));
    // The arrow is pinned to the top of its box, and turning the box carries it round to each
    // side, so one icon serves the four directions.
    for (const float angle : {0.0f, 90.0f, 180.0f, 270.0f}) {
        Object& arm = addBox(ground, "Direction");
        arm.setLocalEulerAngles({0, 0, angle});
        addIcon(arm, "Arrow", Placement::at(ui::kTop, {0, -10}, Vec2(26)), "up", kMutedText);
    }
    // Replaces the placement that addKeyCap gave. With a height of 17 and its foot 24 below the
    // pad, the cap clears the pad's edge by 7.
    addKeyCap(ground, "◀ ▲ ▼ ▶").get<ui::Box>()->placement = Placement::at(ui::kBottom, {0, -24}, {72, 17});
    ground.add<ui::Control>();
    ground.add<ui::ArrowKeyTarget>(Input::ArrowTarget::Kind::Stick);

    auto& stick = ground.add<VirtualAnalog>();
    stick.joystick = addImage(ground, "Knob", sized(Vec2(84)), Sprite::rounded(kPill), kText.withAlpha(0.92f));
    stick.pressColor = kAccent;
    stick.inputXAxis = "Analog X"; // Sideways it turns the camera, and so the character.
    stick.buttonName = "Run";
    // These two are read once, so the character's inputs and animatorMovement must be set before
    // the screen is built.
    stick.IpManager = character.inputs;
    stick.AniMove = character.animatorMovement;
}

ui::Button& addActionButton(Object& controls, std::string_view name, Vec2 offset, float size, ButtonStyle style,
                            Key key) {
    // Overwrites the tone and radius of the style passed in, so a caller's values for them have no
    // effect.
    style.tone = Tone::Glass;
    style.radius = 26;
    ui::Button& button =
        addCappedButton(controls, std::string(name), Placement::at(ui::kBottomRight, offset, Vec2(size)), style, key);
    // One name serves both the object and the VirtualButton's input, so renaming a button also
    // changes the input name that it carries.
    auto& states = button.object().add<VirtualButton>();
    states.inputName = name;
    states.pressColor = kPressed;
    return button;
}

void addControls(CGUI& gui, Object& gameplay) {
    Object& controls = addBox(gameplay, "Controls");
    gui.controls = controls;
    addStick(controls, *gui.character);
    // Jump takes the corner at 120 square. Use lies 136 further left and the bag 136 further up,
    // so each is 16 clear of it.
    addActionButton(controls, InputManager::kJumpButton, {-kInset, kInset}, 120, {"foot.jump", "jump"},
                    InputManager::kJump);
    ui::Button& use = addActionButton(controls, InputManager::kUseItemButton, {-kInset - 136, kInset}, 92,
                                      {"foot.use", "apple"}, InputManager::kUseItem);
    gui.useButton = use.object();
    gui.useIcon = iconOf(use);
    // ShowInventory takes an argument, so a lambda passes it where the other buttons name their
    // handler directly.
    addActionButton(controls, "ShowInventory", {-kInset, kInset + 136}, 92, {"foot.bag", "bag"},
                    InputManager::kShowInventory)
        .onClick.subscribe(gui, [&gui] { gui.ShowInventory(true); });
    addIconButton(controls, "ShowMainMenu", Placement::at(ui::kTopRight, {-kMargin, -136}, Vec2(56)), "screen")
        .onClick.subscribe(gui, &CGUI::ShowMainMenu);
    addLabel(controls, "Hint", Placement::at(ui::kBottom, {0, kMargin + 8}, {600, 24}), "foot.hint",
             {.size = kSmallText})
        .plate = kPanel.withAlpha(0.55f);

    // Goes on the character's own object, so building this screen alters the character and not
    // just the canvas.
    gui.skillFirearmsVariables = gui.character->object().add<SkillFirearmsVariables>();
    // A sibling of the controls box, so hiding that box leaves this text in view.
    gui.currentFirearmText = addLabel(gameplay, "Firearm", Placement::at(ui::kTop, {0, -kMargin}, {240, 32}));
}

/// Fills the root of a row's template.
ui::Button& buildRow(Object& root, std::string name, const ButtonStyle& style) {
    root.add<ui::Box>(Placement::at(ui::kTop, {}, kRowSize));
    return addButton(root, std::move(name), Placement::fill(), style);
}

// Defines a template whose root is both the button and the holder of the Row script. The lambda
// carries its own Ref to the gui and a copy of the handler, so it relies on nothing local once
// this function has returned.
template <class Row>
TemplatePtr defineRow(CGUI& gui, std::string name, void (Row::*press)()) {
    return gui.scene().defineTemplate(std::move(name), [owner = Ref(gui), press](Object& root) {
        root.add<ui::Box>(Placement::at(ui::kTop, {}, kRowSize));
        root.add<ui::Image>(Sprite::rounded(kControlRadius), kControl);
        auto& button = root.add<ui::Button>();
        button.pressedColor = kPressed;
        Row& row = root.add<Row>();
        row.gui = owner;
        // The door is a starting picture and the label starts empty; the row keeps references to
        // both so that they can be set for its entry.
        row.icon = addIcon(root, "Icon", Placement::at(ui::kLeftEdge, {12, 0}, Vec2(34)), "door", kWhite);
        row.label =
            addLabel(root, "Label", Placement::at(ui::kLeftEdge, {60, 0}, {220, 30}), {}, {.align = ui::kLeftEdge});
        button.onClick.subscribe(row, press);
        // An interaction is selected on the way down and carried out on the click, so Select runs
        // before Interact. The item and crafting rows pass Select as their click handler, and need
        // no second subscription.
        if constexpr (std::is_same_v<Row, InteractionButton>)
            button.onDown.subscribe(row, &Row::Select);
    });
}

// Adds the single prompt, the list of interactions and the cancel button. Despite the name of the
// field that receives it, interactionButtonTemplate, the prompt is a live button in the scene,
// hidden at first. The list's box gets the same placement, so both come up in the same spot.
void addPrompt(CGUI& gui, Object& gameplay) {
    const Placement place = Placement::at(ui::kCentre, {230, -40}, kPromptSize);
    ui::Button& button = addCappedButton(gameplay, "Interact", place, {"foot.get_in", "door", Tone::Primary},
                                         InputManager::kStartInteraction);
    auto& prompt = button.object().add<InteractionButton>();
    prompt.gui = gui;
    prompt.label = labelOf(button);
    button.onClick.subscribe(prompt, &InteractionButton::Interact);
    button.object().hide();
    gui.interactionButtonTemplate = prompt;
    gui.interactionButtons = {defineRow(gui, "InteractionButton", &InteractionButton::Interact),
                              addBox(gameplay, "InteractionMenu", place)};

    // The key is part of the style here, unlike for the capped buttons, which only display theirs.
    ui::Button& stop = addButton(gameplay, "stop", Placement::at(ui::kBottom, {0, 80}, {180, kButtonHeight}),
                                 {"foot.cancel", "close", Tone::Glass, InputManager::kStopInteraction});
    stop.onClick.subscribe(gui, &CGUI::stop);
    gui.stopButton = stop.object();
    gui.stopButton->hide();
}

Object& addOutline(Object& parent, std::string name, const Placement& place) {
    return addImage(parent, std::move(name), place, Sprite::rounded(kControlRadius, 3), kAccent).object();
}

void addDescription(CGUI& gui, Object& window) {
    Object& panel = addPanel(window, "Description", Placement::at(ui::kBottomRight, {-kPadding, kPadding}, {348, 476}),
                             kWell, kControlRadius);
    gui.itemDescriptionPanel = panel;
    gui.itemPicture = addIcon(panel, "Picture", Placement::at(ui::kTop, {0, -36}, Vec2(150)), "apple", kWhite);
    gui.itemTitle = addHeading(panel, "Name", Placement::at(ui::kTop, {0, -204}, {300, 44}));
    gui.itemDescriptionText = addLabel(panel, "About", Placement::at(ui::kTop, {0, -254}, {300, 84}), {},
                                       {.color = kMutedText, .align = ui::kTop});
    gui.itemStatus =
        addLabel(panel, "Status", Placement::at(ui::kBottom, {0, 92}, {300, 26}), {}, {.size = 18, .color = kAccent});

    // Both buttons use this place, so they lie on top of each other if shown together. The gui
    // holds each one's object and can switch them separately.
    const Placement action = Placement::at(ui::kBottom, {0, kPadding}, {300, kButtonHeight});
    ui::Button& equip = addButton(panel, "EquipConsumableItem", action, {"foot.equip", "check", Tone::Primary});
    ui::Button& craft = addButton(panel, "CraftItem", action, {"foot.craft", "wrench", Tone::Primary});
    equip.onClick.subscribe(gui, &CGUI::EquipConsumableItem);
    craft.onClick.subscribe(gui, &CGUI::CraftItem);
    gui.equipButton = equip.object();
    gui.craftButton = craft.object();
}

void addInventory(CGUI& gui, Object& gameplay) {
    gui.inventoryAndCrafting = addScrim(gameplay, "InventoryAndCrafting");
    gui.inventoryAndCrafting->hide();
    Object& window = addPanel(*gui.inventoryAndCrafting, "Window", sized(kBagSize), kDialog);

    const Placement tab = Placement::at(ui::kTopLeft, {kPadding, -kPadding}, kTabSize);
    ui::Button& items = addButton(window, "UpdateItems", tab, {"foot.items", "bag"});
    ui::Button& crafting = addButton(window, "UpdateCraftMenu", tab, {"foot.crafting", "wrench"});
    // Both tabs have the same placement and differ in local position alone. The outline made below
    // shares that placement too, so giving it a tab's local position puts it round that tab.
    crafting.object().setLocalPosition(kRight * (kTabSize.x + kGap));
    items.onClick.subscribe(gui, &CGUI::UpdateItems);
    crafting.onClick.subscribe(gui, &CGUI::UpdateCraftMenu);
    gui.selectInventoryButton = items.object();
    gui.selectCraftButton = crafting.object();
    gui.inventoryCraftSelector = addOutline(window, "TabSelector", tab);
    ui::Button& close = addIconButton(window, "closeMenus", Placement::at(ui::kTopRight, Vec2(-kPadding), Vec2(48)),
                                      "close", InputManager::kHideMenu);
    close.onClick.subscribe(gui, &CGUI::closeMenus);

    const Placement column = Placement::at(ui::kTopLeft, {kPadding, -90}, kRowSize);
    Object& rows = addBox(window, "Rows", column);
    // Both lists put their rows in the same box, from different templates, so rows of the two
    // kinds would compete for the same space.
    gui.itemButtons = {defineRow(gui, "ItemButton", &ItemButton::Select), rows};
    gui.craftButtons = {defineRow(gui, "CraftItemButton", &CraftItemButton::Select), rows};
    // Starts on the first row's place. It belongs to the window and not to the rows box, so
    // removing the rows leaves it alone.
    gui.itemSelector = addOutline(window, "RowSelector", column);
    addDescription(gui, window);
}

void addMainMenu(CGUI& gui, Object& canvas) {
    const Dialog dialog = addDialog(canvas, "MainMenu", {680, 430}, "foot.options");
    gui.mainMenuElements = dialog.root;
    const Placement qualities = Placement::at(ui::kTopLeft, {}, kRowSize);
    gui.qualityButtons.parent = addBox(*dialog.body, "Quality", qualities);
    gui.qualitySelector = addOutline(*dialog.body, "QualitySelector", qualities);
    // A row starts with the term of quality 0; through qualityName its script can reach the label
    // to change it.
    gui.qualityButtons.row = gui.scene().defineTemplate("QualityButton", [](Object& root) {
        ui::Button& button = buildRow(root, "ChangeQuality", {.term = "foot.quality.0"});
        auto& quality = root.add<QualityButton>();
        quality.qualityName = labelOf(button);
        button.onClick.subscribe(quality, &QualityButton::ChangeQuality);
    });

    // Adds one button under the last. `top` lives in the closure, hence `mutable`, and the order
    // of the calls is the order on screen: 0, -77, -154 and -231, with 12 between buttons 65 high.
    auto next = [&, top = 0.0f](std::string name, const ButtonStyle& style, void (CGUI::*handler)()) mutable {
        addButton(*dialog.body, std::move(name), Placement::at(ui::kTopRight, {0, top}, {300, 65}), style)
            .onClick.subscribe(gui, handler);
        top -= 77;
    };
    next("Play", {"pause.resume", "play", Tone::Primary, Key::Return}, &CGUI::Play);
    next("Fullscreen", {"foot.fullscreen", "screen"}, &CGUI::Fullscreen);
    next("Restart", {"pause.replay", "replay"}, &CGUI::Restart);
    next("Exit", {"pause.quit", "exit"}, &CGUI::Exit);
}

} // namespace

Object& addWalkingScreen(Object& parent, Character& character) {
    Object& canvas = addCanvas(parent, "CharUi");
    auto& gui = canvas.add<CGUI>();
    // Both links must be in place before the helpers run: addControls dereferences gui.character
    // to build the stick.
    character.gui = gui;
    gui.character = character;
    gui.guiAudio = canvas.add<AudioSource>();
    gui.failSound = soundClip(Sound::Penalty);
    gui.buildSound = soundClip(Sound::Pickup);

    gui.gameplayElements = addBox(canvas, "Gameplay");
    addControls(gui, *gui.gameplayElements);
    addPrompt(gui, *gui.gameplayElements);
    addInventory(gui, *gui.gameplayElements);
    // The dialog hangs from the canvas and not from the gameplay box, so it can show while that
    // box is hidden.
    addMainMenu(gui, canvas);
    return canvas;
}

} // namespace rw::content
