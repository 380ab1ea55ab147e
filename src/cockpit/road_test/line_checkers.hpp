// Lines and areas along the road, each with a code that says what it is.
#pragma once

#include "cockpit/road_test/checker.hpp"

namespace rw {

enum class LineCode : int {
    SchoolAhead = 30,
    JunctionAhead = 40,
    WrongWay = 41,
    Finish = 153,
    SolidLine = 222,
    LaneLine = 555,
    Pavement = 666,
    UTurnGap = 701,
    OffCourse = 703,
    Hatching = 888,
    CentreLine = 999,
    StopZone = 1000,
};

class GamjumLinecollider : public Checker {
public:
    LineCode CollName = LineCode::SolidLine;

    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;

private:
    /// Counts a timer down. True, and wound up again, when it has run out.
    bool runsOut(float& timer) const;
    void WayLightChk2();

    float mytimer5 = 5; ///< s that a car may yet stay on a lane line
    float mytimer6 = 5; ///< s that it may yet stand in a stop zone; moving does not wind it up
};

/// The same for the car under test alone, with an examiner's words at the finish.
class GamjumLinecolliderEnd final : public GamjumLinecollider {
public:
    Ref<Object> EndJucha; ///< Marks the end box.

    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

} // namespace rw
