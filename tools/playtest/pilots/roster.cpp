/*
 * Makes a robot from its name, through a table that pairs each name with a function that builds
 * that class.
 */
#include "engine/core/log.hpp"
#include "playtest/pilots/function_test.hpp"
#include "playtest/pilots/racer.hpp"
#include "playtest/pilots/ready.hpp"
#include "playtest/pilots/road_test.hpp"

namespace rw::playtest {
namespace {

// One function per class, all of the same type, so that the table can hold them. Robot needs a
// default constructor.
template <class Robot>
std::unique_ptr<Pilot> make() {
    return std::make_unique<Robot>();
}

} // namespace

std::unique_ptr<Pilot> makePilot(std::string_view name) {
    static const std::map<std::string_view, std::unique_ptr<Pilot> (*)()> roster = {
        {"race", make<Racer>},
        {"ready", make<ReadyPilot>},
        {"road-test", make<RoadTestPilot>},
        {"cruise", make<CruisePilot>},
        {"function-test", make<FunctionTestPilot>},
    };
    const auto found = roster.find(name);
    if (found == roster.end())
        throw std::runtime_error(format("there is no robot \"{}\"", name));
    return found->second();
}

} // namespace rw::playtest
