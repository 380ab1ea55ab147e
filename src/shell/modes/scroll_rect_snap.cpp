/*
 * Keeps a strip of buttons centred on one of them. Each frame finds the nearest button, pulls the
 * strip towards it unless a drag or a pressed button's move has control, and starts resizes when
 * the nearest one changes. Routines are named so that a new one replaces the old one for the same
 * job.
 */
#include "shell/modes/scroll_rect_snap.hpp"

#include "common/pref_keys.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/ui/canvas.hpp"

namespace rw {
namespace {

constexpr float kSnapRate = 20, kMoveRate = 1.5f, kResizeRate = 5; // 1/s
constexpr float kEnlarged = 1.3f;
constexpr float kClosingTime = 1; ///< s
constexpr std::string_view kMove = "LerpToBttn2";

} // namespace

void ScrollRectSnap_CS::onStart() {
    const int reached = prefs().getInt(pref::btnnum);
    // A stored 2 unlocks stages 0, 1 and 2; the second test guards against a number beyond the
    // list.
    for (int stage = 0; stage <= reached && stage < int(Lock.size()); ++stage)
        Lock[stage]->hide();
    // Needs at least two buttons, evenly spaced, because positions are computed as multiples of
    // this one gap.
    bttnDistance = int(std::abs(bttn[1]->placement.position.x - bttn[0]->placement.position.x));
    startRoutine(resize(minButtonNum, 1, kEnlarged), "resize0");
    if (reached != 0)
        moveTo(std::clamp(reached, 0, int(bttn.size()) - 1));
}

void ScrollRectSnap_CS::onFrame() {
    const int previous = std::exchange(minButtonNum, nearestButton());
    if (!dragging && !buttclickchk)
        LerpToBttn(minButtonNum, deltaTime() * kSnapRate);
    if (minButtonNum == previous)
        return;
    // Each button has its own routine name, so only its own resize is stopped. The new one starts
    // from the current scale and does not jump.
    for (const int butnum : {previous, minButtonNum}) {
        const std::string name = format("resize{}", butnum);
        stopRoutines(name);
        startRoutine(resize(butnum, bttn[butnum]->object().localScale().x, butnum == previous ? 1 : kEnlarged), name);
    }
}

int ScrollRectSnap_CS::nearestButton() const {
    const float middle = center->toScreen({}).x;
    int nearest = 0;
    float least = kInfinity;
    // On a tie the later button wins.
    for (int i = 0; i < int(bttn.size()); ++i)
        if (const float distance = std::abs(bttn[i]->toScreen({}).x - middle); distance <= least) {
            least = distance;
            nearest = i;
        }
    return nearest;
}

void ScrollRectSnap_CS::LerpToBttn(int butnum, float share) {
    float& x = panel->placement.position.x;
    // With a gap of 300, button 2 is centred at x = -600.
    x = lerp(x, -float(butnum * bttnDistance), clamp01(share));
}

void ScrollRectSnap_CS::moveTo(int butnum) {
    stopRoutines(kMove);
    startRoutine(LerpToBttn2(butnum), kMove);
}

Routine ScrollRectSnap_CS::LerpToBttn2(int butnum) {
    // Holds off the snapping in onFrame, which would pull back to the nearest button. If moveTo
    // stops this routine midway the flag stays set, and the replacement clears it.
    buttclickchk = true;
    for (float t = 0; t <= 1; t += deltaTime() * kMoveRate) {
        // The share grows while the start is the current position, so the strip closes in faster
        // than evenly; the move takes about 0.67 s.
        LerpToBttn(butnum, t);
        co_await nextFrame();
    }
    buttclickchk = false;
}

Routine ScrollRectSnap_CS::resize(int butnum, float from, float to) {
    for (float t = 0; t < 1; t += deltaTime() * kResizeRate) {
        bttn[butnum]->object().setLocalScale(Vec3(lerp(from, to, t)));
        co_await nextFrame();
    }
    bttn[butnum]->object().setLocalScale(Vec3(to));
}

void ScrollRectSnap_CS::buttonclick(int butnum) {
    ButtonSound->play();
    moveTo(butnum);
    // A press on a side button only moves the strip there; closing takes a press on the middle
    // one, with its stage reached.
    if (butnum != minButtonNum || butnum > prefs().getInt(pref::btnnum))
        return;
    FadeInEnd->show();
    FadeOut->hide();
    after(kClosingTime, "ScrollOff", &ScrollRectSnap_CS::ScrollOff);
}

void ScrollRectSnap_CS::ScrollOff() {
    FadeInEnd->hide();
    FullScroll->hide();
    FadeOut->show();
}

} // namespace rw
