#pragma once

#include "cockpit/gear_swich.hpp"

namespace rw {

/// What the cockpit says on the road: spoken prompts, and notices that leave the instruction line by themselves.
class Announcer final : public CockpitPart {
public:
    using CockpitPart::CockpitPart;

    /// Finds out whether there is a voice, and readies the two prompts that must come without delay.
    void warmUp();
    bool hasVoice() const { return CulAvailable2; }
    /// Speaks the prompt if the mode has a use for it.
    void guide(Prompt prompt);
    void showFor(float seconds, Message message);
    void warnOfSpeed();
    /// Warns a candidate of the road test who reaches the speed limit.
    void watchSpeed();

    void onStart() override;

private:
    void say(Prompt prompt);

    std::string LangData;       ///< The voice's culture.
    bool CulAvailable2 = false; ///< There is a voice for it.
    bool speedchk = false;      ///< The speed warning is showing.
};

} // namespace rw
