// How far a car has come in a race, and what place that is. The track and online races both count this way.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace rw {

class Scene;

/// One car's way along a chain of checkpoints. They are numbered from 1, which is the line; there must be fewer than
/// 100 of them, less than 100 m apart.
struct RaceProgress {
    int nChk = 0;      ///< The last checkpoint passed in order; 0 before the first.
    int nLapsP = 0;    ///< Laps started.
    double nDistP = 0; ///< m from that checkpoint, in a straight line; below zero while short of the first

    /// The car has entered a checkpoint, of `count` in all. True if that starts a lap.
    bool pass(int number, int count);
    /// A lap outweighs all checkpoints, and a checkpoint any distance.
    double score() const;
    /// Whether a car with that score has started the lap after the last of `laps`, as it does on the line.
    static bool lapsDone(double score, int laps);
};

/// The number that follows a prefix: 12 for "Chk12" and "Chk". Empty if the name is anything else.
std::optional<int> numberAfter(std::string_view prefix, std::string_view name);
/// How many active objects are named by the prefix and 1, 2, 3... without a gap.
int countNumbered(const Scene& scene, std::string_view prefix);

inline constexpr std::string_view kCheckpointName = "Chk";
inline constexpr std::string_view kWaypointName = "Point";
inline constexpr std::string_view kOpponentName = "AICar";

/// 1 for the leader. Equal scores share the better place.
int placeAmong(std::span<const double> scores, double own);
/// The English suffix of a place.
std::string_view CardinalPos(int place);
/// "1st Place", in the player's language.
std::string placeText(const Scene& scene, int place);
/// Shown for the place until a car has crossed the line.
inline constexpr std::string_view kNoPlace = "--";

} // namespace rw
