/*
 * Sends a wave of a new colour over a car body by driving shader values on its paint materials. At
 * the start a body that takes part gives each paint material a ColorItem and subscribes to the
 * colour wheel. A click sets the target colour and starts a routine that advances the offset frame
 * by frame; at the end the target becomes the main colour and the offset returns to rest.
 */
#include "shell/paint/colour_wave.hpp"

#include "common/pref_keys.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "shell/effects/event_center.hpp"
#include "shell/paint/paint.hpp"

namespace rw {
namespace {

constexpr float kWaveTime = 1.3f;   // s
constexpr float kCurveStart = 4.1f; // s along the easing curve
constexpr float kWaveReach = 7;     // m

} // namespace

// Time isn't clamped, so past the duration the result runs on beyond end.
float CarBodyColor::easeInCubic(float time, float duration, float start, float end) {
    const float t = time / duration;
    return t * t * t * (end - start) + start;
}

// With the default fields, the wave begins at 4.1 / 2.5 = 1.64, cubed 4.41, which gives about 239;
// at 1.3 s it reaches about 554. The scale set in InitBodyChildren maps that span to 0..7 m.
float CarBodyColor::offsetAt(float time) const {
    return easeInCubic(time + kCurveStart, duration, startOffset, endOffset);
}

void CarBodyColor::onStart() {
    if (SceneCheckv == Follows::Never)
        return;
    if (SceneCheckv == Follows::WhileChosen) {
        const CarSlot chosen = pref::storedCar(prefs());
        // The open Razor shares its body with the closed one.
        if (chosen == CarSlot::RazorOpen)
            ThisCarNum = chosen;
        // A chosen body that isn't the local player's still subscribes below, but stays disabled,
        // so a click starts no wave on it.
        setEnabled(chosen == ThisCarNum && isLocalPlayers);
        if (chosen != ThisCarNum)
            return;
    }
    InitBodyChildren();
    scene().shared<EventCenter::ConfigEvent>().ClickColorWheelEvent.subscribe(
        *this, [this](Color color, const ui::Pointer&) { ClickColorWheelEvent(color); });
}

void CarBodyColor::InitBodyChildren() {
    // The offsets run over hundreds; the shader is told how to make metres of them.
    const Vec4 waveScale{offsetAt(0), kWaveReach / (offsetAt(kWaveTime) - offsetAt(0)), 0, 0};
    for (const auto& renderer : object().getAllInTree<MeshRenderer>(Search::All))
        for (const MaterialPtr& material : renderer->materials)
            if (material && material->name.starts_with(kPaintPrefix)) {
                // A material shared by two renderers gets an item on each, and both write the same
                // values.
                items.push_back(renderer->object().add<ColorItem>());
                items.back()->material = material;
                material->setVector("_WaveScale", waveScale);
            }
}

void CarBodyColor::ClickColorWheelEvent(Color color) {
    // A part can be torn off in a crash.
    std::erase_if(items, [](const Ref<ColorItem>& item) { return !item; });
    for (const auto& item : items)
        item->SetTargetColor(color);
    targetColor = color;
    // Rewinds a wave that is still under way, as TweenOffset reads this same counter.
    i2 = 0;
    if (Thisone && enabled())
        startRoutine(TweenOffset(), "TweenOffset");
}

Routine CarBodyColor::TweenOffset() {
    for (;;) {
        // Items are tested again here because a part can vanish between two frames of the wave,
        // after the click has cleared the list.
        for (const auto& item : items)
            if (item)
                item->SetOffset(offsetAt(i2));
        if (i2 >= kWaveTime)
            break;
        co_await nextFrame();
        i2 += deltaTime();
    }
    TweenColorComplete();
}

void CarBodyColor::TweenColorComplete() {
    for (const auto& item : items)
        if (item) {
            item->SetOffset(startOffset);
            item->SetMainColor(targetColor);
        }
    stopRoutines("TweenOffset");
}

} // namespace rw
