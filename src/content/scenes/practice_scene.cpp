/*
 * Builds the proving ground and a menu that starts one exhibit at a time on it. Each row of a
 * table becomes a scene template, a pair of text terms and a toggle, and the picker joins them by
 * index. The exhibits themselves are not built here: a template's function runs when the picker
 * makes a copy, with the shared grounds handed to it.
 */
#include "content/scenes/practice_scene.hpp"

#include "content/props/gift.hpp"
#include "content/rig/tyre_effects.hpp"
#include "content/scenes/practice/exhibits.hpp"
#include "content/ui/widgets.hpp"
#include "world/practice/exhibit_picker.hpp"

namespace rw::content {
namespace {

using namespace theme;

// To add an exhibit takes a row, its two texts and a build function. The name must be unique,
// since it also names the template.
struct ExhibitRow {
    /// Of its button and its template. Its texts are the terms "practice.<name>" and "practice.<name>.hint".
    std::string_view name;
    std::string_view icon;
    void (*build)(const Stage&);
};

constexpr ExhibitRow kExhibits[] = {
    {"testDrive", "car", exhibit::testDrive},
    {"armouredCar", "truck", exhibit::armouredCar},
    {"hovercraft", "hover", exhibit::hovercraft},
    {"crashTest", "damage", exhibit::crashTest},
    {"looseParts", "door", exhibit::looseParts},
    {"bikePatrol", "bike", exhibit::bikePatrol},
    {"jogger", "user", exhibit::jogger},
    {"touchWheel", "steering", exhibit::touchWheel},
    {"trailingCamera", "camera", exhibit::trailingCamera},
    {"roadsideCamera", "video", exhibit::roadsideCamera},
    {"longLens", "eye", exhibit::longLens},
    {"styleBrowser", "paint", exhibit::styleBrowser},
    {"burnout", "tyre", exhibit::burnout},
    {"tyreTracks", "map", exhibit::tyreTracks},
    {"movingJunction", "truck", exhibit::movingJunction},
    {"dodgeball", "jump", exhibit::dodgeball},
    {"stroll", "user", exhibit::stroll},
};

constexpr Vec2 kToolSize{56, 56};
constexpr Vec2 kRowSize{280, 48};
constexpr std::size_t kColumns = 2, kRowsInView = 10;

void addToolbar(Object& canvas, ExhibitPicker& picker) {
    // The three buttons take 56 + 56 + 176 = 288 of the 320, which leaves 32 for the gaps.
    Object& bar = addStack(canvas, "Toolbar", Placement::at(ui::kTopLeft, {kMargin, -kMargin}, {320, kToolSize.y}),
                           ui::Stack::Direction::Right);
    addIconButton(bar, "leave", sized(kToolSize), "home", Key::Escape).onClick.subscribe(picker, &ExhibitPicker::leave);
    addIconButton(bar, "restart", sized(kToolSize), "replay", Key::R)
        .onClick.subscribe(picker, &ExhibitPicker::restart);
    addButton(bar, "toggleList", sized({176, kToolSize.y}),
              {.term = "practice.exhibits", .icon = "list", .tone = Tone::Glass, .key = Key::Tab})
        .onClick.subscribe(picker, &ExhibitPicker::toggleList);
}

void addCaption(Object& canvas, ExhibitPicker& picker) {
    // Title and hint start empty, and the picker holds both to write in. In the height of 104 the
    // title takes 12 to 40 and the hint 44 to 92.
    Object& panel = addPanel(canvas, "Caption", Placement::at(ui::kTopRight, {-kMargin, -kMargin}, {420, 104}));
    picker.title = addLabel(panel, "Title", Placement::at(ui::kTop, {0, -12}, {380, 28}), {},
                            {.color = kAccent, .weight = FontWeight::Bold, .align = ui::kLeftEdge});
    picker.hint = addLabel(panel, "Hint", Placement::at(ui::kBottom, {0, 12}, {380, 48}), {},
                           {.size = kSmallText + 1, .align = ui::kLeftEdge});
}

/// Returns the object that takes the rows.
Object& addExhibitList(Object& canvas, ExhibitPicker& picker) {
    constexpr float kInset = 12;
    // Rounded up, so an odd last exhibit gets a row: 17 exhibits in 2 columns make 9. Beyond 20
    // the panel stops growing at 10 rows.
    const float rows = float(std::min((std::size(kExhibits) + kColumns - 1) / kColumns, kRowsInView));
    // Every cell is counted with a gap after it, so one gap comes off each way before the inset is
    // added on both sides. The width is 2 * 280 + one gap + 24.
    const Vec2 size = Vec2(kColumns, rows) * (kRowSize + kGap) - kGap + 2 * kInset;
    picker.list = addPanel(canvas, "Exhibits",
                           Placement::at(ui::kTopLeft, {kMargin, -kMargin - kToolSize.y - kGap}, size), kDialog);
    return addList(*picker.list, "List", Placement::fill(kInset), ui::Stack::Direction::Right, kColumns);
}

} // namespace

SceneBuild buildPractice(Scene& scene) {
    // Shared, because the template functions below keep it and run long after this function has
    // ended.
    const auto grounds = std::make_shared<const ProvingGround>(buildProvingGround(scene));
    sceneTyreEffects(scene);
    // In the far corners, where no exhibit runs into them.
    addGift(scene, "CarGift", {-118, 0, 248});
    addGift(scene, "CarGift_All", {118, 0, 248});
    co_yield 0.8f;

    Object& canvas = addCanvas(scene, "PracticeMenu", Depth::Menu);
    auto& picker = canvas.add<ExhibitPicker>();
    addToolbar(canvas, picker);
    addCaption(canvas, picker);
    Object& list = addExhibitList(canvas, picker);

    std::vector<Ref<ui::Toggle>> choices;
    for (const ExhibitRow& row : kExhibits) {
        const std::string name(row.name), term = "practice." + name;
        // The row is held by reference, which is sound because the table is static. The HUD is
        // made under the exhibit's root, so it goes when the root does.
        const auto build = [grounds, &row](Object& root) { row.build({root, addCanvas(root, "Hud"), *grounds}); };
        picker.exhibits.push_back({scene.defineTemplate(name, build), term, term + ".hint"});
        ui::Toggle& choice = addChoice(list, name, sized(kRowSize), {.term = term, .icon = std::string(row.icon)});
        // The index is taken before the toggle is added, so it equals the place of the exhibit
        // just pushed: 0 for testDrive, 6 for jogger. Both lists must grow together.
        choice.onClick.subscribe(picker, [&picker, index = choices.size()] { picker.pick(index); });
        choices.emplace_back(choice);
    }
    // Needs the full list, so that choosing any one toggle clears the others.
    makeAlternatives(choices);
}

} // namespace rw::content
