#pragma once

#include "shell/effects/services.hpp"
#include "shell/effects/shapes.hpp"

namespace rw {

/// Collapses the elements at and below its object when it starts, and grows them back on request, each in its own
/// time so that a group builds up scattered.
class MeshAnimBase : public Script {
public:
    float minDuration = 0.3f, maxDuration = 0.7f; ///< s
    float minDelay = 0, maxDelay = 0.1f;          ///< s

    /// True grows, false shrinks.
    void StartAnimation(bool forward);
    void PlayForwardAnimation() { StartAnimation(true); }
    void PlayBackwardAnimation() { StartAnimation(false); }

protected:
    /// Starts one element's tween to a share of its designed size.
    using Element = std::function<void(float share, float duration, float delay)>;
    std::vector<Element> elements_;
};

class RectMeshAnim final : public MeshAnimBase {
public:
    void onStart() override;
};

class RingMeshAnim final : public MeshAnimBase {
public:
    bool animAtStart = false;

    /// Closes the rings and opens them again.
    void StartAnimToAndBack();

    void onStart() override;
};

class TextMeshAnim final : public MeshAnimBase {
public:
    void PlayForward() { StartAnimation(true); }
    void PlayBackward() { StartAnimation(false); }

    void onStart() override;
};

/// Shows a side's shapes while the orbit camera is at that side.
class MeshAnimManager final : public Script {
public:
    Ref<Object> leftRoot, rightRoot;

    void CameraReachAngle(int angleType, bool reach);
    void StartLeftAnimation(bool forward);
    void StartRigthAnimation(bool forward);

    void onStart() override;

private:
    std::vector<Ref<MeshAnimBase>> leftMeshAnims, rightMeshAnims;
};

/// What an on/off button does when it changes.
class ButtonAnim final : public Script {
public:
    Ref<TweenText> tweenText;
    Ref<RingMeshAnim> ringMeshAnim;
    std::string OnText = "ON", OffText = "OFF";

    void Open() { changeTo(OnText); }
    void Close() { changeTo(OffText); }

private:
    void changeTo(const std::string& text);
};

} // namespace rw
