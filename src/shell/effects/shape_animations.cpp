/*
 * Drives groups of shapes between nothing and their designed size. On start, each group records
 * one closure per element with that element's full measure, then collapses it; StartAnimation
 * later calls the closures with a share of 1 or 0 and random times. The manager forwards camera
 * events to the groups on one side, and the button uses a ring group.
 */
#include "shell/effects/shape_animations.hpp"

#include "engine/render/mesh_renderer.hpp"
#include "shell/effects/event_center.hpp"

namespace rw {

void MeshAnimBase::StartAnimation(bool forward) {
    for (const Element& tweenTo : elements_) {
        const float duration = random().range(minDuration, maxDuration);
        tweenTo(forward ? 1 : 0, duration, random().range(minDelay, maxDelay));
    }
}

void RectMeshAnim::onStart() {
    for (const auto& bar : object().getAllInTree<RectMesh>()) {
        // The length is captured by value before the bar is set to 0 below; read any later, it
        // would be 0 and the bar could not grow back.
        elements_.push_back([bar, length = bar->m_Length](float share, float duration, float delay) {
            bar->DoLength(length * share, duration, delay);
        });
        bar->setLength(0);
    }
}

void RingMeshAnim::onStart() {
    for (const auto& ring : object().getAllInTree<RingMesh>()) {
        // Only the end angle is kept. The beginning stays at 0 from here on, so a ring sweeps open
        // from the x axis to its designed end.
        elements_.push_back([ring, end = ring->angleEnd](float share, float duration, float delay) {
            ring->DoEndAngle(end * share, duration, delay);
        });
        ring->setAngleBegin(0);
        ring->setAngleEnd(0);
    }
    if (animAtStart)
        PlayForwardAnimation();
}

void RingMeshAnim::StartAnimToAndBack() {
    PlayBackwardAnimation();
    // Waits for the slowest ring possible: with the default ranges, 0.7 + 0.1 = 0.8 s, after which
    // the closing tweens have run out.
    after(maxDuration + maxDelay, "PlayForwardAnimation", &MeshAnimBase::PlayForwardAnimation);
}

void TextMeshAnim::onStart() {
    for (const auto& text : object().getAllInTree<Text3D>()) {
        elements_.push_back([text, scale = text->object().localScale()](float share, float duration, float delay) {
            tweenLocalScale(*text, text->object(), scale * share, duration).delay(delay);
        });
        text->object().setLocalScale(Vec3(0));
    }
}

void MeshAnimManager::onStart() {
    // An unset root leaves its list empty, and that side's events then do nothing.
    if (leftRoot)
        leftMeshAnims = leftRoot->getAllInTree<MeshAnimBase>();
    if (rightRoot)
        rightMeshAnims = rightRoot->getAllInTree<MeshAnimBase>();
    scene().shared<EventCenter::CameraEvent>().CameraReachAngleEvent.subscribe(*this,
                                                                               &MeshAnimManager::CameraReachAngle);
}

void MeshAnimManager::CameraReachAngle(int angleType, bool reach) {
    if (angleType == EventCenter::CameraEvent::kLeft)
        StartLeftAnimation(reach);
    else if (angleType == EventCenter::CameraEvent::kRight)
        StartRigthAnimation(reach);
}

void MeshAnimManager::StartLeftAnimation(bool forward) {
    for (const auto& animation : leftMeshAnims)
        animation->StartAnimation(forward);
}

void MeshAnimManager::StartRigthAnimation(bool forward) {
    for (const auto& animation : rightMeshAnims)
        animation->StartAnimation(forward);
}

void ButtonAnim::changeTo(const std::string& text) {
    tweenText->TweenTo(text);
    ringMeshAnim->StartAnimToAndBack();
}

} // namespace rw
