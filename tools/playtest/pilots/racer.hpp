#pragma once

#include "content/race/racing_line.hpp"
#include "playtest/pilots/motorist.hpp"

namespace rw::Zorvik2 {
class BikeControl;
}

namespace rw::playtest {

/// Starts the race if that is its to do, and drives to the finish. It follows the scene's waypoints ("Point1", ...),
/// or its checkpoints ("Chk1", ...) if it has none, passes other cars, and backs out when it is stuck. On the
/// motorbike it keeps to the line by its steering keys.
class Racer : public Motorist {
public:
    struct Style {
        content::Pace pace{.topSpeed = 70, .cornering = 9.5f, .braking = 6};
        float passingRoom = 3.2f; ///< m that it may leave the line by, to either side
    };

    Racer() = default;
    explicit Racer(const Style& style) : style_(style) {}

protected:
    Play play() override;
    /// Round and round until `finished`.
    Play driveLaps();
    virtual bool finished();

private:
    /// Another car, measured along and across the line.
    struct Rival {
        float ahead = 0, aside = 0; ///< m
        float speed = 0;            ///< m/s
    };

    /// As the host it starts the race as soon as it can; as a guest it waits.
    Play leaveLobby();
    content::Path findLine();
    void findOthers();
    std::vector<Rival> rivalsNear(const content::Path& line, float along);
    /// m/s at which it can drive that far from the line without running into anybody.
    float safeSpeed(std::span<const Rival> rivals, float aside) const;
    /// m from the line.
    float chooseLane(std::span<const Rival> rivals, float aside, float speed) const;
    Play backOut();
    /// The player's motorbike, if that is what the player rides.
    Zorvik2::BikeControl* findBike();
    Play rideLaps(Zorvik2::BikeControl& bike);

    Style style_;
    std::vector<Ref<Body>> others_;
    float lane_ = 0; ///< m right of the line
};

} // namespace rw::playtest
