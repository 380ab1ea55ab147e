// The small checkers of the function test's course. GStopLinecollider is the large one.
#pragma once

#include "cockpit/function_test/scene_ginung.hpp"

namespace rw {

/// Lines that cost points when they are touched, at most once in ten seconds.
class SensorLine : public CourseChecker {
public:
    SensorLine(SceneGinung& course, Penalty code) : CourseChecker(course), code_(code) {}
    void onTriggerEnter(Collider& other) override;

private:
    Penalty code_;
    bool seclate5 = false; ///< Re-arming.
};

class YellowLineColl final : public SensorLine {
public:
    explicit YellowLineColl(SceneGinung& course) : SensorLine(course, Penalty::YellowLine) {}
};

/// The lines of the bay.
class T_YellowLineColl final : public SensorLine {
public:
    explicit T_YellowLineColl(SceneGinung& course) : SensorLine(course, Penalty::BayLine) {}
};

/// Kerb stones.
class StonTuchiColl final : public CourseChecker {
public:
    using CourseChecker::CourseChecker;
    void onTriggerEnter(Collider& other) override;
};

/// One of the two places of the sudden stop.
class DolBalColl final : public CourseChecker {
public:
    using CourseChecker::CourseChecker;

    int DolBalChk = 0; ///< The instructor's `randomvar` that chooses this one.

    void onTriggerEnter(Collider& other) override;
};

/// One of three in a row: the left signal must be on when the first is left, and off when the third is entered.
class StartColGinung final : public CourseChecker {
public:
    using CourseChecker::CourseChecker;

    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void onFrame() override;

private:
    void StartLightChk();
    void StartLightChk2();
};

/// The finish line.
class EndCol2 final : public CourseChecker {
public:
    using CourseChecker::CourseChecker;
    void onTriggerEnter(Collider& other) override;
};

/// Where the instructor says which way to go; once, as soon as the candidate can listen.
class CourseDirection final : public CourseChecker {
public:
    using CourseChecker::CourseChecker;

    std::string term;

    void onTriggerStay(Collider& other) override;

private:
    bool given_ = false;
};

} // namespace rw
