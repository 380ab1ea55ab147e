/*
 * Turns a sound's number into a finished clip. One table gives each sound its recipe, length,
 * loudness and loop flag; the first request for a sound renders its row through the synthesiser
 * and caches the result under a key made from the number. That number also seeds the random
 * source, so a sound comes out the same on each rendering while rows that share a recipe still
 * differ. The same loop flag drives both synthesis and playback.
 */
#include "content/sounds/sounds.hpp"

#include "content/sounds/recipes.hpp"
#include "engine/core/assets.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/object.hpp"

namespace rw::content {
namespace {

constexpr bool kLoop = true;

struct Row {
    Sound sound;
    void (*recipe)(Signal&, Random&);
    // More than a duration: recipes read it back from the signal to place their events, so a
    // change moves or reshapes the sound. Crashes take their weight from it, and powered panels
    // need over 0.57 s.
    float seconds;
    float level; ///< RMS of its loudest tenth of a second. An idling engine has 0.1, speech about 0.3.
    bool loop = false;
};

using enum Sound;

// Indexed by the enum's value. The numbers after poweredPanel are the running pitch, the pitch
// under load and the strength of the stop, bound at compile time so that each instance fits the
// plain recipe pointer.
constexpr std::array<Row, std::size_t(Count)> kRows{{
    {ButtonClick, recipe::buttonClick, 0.12f, 0.06f},
    {GearLever, recipe::gearLever, 0.35f, 0.11f},
    {ReverseChime, recipe::reverseChime, 1, 0.14f},
    {ParkingBrake, recipe::parkingBrake, 0.6f, 0.1f},
    {IndicatorTick, recipe::indicatorTick, 0.68f, 0.07f, kLoop},
    {BeltClick, recipe::beltClick, 0.55f, 0.1f},
    {BeltChime, recipe::beltChime, 1.2f, 0.11f, kLoop},
    {HornMiddle, recipe::hornMiddle, 0.4f, 0.28f, kLoop},
    {HornEnd, recipe::hornEnd, 0.4f, 0.26f},
    {Wiper, recipe::wiper, 1.417f, 0.08f, kLoop},
    {ParkingBeep, recipe::parkingBeep, 0.28f, 0.12f, kLoop},

    {Wind, recipe::wind, 4, 0.18f, kLoop},
    {ElectricMotor, recipe::electricMotor, 2, 0.14f, kLoop},
    {ElectricHum, recipe::electricHum, 2, 0.1f, kLoop},
    {JetEngine, recipe::jetEngine, 2, 0.42f, kLoop},
    {JetWind, recipe::jetWind, 2, 0.3f, kLoop},
    {HoverThrust, recipe::hoverThrust, 3, 0.2f, kLoop},
    {TyreSqueal, recipe::tyreSqueal, 2, 0.2f, kLoop},
    {Crash1, recipe::crash, 0.7f, 0.32f},
    {Crash2, recipe::crash, 0.95f, 0.36f},
    {Crash3, recipe::crash, 1.25f, 0.4f},
    {Crash4, recipe::crash, 1.6f, 0.44f},
    {Glass, recipe::glass, 1.2f, 0.22f},
    {Backfire, recipe::backfire, 0.6f, 0.36f},
    {Nitro, recipe::nitro, 1.6f, 0.24f},
    {SirenWail, recipe::sirenWail, 4, 0.2f, kLoop},
    {SirenYelp, recipe::sirenYelp, 1, 0.2f, kLoop},

    {SirenTwoTone, recipe::sirenTwoTone, 1.2f, 0.2f, kLoop},
    {SirenWarble, recipe::sirenWarble, 1, 0.2f, kLoop},
    {DoorOpen, recipe::doorOpen, 0.55f, 0.14f},
    {DoorClose, recipe::doorClose, 0.45f, 0.28f},
    {WindowDown, recipe::poweredPanel<165.0f, 178.0f, 0.3f>, 2.6f, 0.08f},
    {WindowUp, recipe::poweredPanel<158.0f, 136.0f, 0.6f>, 2.8f, 0.1f},
    {TrunkUp, recipe::trunkUp, 3.4f, 0.1f},
    {TrunkDown, recipe::poweredPanel<126.0f, 110.0f, 1.1f>, 3.2f, 0.18f},
    {SpoilerMotor, recipe::poweredPanel<230.0f, 250.0f, 0.35f>, 1.8f, 0.09f},
    {Repair, recipe::repair, 1.9f, 0.18f},
    {FuelPump, recipe::fuelPump, 2, 0.1f, kLoop},
    {Charger, recipe::charger, 2, 0.08f, kLoop},
    {FillEnd, recipe::fillEnd, 1.1f, 0.16f},
    {Footstep1, recipe::footstep, 0.25f, 0.07f},
    {Footstep2, recipe::footstep, 0.25f, 0.065f},
    {Footstep3, recipe::footstep, 0.25f, 0.075f},
    {Footstep4, recipe::footstep, 0.25f, 0.07f},

    {Pass, recipe::pass, 2.6f, 0.26f},
    {Fail, recipe::fail, 2.2f, 0.24f},
    {Penalty, recipe::penalty, 0.7f, 0.22f},
    {Notice, recipe::notice, 0.8f, 0.16f},
    {Pickup, recipe::pickup, 0.9f, 0.18f},
    {CountdownBeep, recipe::countdownBeep, 0.45f, 0.22f},
    {CountdownGo, recipe::countdownGo, 0.95f, 0.24f},

    {LightOpen, recipe::powerUp, 1.1f, 0.15f},
    {LightClose, recipe::powerDown, 1, 0.13f},
    {Explode, recipe::explodedView, 1.4f, 0.2f},
    {ColorWheel, recipe::colorWheel, 0.9f, 0.13f},
    {CarColorChange, recipe::colorChange, 1.4f, 0.13f},
}};

// Also catches a missing row: the array would be filled up with zeroed rows, whose sound reads as
// ButtonClick. Inserting a sound in the enum shifts the seeds of those after it, and with them
// their random details.
static_assert(
    [] {
        for (std::size_t i = 0; i < kRows.size(); ++i)
            if (kRows[i].sound != Sound(i))
                return false;
        return true;
    }(),
    "one row for each sound, in their order");

} // namespace

AudioClipPtr soundClip(Sound sound) {
    // `at` throws for Count or anything beyond it. The row may be captured by reference below
    // because the table lives as long as the program.
    const Row& row = kRows.at(std::size_t(sound));
    return cached<AudioClip>(format("sound/{}", int(sound)), [&row] {
        return synthesisedClip(row.seconds, row.loop, row.level, std::uint64_t(row.sound), row.recipe);
    });
}

bool isLoop(Sound sound) {
    return kRows.at(std::size_t(sound)).loop;
}

AudioSource& addSound(Object& object, Sound sound) {
    auto& source = object.add<AudioSource>(soundClip(sound));
    // Has to match the way the clip was made: a one-shot is faded to zero at its ends, while a
    // loop is left unfaded and would break off if played once.
    source.loop = isLoop(sound);
    return source;
}

} // namespace rw::content
