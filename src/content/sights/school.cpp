/*
 * Gives the yard a positional sound for its ring script, and the goal a crash sound and a
 * breakable part.
 */
#include "content/sights/place.hpp"
#include "world/props/props.hpp"
#include "world/regions/event_spots.hpp"

namespace rw::content {

void wireSchool(const Place& place) {
    place.add<schoolRing>("Yard").SchoolSound = place.addSound("Yard", Sound::Pass, 0.6f);
    place.addSound("Goal", Sound::Crash1);
    place.add<Breakable>("Goal");
}

} // namespace rw::content
