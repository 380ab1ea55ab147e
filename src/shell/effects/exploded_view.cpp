/*
 * Shrinks a car's parts away and grows them back, driven by a button that raises events. The
 * button tells the labels to show or hide in the same step, so parts and names change together.
 */
#include "shell/effects/exploded_view.hpp"

#include "engine/scene/tween.hpp"
#include "shell/effects/event_center.hpp"
#include "shell/effects/services.hpp"

namespace rw {
namespace {

constexpr float kScaleTime = 0.3f;  // s
constexpr float kApartDelay = 0.3f; // s
constexpr float kScatter = 0.5f;    // s

} // namespace

// Sizes are recorded in the order of the parts and looked up by index later, so the list must not
// change afterwards.
void Explode::onStart() {
    for (const Ref<Object>& part : children)
        originalSclaes.push_back(part->localScale());
    scene().shared<EventCenter::UIEvent>().ExplodeEvent.subscribe(*this, &Explode::StartExplode);
}

void Explode::StartExplode() {
    ChangeSound->play();
    // For one second after a toggle, further events play the sound and do nothing else.
    if (!std::exchange(DoorTimeChk, false))
        return;
    onoffchk = !onoffchk;
    // Parts start shrinking 0.3 to 0.8 s after the event, but growing within 0 to 0.5 s.
    for (std::size_t i = 0; i < children.size(); ++i)
        tweenLocalScale(*this, *children[i], onoffchk ? Vec3(0) : originalSclaes[i], kScaleTime)
            .delay((onoffchk ? kApartDelay : 0) + random().range(0, kScatter));
    for (const Ref<Object>& part : hiddenParts)
        part->setActive(!onoffchk);
    after(1, "DoorTime", &Explode::DoorTime);
}

void UIExplode::ClickButton() {
    isOpened = !isOpened;
    raise(isOpened);
    MouseLock::Instance(scene()).Lock();
    SoundManager::Instance(scene()).PlayExplode();
}

void UIExplode::raise(bool on) {
    scene().shared<EventCenter::UIEvent>().RaiseExplode(on);
    scene().shared<EventCenter::BillBoardEvent>().RaiseShowBillBoard(on);
}

} // namespace rw
