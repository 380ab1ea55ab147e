/*
 * Trigger volumes write the announced direction, the lane picture and the arms used into the
 * shared referee. NaviColl announces a junction and opens the banner, which closes itself by
 * delayed calls. CourseOutCk gathers a way in and a way out, and compares the pair with the
 * announced direction once both are known.
 */
#include "cockpit/road_test/guidance.hpp"

#include "engine/animation/animator.hpp"

namespace rw {
namespace {

constexpr float kBannerTime = 4;  ///< s
constexpr float kClosingTime = 1; ///< s
constexpr int kArms = 4;

bool defies(Guidance guidance, int in, int out) {
    if (in == CourseOutCk::kUTurn)
        return out == CourseOutCk::kUTurn && guidance != Guidance::UTurn;
    // Arms are numbered from 1 to 4 in a ring. Coming in by 3 and told to go right, the way out is
    // (3 - 1 + 3) % 4 + 1 = 2.
    const auto armAfter = [in](int steps) { return (in - 1 + steps) % kArms + 1; };
    switch (guidance) {
    case Guidance::Left: return out != armAfter(1);
    case Guidance::Straight: return out != armAfter(2);
    case Guidance::Right: return out != armAfter(3);
    case Guidance::UTurn: return true;
    default: return false;
    }
}

} // namespace

void NaviColl::onTriggerEnter(Collider& other) {
    if (!underTest(other))
        return;
    referee().Navi2Var = Navi2;
    // At100 holds 150, the place of the marker, so the distance shown has to be put in by hand.
    if (CollN != Marker::None)
        openBanner(CollN == Marker::At100 ? 100 : int(CollN));
    if (NaviNum == Guidance::None)
        return;
    // The sprites begin at Left, hence the minus one; None has to be turned away before this.
    banner->NaviObject->sprite = banner->NaviSprites[std::size_t(NaviNum) - 1];
    referee().NaviVar = NaviNum;
    referee().Navi2();
}

void NaviColl::openBanner(int distance) {
    referee().NaviDistance = distance;
    banner->NaviObject2->show();
    banner->Mtext->setText(std::to_string(distance));
    banner->NaviAnim->setBool("Open", true);
    after(kBannerTime, "NaviOff", &NaviColl::NaviOff);
}

void NaviColl::NaviOff() {
    banner->NaviAnim->setBool("Open", false);
    after(kClosingTime, "NaviOff2", [this] {
        // Unless the next marker has opened it again.
        if (!banner->NaviAnim->getBool("Open"))
            banner->NaviObject2->hide();
    });
}

void Navi2onoff::onTriggerExit(Collider&) {
    referee().Navi2Var = LanePictures::Hidden;
    referee().Navi2();
}

void CourseOutCk::onTriggerEnter(Collider&) {
    SceneJuhang& referee = this->referee();
    if (CollInN != 0 && referee.CourseIn != 0)
        report(RoadFault::LeftTheRoute);
    else if (CollInN != 0)
        referee.CourseIn = CollInN;
    if (CollOutN != 0)
        referee.CourseOut = CollOutN;
    if (referee.CourseIn != 0 && referee.CourseOut != 0 && defies(referee.NaviVar, referee.CourseIn, referee.CourseOut))
        report(RoadFault::LeftTheRoute);
}

// The way in is kept when its volume is left, and the pair is cleared only after a way out has
// been met.
void CourseOutCk::onTriggerExit(Collider&) {
    if (referee().CourseOut != 0)
        referee().CourseOut = referee().CourseIn = 0;
}

} // namespace rw
