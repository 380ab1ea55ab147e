#pragma once

#include "content/city/city.hpp"
#include "content/navigator/chart.hpp"

namespace rw::content {

/// The city's roads, districts and destinations, for the navigator.
Chart chartOf(const City& city);

} // namespace rw::content
