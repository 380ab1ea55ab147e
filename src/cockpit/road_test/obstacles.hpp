// What must not be touched: the stopped truck, and the far end of the end box.
#pragma once

#include <vector>

#include "cockpit/road_test/checker.hpp"

namespace rw {

enum class TruckZone : int { Clearance = 333, Body = 444 };

/// Also flashes the truck's hazard lights.
class StopTruck final : public Checker {
public:
    TruckZone CollName = TruckZone::Body;
    std::vector<Ref<Object>> lenses;

    void onStart() override;
    void onTriggerEnter(Collider& other) override;

private:
    void light(bool lit);
};

class StopTruck2 final : public Checker {
public:
    TruckZone CollName = TruckZone::Clearance;

    void onTriggerEnter(Collider& other) override;
};

class ParkingCol final : public Checker {
public:
    void onTriggerEnter(Collider&) override { report(RoadFault::OverranEndBox); }
};

/// Marks the sign at the finish. It has no behaviour.
class EndJuhangSign final : public Script {};

} // namespace rw
