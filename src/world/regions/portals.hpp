// Ways from one mode into another. Whatever enters one takes it; the layer decides what can.
#pragma once

#include "common/mode.hpp"
#include "common/scene_names.hpp"
#include "engine/scene/script.hpp"

namespace rw {

class Portal : public Script {
public:
    void onTriggerEnter(Collider&) override {
        storeMode(prefs(), mode_);
        game().loadScene(destination_);
    }

protected:
    Portal(Mode mode, scenes::Name destination) : mode_(mode), destination_(destination) {}

private:
    Mode mode_;
    scenes::Name destination_;
};

struct ParkingEnter final : Portal {
    ParkingEnter() : Portal(Mode::Parking, scenes::LoadingParking) {}
};
struct ParkingExit final : Portal {
    ParkingExit() : Portal(Mode::LeavingParking, scenes::LoadingCity) {}
};
struct PlayEnter final : Portal {
    PlayEnter() : Portal(Mode::Playground, scenes::LoadingPlayground) {}
};
struct PlayEnter2 final : Portal {
    PlayEnter2() : Portal(Mode::Playground, scenes::RaceTrack) {}
};

} // namespace rw
