// Telling the player where to go, and noticing when they go elsewhere.
#pragma once

#include <array>

#include "cockpit/road_test/checker.hpp"

namespace rw {

class Animator;

/// The card that slides in with an arrow and a distance. All guidance triggers share one.
struct GuidanceBanner {
    Ref<Object> NaviObject2; ///< The card.
    Ref<Animator> NaviAnim;  ///< Slides it by the bool "Open".
    Ref<ui::Image> NaviObject;
    Ref<ui::Text> Mtext;
    std::array<ui::Sprite, 4> NaviSprites; ///< By Guidance, from Left.
};

/// Announces the next junction.
class NaviColl final : public Checker {
public:
    /// The marker for 100 m stands further out, since the sentence takes a while.
    enum class Marker : int { None = 0, At10 = 10, At100 = 150, At300 = 300 };

    Marker CollN = Marker::None;
    LanePictures Navi2 = LanePictures::None;
    Guidance NaviNum = Guidance::None;
    std::shared_ptr<const GuidanceBanner> banner;

    void onTriggerEnter(Collider& other) override;

private:
    void openBanner(int distance);
    void NaviOff();
};

/// Leaving it takes the lane picture away.
class Navi2onoff final : public Checker {
public:
    void onTriggerExit(Collider& other) override;
};

/// Lies across a way into a junction, or out of it, and compares the pair with the guidance.
class CourseOutCk final : public Checker {
public:
    static constexpr int kUTurn = 5; ///< In place of an arm's number, at both ends.

    int CollInN = 0, CollOutN = 0; ///< The arm's number; 0 is none.

    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

} // namespace rw
