/*
 * Holds the table by which one toggle class can work doors, windows, roofs, trunks, spoilers and
 * gadgets that differ in names and times. A row gives the class name, the seconds for which the
 * button is dead and one pair of states for each animator; further fields add delays and a boost.
 * PartToggle keeps a reference to its row and picks a pair by the animator's index, so the pairs
 * must stand in the order of the animators. Lookup goes by class name, so each row needs its own.
 */
#include "vehicle/parts/part_kinds.hpp"

#include "vehicle/parts/kind_table.hpp"

namespace rw {
namespace {

using Levels = Boost::Levels;

// Shared by several rows, so a change reaches them all: the strong pair goes to the Tesla, Mclaren
// and Sian spoilers, the mild one to the Mustang and N74 spoilers. For Mclaren and Sian it is the
// whole boost, given by name as hoverThrust.
constexpr Levels kStrongThrust{40000, 10000}, kMildThrust{30000, 8000};
// Serves TeslaSpoiler and TeslaSpoilerFirst, which move alike; only the first has a boost.
constexpr PartStates kPulseSpoiler{"Tesla_Spoiler_Up", "Tesla_Spoiler_Down"};
// The same split: MclarenSpoiler has a boost and MclarenSpoilerFirst has none.
constexpr PartStates kZephyrSpoiler{"MclarenSpoiler", "MclarenSpoiler_Down"};
// Rows repeat these pairs because playAll() looks up one for each animator: the three windows need
// three entries although the names are equal. Door and panel open with the same state name and
// differ in the closing one. As a second name is given, closing plays that state instead of
// running the opening one backwards.
constexpr PartStates kZephyrDoor{"animator", "animator_Down"}, kZephyrPanel{"animator", "animatorUp"};

// clang-format off
const PartKind kKinds[] = {
    // One animator
    {"FerrariDoorL", 2, {{"FerrariDoorOpen", "FerrariDoorClose"}}},
    {"FerrariDoorL_JU", 2, {{"FerrariDoorOpen_JU", "FerrariDoorClose_JU"}}},
    {"FerrariDoorR", 2, {{"FerrariDoorOpen2", "FerrariDoorClose2"}}},
    {"FerrariDoorR_JU", 2, {{"FerrariDoorOpen2_JU", "FerrariDoorClose2_JU"}}},
    {"LaFerrariDoorL", 2, {{"LaFerrariDoorOpen", "LaFerrariDoorClose"}}},
    {"LaFerrariDoorR", 2, {{"LaFerrariDoorOpen2", "LaFerrariDoorClose2"}}},
    {"LaferrariSpoiler", 2, {{"Laferrari_SpoilerUp", "Laferrari_SpoilerDown"}}},
    {"LykanDoorL", 2, {{"LykandoorL_Down", "LykandoorL_Up"}}},
    {"LykanDoorR", 2, {{"LykandoorR_Down", "LykandoorR_Up"}}},
    {"LykanSpoiler", 1, {{"Lykan_Spoiler_Down", "Lykan_Spoiler"}}},
    {"AvenDoorL", 2, {{"AvendoorL_Down", "AvendoorL_Up"}}},
    {"AvenDoorR", 2, {{"AvendoorR_Down", "AvendoorR_Up"}}},
    {"R8DoorL", 2, {{"R8DoorLOpen", "R8DoorLClose"}}},
    {"R8DoorR", 2, {{"R8DoorROpen", "R8DoorRClose"}}},
    {"VenenoDoorL", 2, {{"Veneno_DoorDownL", "Veneno_DoorUpL"}}},
    {"VenenoDoorR", 2, {{"Veneno_DoorDownR", "Veneno_DoorUpR"}}},
    {"BugattiSpoiler", 2, {{"Bugatti_spoiler_up", "Bugatti_spoiler_down"}}},
    {"G70DoorL", 2, {{"G70_DoorL_Open", "G70_DoorL_Close"}}},
    {"G70DoorLF", 2, {{"G70_DoorL_OpenF", "G70_DoorL_CloseF"}}},
    {"G70Sunroof", 2, {{"sunroofopen", "sunroofclose"}}},
    {"G70Trunk", 5, {{"G70_TrunkOpne", "G70_TrunkClose"}}},
    {"G70TrunkF", 5, {{"G70_TrunkOpneF", "G70_TrunkCloseF"}}},

    // Left and right together
    {"TeslaDoor", 2, {{"TeslaDoorL_Up", "TeslaDoorL_Down"}, {"TeslaDoorR_Up", "TeslaDoorR_Down"}}},
    {"TeslaWindows", 3, {{"TeslaDoorL_WindowDown", "TeslaDoorL_WindowUp"},
                         {"TeslaDoorR_WindowDown", "TeslaDoorR_WindowUp"}}},
    {"MustangDoor", 2, {{"MustangDoorL", "MustangDoorL2"}, {"MustangDoorR", "MustangDoorR2"}}},
    {"N74Door", 3, {{"N74DoorLUp", "N74DoorLDown"}, {"N74DoorRUp", "N74DoorRDown"}}},
    {"BolideDoor", 3, {{"BolideDoorL_Up", "BolideDoorL_Down"}, {"BolideDoorR_Up", "BolideDoorR_Down"}}},
    {"SianDoor", 3, {{"Sian_DoorL", "Sian_DoorL_Down"}, {"Sian_DoorR", "Sian_DoorR_Down"}}},
    {"MclarenDoor", 3, {kZephyrDoor, kZephyrDoor}},
    {"MclarenWindows", 3, {kZephyrPanel, kZephyrPanel, kZephyrPanel}},
    {"MclarenTrunk", 3, {{"MclarenTrunk", "MclarenTrunk_Down"}}},

    // One clip, run both ways
    {"CamaroDoor", 2, {{"CamaroDoor"}, {"CamaroDoor2"}}},
    {"CamaroWindow", 2, {{"CamaroWindow11"}, {"CamaroWindow12"}, {"CamaroWindow2"}}},
    {"BolideWindow", 2, {{"BolideWinL"}, {"BolideWinR"}}},
    {"SianWindow", 2, {{"SianWinL"}, {"SianWinR"}}},

    // Roofs
    {"TeslaOpen", 3, {{"TeslaOpenCar", "TeslaOpenCarUp"}}},
    {.className = "MclarenOpen", .delay = 10, .states = {kZephyrPanel, kZephyrPanel}, .windowDelay = 8},
    {.className = "CamaroOpenCar", .delay = 12.5f, .states = {{"CamaroOpen1_1"}, {"CamaroOpen1"}, {"CamaroOpen1_2"}},
     .windowDelay = 10.5f},
    {"SianOpen", 1, {{"SianOpenAni2", "SianOpenAniUp2"}, {"SianOpenAniUp", "SianOpenAni"}}},

    // Trunks
    {.className = "MustangTrunk", .delay = 4, .states = {{"MustangTrunkUp", "MustangTrunkDown"}}, .liftDelay = 1.1f},
    {.className = "TeslaTrunk", .delay = 5, .states = {{"TeslaTrunk", "TeslaTrunkUp"}}, .liftDelay = 1.1f},
    {.className = "SianTrunk", .delay = 3, .states = {{"SianTrunk", "SianTrunk_Down"}}, .shutTime = 3},

    // Spoilers
    {.className = "TeslaSpoiler", .delay = 2, .states = {kPulseSpoiler},
     .boost = {Levels{3800, 400}, kStrongThrust, false}},
    {"TeslaSpoilerFirst", 2, {kPulseSpoiler}},
    {.className = "MustangSpoiler", .delay = 1, .boost = {Levels{2600, 300}, kMildThrust, false}},
    {.className = "N74Spoiler", .delay = 1, .boost = {Levels{2800, 300}, kMildThrust, false}},
    {.className = "MclarenSpoiler", .delay = 2, .states = {kZephyrSpoiler}, .boost = {.hoverThrust = kStrongThrust}},
    {"MclarenSpoilerFirst", 2, {kZephyrSpoiler}},
    {.className = "SianSpoiler", .delay = 2, .states = {{"Sian_Spoiler1_up", "Sian_Spoiler1_down"}},
     .parksAnimator = true, .boost = {.hoverThrust = kStrongThrust}},

    // Things that are shown
    {"TeslaNeon"},
    {"TeslaNeon_First"},
    {"VenenoPolice"},
    {"VenenoPoliceOpen"},
    {.className = "MclarenBody", .delay = 1, .shutTime = 0.8f},
    {.className = "MustangGun", .delay = 1.18f, .states = {{"MustangGun", "MustangGun2"}}, .shutTime = 1.2f},
};
// clang-format on

} // namespace

// The table contains vectors, so it is built when the program starts, not at compile time; code
// that initialises globals in another source file may run before it is ready. Spans and references
// to it hold until the program ends.
std::span<const PartKind> partKinds() {
    return kKinds;
}

const PartKind& partKind(std::string_view className) {
    return kindNamed(kKinds, className);
}

} // namespace rw
