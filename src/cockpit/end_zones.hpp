// The two triggers with which either test ends.
#pragma once

#include "cockpit/gear_swich.hpp"
#include "common/tags.hpp"
#include "engine/physics/collider.hpp"

namespace rw {

/// A trigger on a test's course that acts when the car under test enters it.
class TestTrigger : public Script {
public:
    void onStart() override { imt3 = scene().findComponent<GearSwich>(); }
    void onTriggerEnter(Collider& other) override {
        if (other.object().hasTag(tag::MainCar))
            onCarEnter(*imt3);
    }

protected:
    virtual void onCarEnter(GearSwich& cockpit) = 0;

    Ref<GearSwich> imt3;
};

/// The last stretch of the course. Only a run that gets here can earn the function test's licence.
class endboxcollider final : public TestTrigger {
    void onCarEnter(GearSwich& cockpit) override { cockpit.endboxc = true; }
};

/// Ends the test at once.
class End_Charo final : public TestTrigger {
    void onCarEnter(GearSwich& cockpit) override { cockpit.EndInvoke(); }
};

} // namespace rw
