/*
 * Builds the tyre settings window as separate siblings under one parent: a back plate, a title,
 * slider rows and two buttons. Places are worked out from the window's top middle, so the pieces
 * line up although none is a child of the plate. A row starts in addRow and then goes through
 * withValue or withStops, which gives it a text for a number or fixed captions along its track.
 */
#include "content/screens/tuning_panel.hpp"

namespace rw::content {

using namespace theme;

namespace {

constexpr Vec2 kWindowSize{600, 452};
constexpr float kWindowTop = 270; ///< Above the middle of the screen, which keeps the switches clear.
constexpr float kInnerWidth = kWindowSize.x - 2 * kPadding;
constexpr float kRowHeight = 52;
constexpr float kSliderWidth = 290, kValueWidth = 70;

/// A box whose top middle lies that far right of and below the window's.
Placement inWindow(Vec2 offset, Vec2 size) {
    // Offsets count downwards from the window's top edge while the screen's y counts upwards,
    // hence the subtraction: an offset of 78 lands 270 - 78 = 192 above the middle.
    return {ui::kCentre, ui::kCentre, ui::kTop, {offset.x, kWindowTop - offset.y}, size};
}

TuningRow addRow(Object& panel, int index, const std::string& name, std::string term, const SliderRange& range) {
    // Rows stack under the title: index 2 starts 78 + 52 * 2 = 182 below the window's top.
    Object& row = addBox(panel, name + "Row", inWindow({0, 78 + kRowHeight * float(index)}, {kInnerWidth, kRowHeight}));
    addLabel(row, "Label", Placement::at(ui::kLeftEdge, {}, {kInnerWidth - kSliderWidth - kValueWidth, kMinTarget}),
             std::move(term), {.align = ui::kLeftEdge});
    row.hide();
    // The value stays null unless the row goes through withValue.
    return {row, addSlider(row, name, Placement::at(ui::kRightEdge, {-kValueWidth, 0}, {kSliderWidth, 48}), range), {}};
}

TuningRow withValue(TuningRow row) {
    row.value = addLabel(*row.row, "Value", Placement::at(ui::kRightEdge, {}, {kValueWidth - kGap, 30}), {},
                         {.color = kAccent, .weight = FontWeight::Bold, .align = ui::kRightEdge});
    row.value->wrap = false;
    return row;
}

TuningRow withStops(TuningRow row, std::initializer_list<const char*> terms) {
    // The handle's parent is the span that it slides along, so stops anchored there line up with
    // its positions.
    Object& track = *row.slider->handle->object().parent();
    Vec2 anchor = ui::kLeftEdge;
    for (const char* term : terms) {
        addLabel(track, "Stop", {anchor, anchor, ui::kTop, {0, -18}, {100, 20}}, term,
                 {.size = kSmallText, .color = kMutedText});
        // Three terms step by 1 / 2, to 0, 0.5 and 1, which matches the slider's values 1, 2 and
        // 3. At least two terms are needed, or this divides by zero.
        anchor.x += 1 / float(terms.size() - 1);
    }
    row.slider->fillBar->color = kClear;
    return row;
}

} // namespace

TuningPanel addTuningPanel(Object& panel) {
    TuningPanel tuning;
    tuning.back = addPanel(panel, "Tiremenuback", inWindow({}, kWindowSize), kDialog);
    tuning.title =
        addHeading(panel, "Tiretext", inWindow({0, kPadding}, {kInnerWidth, 44}), "tuning.title", ui::kLeftEdge)
            .object();
    tuning.grip =
        withValue(addRow(panel, 0, "TireSliderF1", "tuning.grip", {.min = 1, .max = 5, .value = 2, .step = 0.1f}));
    tuning.steering = withValue(addRow(panel, 1, "TireSliderR1", "tuning.steering",
                                       {.min = 20, .max = 200, .value = 100, .wholeNumbers = true}));
    tuning.rideHeight = withValue(addRow(panel, 2, "TireSliderHi", "tuning.ride_height",
                                         {.min = 0.05f, .max = 0.3f, .value = 0.1f, .step = 0.01f}));
    tuning.smoke = withValue(addRow(panel, 3, "TireSliderSM", "tuning.smoke", {.value = 0.2f, .step = 0.05f}));
    tuning.drivenWheels = withStops(addRow(panel, 4, "TireSliderWD", "tuning.driven_wheels",
                                           {.min = 1, .max = 3, .value = 3, .wholeNumbers = true}),
                                    {"tuning.rear", "tuning.front", "tuning.all"});

    constexpr Vec2 kButtonSize{kInnerWidth / 2 - kGap, kButtonHeight};
    // Puts the button's outer edge on the edge of the inner width, which leaves twice kGap between
    // the pair.
    constexpr Vec2 kButtonOffset{(kInnerWidth - kButtonSize.x) / 2, kWindowSize.y - kPadding - kButtonHeight};
    tuning.reset = addButton(panel, "OkButton2", inWindow(kButtonOffset * Vec2(-1, 1), kButtonSize), {"tuning.reset"});
    tuning.close = addButton(panel, "OkButton", inWindow(kButtonOffset, kButtonSize),
                             {.term = "common.ok", .tone = Tone::Primary});
    // The rows are missing here because addRow has hidden them already.
    for (Object* part : {tuning.back.get(), tuning.title.get(), &tuning.reset->object(), &tuning.close->object()})
        part->hide();
    return tuning;
}

} // namespace rw::content
