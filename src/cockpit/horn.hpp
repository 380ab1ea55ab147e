#pragma once

#include "cockpit/gear_swich.hpp"

namespace rw {

/// Lifts a car that lies on its side or its roof, and lets it fall on its wheels.
void rightIfOverturned(Object& car);

/// The horn, which also puts an overturned car back on its wheels.
class Horn final : public CockpitPart {
public:
    using CockpitPart::CockpitPart;

    Ref<AudioSource> BBangMiddle; ///< Loops while it is held.
    Ref<AudioSource> BBangEnd;

    void press();
    void release();
};

} // namespace rw
