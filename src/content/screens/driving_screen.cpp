/*
 * Builds the object tree of the driving interface and returns a DrivingScreen of references into
 * it; no state of the car is read here. addDrivingScreen makes a canvas and on it the faded box
 * `Hud`, then lets each helper fill in its own part of the struct. What must stay visible when the
 * hud fades hangs on the canvas instead. Mirrors and hint arrows come from separate calls, on a
 * canvas or control that the caller names. Positions are worked out from shared sizes, so a
 * changed constant moves the neighbours too.
 */
#include "content/screens/driving_screen.hpp"

#include "content/screens/driving_controls.hpp"
#include "engine/scene/game.hpp"

namespace rw::content {

using namespace theme;
using ui::Sprite;

namespace {

// From one switch to the same point of the next: 56 units and the gap.
constexpr float kSwitchPitch = kSwitchSize.x + kGap;
/// From the middle of the screen to the middle of the innermost switch on either side.
constexpr float kFirstSwitchOffset = 174;
// These give the pictures' proportions: 272 / 68 is 4 : 1 and 140 / 84 is 5 : 3. The rear width
// also decides how far out the score and timer stand.
constexpr Vec2 kRearMirrorSize{272, 68}, kSideMirrorSize{140, 84};
constexpr Vec2 kScoreSize{150, 56};
// The side mirrors hang below the map, so this moves them too.
constexpr float kMapSize = 190;
// Shared by the working and the greyed button, so that one can replace the other without a jump.
constexpr Vec2 kGetOutSize{152, 52}, kGetOutPlace{kMargin, 346};
constexpr float kReasonWidth = 250;

/// Moves its object up and down, in a pause too.
class Bob final : public Component {
public:
    void onFrame() override {
        constexpr float kHeight = 12, kRate = 5;
        // The absolute value turns the sine into hops from 0 to 12 units that never dip below the
        // start. One hop takes pi / 5, about 0.63, of the clock's real time.
        object().setLocalPosition({0, kHeight * std::abs(std::sin(float(game().clock().realTime()) * kRate)), 0});
    }
};

/// `index` counts outwards from the instruments: -1, -2, ... to the left and 1, 2, ... to the right.
Placement switchPlace(int index) {
    // Index -3 gives 174 plus two pitches, and its sign puts that on the left. Zero belongs to
    // neither side and must not be passed.
    const float offset = kFirstSwitchOffset + kSwitchPitch * float(std::abs(index) - 1);
    return Placement::at(ui::kBottom, {sign(float(index)) * offset, kMargin}, kSwitchSize);
}

// Columns count from 0 at the left margin. The four in use span four pitches, the width that the
// car menu below them is given.
Placement topRowPlace(int column) {
    return Placement::at(ui::kTopLeft, {kMargin + kSwitchPitch * float(column), -kMargin}, kSwitchSize);
}

/// Gives a switch other pictures than the plain and the lit icon.
void setPictures(SwitchButton& button, Sprite on, Sprite off) {
    // Both sprites arrive by value, so a caller may pass the button's own `off` as the new `on`:
    // the copy exists before either member is overwritten.
    button.on = std::move(on);
    // The off picture also goes on show at once. A switch that starts lit must therefore set its
    // image after this call, as the fold switch does.
    button.image->sprite = button.off = std::move(off);
}

CockpitSwitches addSwitches(Object& hud) {
    CockpitSwitches switches;
    switches.belt = addSwitch(hud, "safebeltswf", switchPlace(-3), "belt", Key::B);
    switches.ignition = addSwitch(hud, "keysw", switchPlace(-2), "key", Key::K, kGood);
    // No button is made for these two pictures; they are only handed on in the struct.
    switches.electricOn = Sprite::icon("power").tinted(kGood);
    switches.electricOff = Sprite::icon("power").tinted(kText);
    switches.parkingBrake = addSwitch(hud, "sidegearsw", switchPlace(-1), "parking_brake", Key::Space);
    // As on a dashboard, these two are red until the car is fit to drive.
    for (SwitchButton* warning : {&switches.belt, &switches.parkingBrake})
        setPictures(*warning, warning->off, warning->off.tinted(kDanger));

    // One box for three switches lets a single object hide them all. As a child of the hud it
    // still fades with the rest.
    Object& secondary = addBox(hud, "SecondarySwitches");
    switches.secondary = secondary;
    switches.lights = addSwitch(secondary, "lightSW", switchPlace(1), "lights", Key::L, kGood);
    switches.highBeam = addSwitch(secondary, "lightupSW", switchPlace(2), "high_beam", Key::I);
    switches.wipers = addSwitch(secondary, "wiperSW", switchPlace(3), "wipers", Key::U);
    return switches;
}

void addViewButtons(DrivingScreen& screen) {
    Object& hud = *screen.hud;
    screen.pause = addIconButton(hud, "pause", topRowPlace(0), "pause");
    addKeyCap(screen.pause->object(), Key::Escape);
    // Last in the row, so that it leaves no gap while the opening flight hides it.
    screen.view = addIconButton(hud, "SWCamera", topRowPlace(3), "camera", Key::V);
    screen.fold = addSwitch(hud, "HiddenButtons", topRowPlace(2), "switches", Key::F);
    // The plain picture becomes `on`, and a half transparent one stands for folded away.
    setPictures(screen.fold, screen.fold.off, screen.fold.off.tinted(kMutedText.withAlpha(0.5f)));
    // setPictures has just shown `off`, but the switches start unfolded.
    screen.fold.image->sprite = screen.fold.on;
    // Outside the faded part: the player must be able to find the way back.
    screen.hideInterface = addSwitch(*screen.canvas, "hidenUi", topRowPlace(1), "eye", Key::X);
    // Only `on` is replaced: the plain eye that addSwitch put on show remains right for a visible
    // interface.
    screen.hideInterface.on = Sprite::icon("eye_off").tinted(kMutedText);

    screen.getOut = addGetOutButton(hud, "PersonChk");
    // This button and the locked one below occupy the same place and both start hidden, so whoever
    // shows one must hide the other.
    screen.getOut->object().hide();
    screen.getOutLocked = addLockedGetOut(hud, "GetOutLocked", screen.getOutReason);
}

void addMounts(DrivingScreen& screen) {
    Object& hud = *screen.hud;
    // Counted from centre to centre: half of 272 and half of 150 make 211, and two gaps then stay
    // free between the mirror and each mount.
    const float beside = (kRearMirrorSize.x + kScoreSize.x) / 2 + 2 * kGap;
    screen.scoreMount = addBox(hud, "ScoreMount", Placement::at(ui::kTop, {-beside, -kMargin}, kScoreSize));
    screen.timerMount = addBox(hud, "TimerMount", Placement::at(ui::kTop, {beside, -kMargin}, kScoreSize));
    screen.mapMount = addBox(hud, "MapMount", Placement::at(ui::kTopRight, Vec2(-kMargin), Vec2(kMapSize)));
    // Starts one pitch and 2 units below the top row, so that it clears those buttons.
    screen.carMenu = addStack(
        hud, "CarMenu",
        Placement::at(ui::kTopLeft, {kMargin, -kMargin - kSwitchPitch - 2}, {4 * kSwitchPitch, 2 * kSwitchPitch}),
        ui::Stack::Direction::Right);
    screen.carMenu->get<ui::Stack>()->wrapAfter = 5;

    screen.instruction = addLabel(hud, "helptext", Placement::at(ui::kTop, {0, -104}, {570, 76}), {},
                                  {.weight = FontWeight::Bold, .align = ui::kTop});
    screen.instruction->plate = kPanel;
}

} // namespace

SwitchButton addSwitch(Object& parent, std::string name, const Placement& placement, std::string_view icon,
                       std::optional<Key> key, Color lit) {
    return asSwitch(addIconButton(parent, std::move(name), placement, std::string(icon), key), icon, lit);
}

SwitchButton asSwitch(ui::Button& button, std::string_view icon, Color lit) {
    SwitchButton result{button, iconOf(button), {}, {}};
    // The colours now live in the two sprites, so the image itself turns white and adds no tint of
    // its own.
    result.image->color = kWhite;
    setPictures(result, Sprite::icon(icon).tinted(lit), Sprite::icon(icon).tinted(kText));
    return result;
}

ui::Button& addGetOutButton(Object& hud, std::string name) {
    return addButton(hud, std::move(name), Placement::at(ui::kBottomLeft, kGetOutPlace, kGetOutSize),
                     {.term = "drive.get_out", .icon = "get_out", .tone = Tone::Glass, .key = Key::G});
}

Object& addLockedGetOut(Object& hud, std::string name, Ref<ui::Text>& reason) {
    // Wide enough for the button, a gap and the 250 units of the reason; button and text then hold
    // on to opposite edges.
    Object& locked = addBox(hud, std::move(name),
                            Placement::at(ui::kBottomLeft, kGetOutPlace, kGetOutSize + Vec2(kGap + kReasonWidth, 0)));
    ui::Button& button = addGetOutButton(locked, "GetOut");
    // addGetOutButton places its button by the corner of the screen. This box already stands
    // there, so the same offset would count twice.
    button.object().get<ui::Box>()->placement = Placement::at(ui::kLeftEdge, {}, kGetOutSize);
    button.interactable = false;
    reason = addLabel(locked, "Reason", Placement::at(ui::kRightEdge, {}, {kReasonWidth, kGetOutSize.y}), {},
                      {.size = kSmallText, .weight = FontWeight::Bold, .align = ui::kLeftEdge});
    reason->plate = kPanel;
    locked.hide();
    return locked;
}

DrivingScreen addDrivingScreen(Object& parent) {
    DrivingScreen screen;
    Object& canvas = addCanvas(parent, "CanvasCar");
    Object& hud = addBox(canvas, "Hud");
    screen.canvas = canvas;
    screen.hud = hud;
    screen.fade = hud.add<ui::Group>();

    // The instruments and the steering need the canvas as well, because the fuel gauge and the
    // wheel have fades of their own outside the hud.
    screen.instruments = addInstruments(canvas, hud);
    screen.steering = addSteeringControls(canvas, hud);
    screen.switches = addSwitches(hud);
    screen.pedals = addPedals(hud);
    screen.gears = addGearControls(hud);
    addViewButtons(screen);
    addMounts(screen);
    // The menus get a nested canvas with its own depth, and stay outside the hud so that its fade
    // leaves them alone.
    screen.panel = addBox(addCanvas(canvas, "Menus", Depth::Menu), "Panel");
    return screen;
}

ui::Image& addMirror(Object& canvas, MirrorSide side, TexturePtr picture) {
    // Puts the right mirror just below the minimap. The left one uses the same drop, to hang level
    // with it.
    constexpr float kSideDrop = kMargin + kMapSize + kGap;
    const Placement place = side == MirrorSide::Rear ? Placement::at(ui::kTop, {0, -kMargin + 4}, kRearMirrorSize)
                            : side == MirrorSide::Left
                                ? Placement::at(ui::kTopLeft, {kMargin, -kSideDrop}, kSideMirrorSize)
                                : Placement::at(ui::kTopRight, {-kMargin, -kSideDrop}, kSideMirrorSize);
    return addMirror(canvas, place, std::move(picture));
}

ui::Image& addMirror(Object& canvas, const Placement& place, TexturePtr picture) {
    constexpr Color kHousing = Color::hex(0x10151d);
    Object& housing = addImage(canvas, "Mirror", place, {}, kHousing).object();
    ui::Image& glass = addImage(housing, "Glass", Placement::fill(), std::move(picture));
    // Reads the picture from u = 1 back to u = 0, which swaps left and right; v runs as usual.
    glass.uv = {1, 0, -1, 1};
    // The frame is wide enough to hide the picture's square corners.
    addImage(glass.object(), "Frame", Placement::fill(-4), Sprite::rounded(kControlRadius, 6), kHousing);
    // Grown by the same 4 units as the frame, so that the thin line follows its outer edge.
    addImage(glass.object(), "Outline", Placement::fill(-4), Sprite::rounded(kControlRadius, 1), kOutline);
    return glass;
}

Object& addHintArrow(Object& control, std::string name) {
    // The arrow's bottom is tied to the control's top, 2 units above it. As a child of the control
    // it moves along with it.
    Object& arrow =
        addIcon(control, std::move(name), {ui::kTop, ui::kTop, ui::kBottom, {0, 2}, Vec2(48)}, "hint_arrow", kCaution)
            .object();
    arrow.add<Bob>();
    arrow.hide();
    return arrow;
}

} // namespace rw::content
