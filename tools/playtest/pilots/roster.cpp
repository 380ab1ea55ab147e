#include "engine/core/log.hpp"
#include "playtest/pilot.hpp"

namespace rw::playtest {

std::unique_ptr<Pilot> makePilot(std::string_view name) {
    static const std::map<std::string_view, std::unique_ptr<Pilot> (*)()> roster = {};
    const auto found = roster.find(name);
    if (found == roster.end())
        throw std::runtime_error(format("there is no robot \"{}\"", name));
    return found->second();
}

} // namespace rw::playtest
