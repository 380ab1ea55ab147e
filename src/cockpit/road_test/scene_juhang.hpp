#pragma once

#include "cockpit/gear_swich.hpp"
#include "cockpit/penalty_panel.hpp"
#include "cockpit/road_test/road_fault.hpp"

namespace rw {

/// The way that the guidance sends the player at the next junction.
enum class Guidance : int { None = 0, Left = 1, Right = 2, Straight = 3, UTurn = 4 };

/// Which of the lane pictures fit the road.
enum class LanePictures : int { None = 0, ThreeLanes = 3, FourLanes = 4, Hidden = 11 };

/// The referee of the road test: its score, its penalty panel, its turn guidance, and what its checkers remember of
/// the drive. See docs/road_test.md.
class SceneJuhang final : public Script {
public:
    static constexpr int kUTurning = 701;    ///< GvarOut during a U-turn.
    static constexpr int kInStopZone = 1000; ///< CollName before a stop line.
    static constexpr int kPictureRows = 6;

    // Wiring

    Ref<GearSwich> imt3;
    Ref<Object> MainCar;        ///< Its tag decides whether faults count.
    PenaltyPanel panel;         ///< The cockpit's own, so that two verdicts never lie on top of each other.
    Ref<Object> navi2;          ///< The lane picture with its plate.
    Ref<ui::Image> Navi2RawImg; ///< Shows one row of the sheet of lane pictures.

    int score = 100;

    // Junctions

    int GvarIn = 0;         ///< The approach lane last entered lawfully.
    int GvarOut = 0;        ///< The exit lane last taken lawfully, or kUTurning.
    int CollName = 0;       ///< kInStopZone or 0.
    bool Rightturn = false; ///< The car has come to a proper stop in this stop zone, and may turn right on red.

    // Lanes, numbered from the middle of the road; 0 is not known

    int CRvarIn = 0;                                       ///< Last entered.
    int CRvarOut = 0;                                      ///< Last left.
    int doubleCRck1 = 0, doubleCRck2 = 0, doubleCRck3 = 0; ///< The last three entered, newest first.
    int i = 0;                                             ///< How many were left lately.

    // The route

    int CourseIn = 0, CourseOut = 0; ///< The arms by which the junction was entered and left.
    Guidance NaviVar = Guidance::None;
    LanePictures Navi2Var = LanePictures::None;
    int NaviDistance = 0;     ///< m to the junction: 10, 100 or 300
    int z = 0;                ///< How far the start zones have got; see StartCol.
    bool SafeZoneChk = false; ///< In a school zone.

    /// Takes the points for a fault and stops time behind the panel. In free driving it does nothing.
    void Gamjum(RoadFault fault);
    /// Its share of the panel's OK; the cockpit closes the panel and lets time run.
    void gamjumokwin();
    /// Shows the lane picture for NaviVar and Navi2Var, and speaks the prompt for NaviDistance.
    void Navi2();

    bool judging() const;
    /// Where a row lies on the sheet of lane pictures, counting from 1 at the top.
    static Rect uvRect(int row);

    void onCreate() override;
    void onStart() override;

private:
    void gamjumwin(RoadFault fault, int cost);
    void muteEngine(bool muted);

    bool disqualified_ = false;
};

} // namespace rw
