#include "shell/effects/labels.hpp"

#include "engine/scene/tween.hpp"
#include "engine/services/display.hpp"
#include "engine/services/localisation.hpp"
#include "shell/effects/event_center.hpp"
#include "shell/effects/services.hpp"

namespace rw {
namespace {

std::string partName(std::string name) {
    constexpr std::string_view kMarker = "Billboard_";
    for (std::size_t at; (at = name.find(kMarker)) != std::string::npos;)
        name.erase(at, kMarker.size());
    return name;
}

} // namespace

void BillBoardItem::onStart() {
    if (!rearrangeTransform)
        rearrangeTransform = object().children().front();
    canvasGroup->alpha = 0;
    rearrangeTransform->setLocalPosition({0, locaPositonY, 0});
    object().hide();
}

void BillBoardItem::TweenAnim(bool forward) {
    const float delay = random().range(0, delayRange);
    const auto alpha = [this] { return canvasGroup->alpha; };
    const auto setAlpha = [this](float value) { canvasGroup->alpha = value; };
    Tween& fade = tweenValue(*this, alpha, setAlpha, forward ? 1.0f : 0.0f, duration).delay(delay);
    if (forward)
        object().show();
    else
        fade.onComplete([this] { object().hide(); });
    tweenLocalPosition(*this, *rearrangeTransform, {0, forward ? 0 : locaPositonY, 0}, duration).delay(delay);
}

void BillBoardItem::setStemLength(float length) {
    stem->placement.size.y = length;
    plate->placement.position.y = length;
}

void BillBoard::onCreate() {
    auto& events = scene().shared<EventCenter::BillBoardEvent>();
    events.ShowBillBoardEvent.subscribe(*this, &BillBoard::ShowBillBoard);
    events.SetBillBoardTargetEvent.subscribe(*this, &BillBoard::SetBillBoardTarget);
}

void BillBoard::SetBillBoardTarget(std::span<const Ref<Object>> targets) {
    for (const Label& old : std::exchange(labels_, {}))
        old.item->object().destroy();
    for (const Ref<Object>& target : targets) {
        Object& label = scene().instantiate(itemObject, {}, &object());
        const auto item = label.get<BillBoardItem>();
        const std::string name = partName(target->name()), term = "part." + name;
        if (game().localisation().has(term))
            item->uiText->setTerm(term);
        else
            item->uiText->setText(name);
        labels_.push_back({target, item, label.get<ui::Box>()});
    }
}

void BillBoard::ShowBillBoard(bool show) {
    showBillBoard = show;
    for (const Label& label : labels_)
        label.item->TweenAnim(show);
}

void BillBoard::onLateFrame() {
    if (!showBillBoard)
        return;
    const Camera& camera = *Global::Instance(scene()).mainCamera;
    const float unitsPerPixel = kCanvasWidth / float(display().size.x);
    // Labels are placed in order, each on the shortest stem that keeps its plate clear of those before it.
    std::vector<Rect> plates;
    for (const Label& label : labels_) {
        const Vec2 foot = Vec2(camera.worldToScreen(label.target->position())) * unitsPerPixel;
        label.box->placement.position = foot;
        const Vec2 size = label.item->plate->placement.size;
        const auto plateOn = [&](float stem) { return Rect{foot.x - size.x / 2, foot.y + stem, size.x, size.y}; };
        float stem = kStemLength;
        for (int step = 0;
             step < kMostSteps &&
             std::ranges::any_of(plates, [&](const Rect& other) { return other.overlaps(plateOn(stem)); });
             ++step)
            stem += kStemStep;
        label.item->setStemLength(stem);
        plates.push_back(plateOn(stem));
    }
}

void BillBoardEngine::onStart() {
    scene().shared<EventCenter::BillBoardEvent>().RaiseSetBillBoardTarget(billBoardTfs);
}

} // namespace rw
