/*
 * Turns a car's checkpoints, laps and distance into one score that can be compared, and scores
 * into places. It also reads and counts numbered object names.
 */
#include "multiplayer/track/race_progress.hpp"

#include <charconv>

#include "engine/scene/script.hpp"
#include "engine/services/localisation.hpp"

namespace rw {
namespace {

constexpr int kCheckpointScore = 100, kLapScore = 10000;

} // namespace

bool RaceProgress::pass(int number, int count) {
    nDistP = 0;
    // With five checkpoints, 1 is expected after 0 and after 5, and 4 after 3. A checkpoint
    // skipped or entered twice does not count.
    if (number != (nChk < count ? nChk + 1 : 1))
        return false;
    nChk = number;
    if (number == 1)
        ++nLapsP;
    return number == 1;
}

double RaceProgress::score() const {
    // Or a car would gain places by driving away from its checkpoint, in any direction.
    constexpr double kFarthest = kCheckpointScore - 0.01;
    // Two laps started, checkpoint 3 and 40 m make 20340. A negative distance passes through
    // uncapped.
    return std::min(nDistP, kFarthest) + nChk * kCheckpointScore + nLapsP * kLapScore;
}

bool RaceProgress::lapsDone(double score, int laps) {
    // For three laps the mark is 40000, reached when the fourth lap starts.
    return score >= double(laps + 1) * kLapScore;
}

std::optional<int> numberAfter(std::string_view prefix, std::string_view name) {
    if (!name.starts_with(prefix))
        return {};
    int number = 0;
    const char* const end = name.data() + name.size();
    const auto [stop, error] = std::from_chars(name.data() + prefix.size(), end, number);
    // The digits must run to the end of the name: "Chk" and "Chk12b" both give nothing.
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

int countNumbered(const Scene& scene, std::string_view prefix) {
    int count = 0;
    while (scene.find(format("{}{}", prefix, count + 1)))
        ++count;
    return count;
}

int placeAmong(std::span<const double> scores, double own) {
    return 1 + int(std::ranges::count_if(scores, [own](double score) { return score > own; }));
}

std::string_view CardinalPos(int place) {
    return place == 1 ? "st" : place == 2 ? "nd" : place == 3 ? "rd" : "th";
}

std::string placeText(const Scene& scene, int place) {
    return format(fmt::runtime(scene.game().localisation().translate("race.place")), place, CardinalPos(place));
}

} // namespace rw
