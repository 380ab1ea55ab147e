/*
 * Turns a drawn steering wheel by the movement of one finger round its centre, and draws it in
 * each frame. While free, it looks for a touch that begins on the picture and turns back towards
 * 0; while held, it follows that finger by its id. Touches count y from the bottom and the picture
 * from the top, so one is converted wherever the two meet.
 */
#include "vehicle/extras/direksiyon_android.hpp"

#include "engine/input/input.hpp"
#include "engine/services/display.hpp"
#include "engine/ui/immediate.hpp"

namespace rw {
namespace {

constexpr float kFromRight = 900, kMargin = 10; // px
constexpr float kDeadRadius = 20;               // px

} // namespace

void DireksiyonAndroid::onStart() {
    const Vec2 screen = display().size;
    // On a narrow screen it would lie beyond the left edge.
    const float left = std::max(screen.x - direksiyonEbat - kFromRight, kMargin);
    direksiyonKonum = {left, screen.y - direksiyonEbat - kMargin, direksiyonEbat, direksiyonEbat};
    // On a screen 1080 px high with a wheel of 256, the picture's top is at 814 and its centre at
    // 942, which is 138 from the bottom.
    direksiyonMerkez = {direksiyonKonum.centre().x, screen.y - direksiyonKonum.centre().y};
}

void DireksiyonAndroid::onFrame() {
    const std::span<const Touch> touches = input().touches();
    if (direksiyonTutuluyor) {
        const auto held = std::ranges::find(touches, parmakId, &Touch::finger);
        direksiyonTutuluyor = held != touches.end() && !held->lifted();
        // A finger that has just lifted is followed this once more, so that its last movement
        // counts.
        if (held != touches.end())
            follow(*held);
    } else {
        for (const Touch& touch : touches)
            grab(touch);
        direksiyonEgim = moveTowards(direksiyonEgim, 0, direksiyonDuzelmeHizi * deltaTime());
    }
    ui::immediate(scene()).picture(direksiyonKonum, direksiyonTexture, -direksiyonEgim,
                                   direksiyonKonum.centre() + deltaPivot);
}

void DireksiyonAndroid::grab(const Touch& touch) {
    const Vec2 fromTop(touch.position.x, float(display().size.y) - touch.position.y);
    if (touch.phase != TouchPhase::Began || !direksiyonKonum.contains(fromTop))
        return;
    direksiyonTutuluyor = true;
    // Starting from the finger's own angle keeps the wheel from jumping when it is gripped.
    direksiyonEskiEgim = angleOf(touch);
    parmakId = touch.finger;
}

void DireksiyonAndroid::follow(const Touch& touch) {
    const float angle = angleOf(touch), change = angle - direksiyonEskiEgim;
    // The angle has no sign, so the side decides the direction: clockwise it grows on the right
    // and shrinks on the left, and both lower the tilt. Close to the centre a tiny movement would
    // swing it widely, so it is ignored there.
    if (distance(touch.position, direksiyonMerkez) > kDeadRadius)
        direksiyonEgim += touch.position.x > direksiyonMerkez.x ? -change : change;
    direksiyonEgim = std::clamp(direksiyonEgim, -maksimumDonusAcisi, maksimumDonusAcisi);
    // Also stored inside the dead radius, or the movement made there would be added at once on
    // leaving it.
    direksiyonEskiEgim = angle;
}

float DireksiyonAndroid::angleOf(const Touch& touch) const {
    return angleBetween(Vec2(0, 1), touch.position - direksiyonMerkez);
}

} // namespace rw
