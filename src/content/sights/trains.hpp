#pragma once

#include "content/sights/place.hpp"
#include "world/trains/trains.hpp"

namespace rw::content {

/// Adds a script to "TrainSet", whose "Train" and "Train2" start again from where the plan puts them.
template <std::derived_from<TrainPair> Pair>
Pair& addTrains(const Place& place) {
    Pair& pair = place.add<Pair>("TrainSet");
    const auto originOf = [](Object& train) { return &train.parent()->addChild("Origin", train.localPosition()); };
    pair.Train = place["Train"];
    pair.Train2 = place["Train2"];
    pair.TrainOriginPosition = originOf(*pair.Train);
    pair.TrainOriginPosition2 = originOf(*pair.Train2);
    for (const Ref<Object>& nose : place.all("Cowcatcher"))
        nose->add<TrainAccident>();
    return pair;
}

} // namespace rw::content
