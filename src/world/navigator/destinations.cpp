/*
 * The chosen destination is kept in step in four places: the number here, the stored preference,
 * the marker's colour and the navigator's target. SetNewDestination() sets them,
 * DisableNavigation() clears them, and an OffNavi2 trigger reports an arrival through
 * DisableNavigation2().
 */
#include "world/navigator/destinations.hpp"

#include "common/pref_keys.hpp"
#include "common/tags.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/ui/graphics.hpp"
#include "world/navigator/navigator.hpp"

namespace rw::Orlandex::Wayloom {
namespace {

constexpr Color kIdle{0.5f, 0.5f, 0.5f}, kChosen{1, 0, 0};

} // namespace

void ButtonColor::light(int index) {
    // An index that matches no button, such as the -1 of BtnclickOff(), dims them all.
    for (int i = 0; i < std::ssize(button); ++i)
        button[i]->color.a = i == index ? 1 : 0.3f;
}

Ref<MeshRenderer> DemoHelper::marker() const {
    // Null stands both for a number out of range and for an empty entry, so one test covers both.
    return enabledTarget_ >= 0 && enabledTarget_ < std::ssize(targets) ? targets[enabledTarget_] : nullptr;
}

void DemoHelper::SetNewDestination(int number) {
    NaviNum_ = number;
    prefs().setInt(pref::NaviNumChk, number);
    bbic->play();
    // The old marker must go grey before enabledTarget_ changes, since marker() looks it up by
    // that index.
    if (marker())
        marker()->ownMaterial().color = kIdle;
    enabledTarget_ = number;
    if (!marker())
        return logWarning("No target setted up in DemoHelper script. Check it for null fields.");
    marker()->ownMaterial().color = kChosen;
    object().get<Navigator>()->SetTargetPoint(marker()->object().position());
}

// The number is forgotten too, or passing the place later would still announce an arrival.
void DemoHelper::DisableNavigation() {
    NaviNum_ = kNoDestination;
    prefs().setInt(pref::NaviNumChk, kNoDestination);
    if (marker())
        marker()->ownMaterial().color = kIdle;
    object().get<Navigator>()->StopNavigation();
}

void DemoHelper::DisableNavigation2(int number) {
    prefs().setInt(pref::NaviNumChk, kNoDestination);
    Navigator& navigator = *object().get<Navigator>();
    // With 3 chosen, driving through the trigger of 5 ends here, and the guidance goes on.
    if (NaviNum_ != number || !navigator.hasTarget())
        return;
    // This also resets NaviNum_, so a second collider of the same car no longer matches and the
    // arrival is spoken once.
    DisableNavigation();
    buttoncolor2->BtnclickOff();
    navigator.SpeakGuide(Phrase::Arrived);
}

void OffNavi2::onTriggerEnter(Collider& other) {
    if (!other.hasTag(tag::MainCar) && !other.hasTag(tag::FreeJuhang))
        return;
    if (const Ref<DemoHelper> demoHelper = scene().findComponent<DemoHelper>())
        demoHelper->DisableNavigation2(Nonavi);
}

} // namespace rw::Orlandex::Wayloom
