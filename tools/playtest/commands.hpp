#pragma once

#include <string>
#include <string_view>

namespace rw::playtest {

class Driver;

/// Carries out one line of the text protocol (docs/playtest.md) and answers with one line of JSON.
std::string execute(Driver& driver, std::string_view line);

} // namespace rw::playtest
