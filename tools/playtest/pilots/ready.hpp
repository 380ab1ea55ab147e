#pragma once

#include "playtest/pilots/motorist.hpp"

namespace rw::playtest {

/// Gets the car ready to pull away, and lets go of everything.
class ReadyPilot final : public Motorist {
    Play play() override { return getReady(); }
};

} // namespace rw::playtest
