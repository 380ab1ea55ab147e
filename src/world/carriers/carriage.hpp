// How a vehicle is taken along: as a child of what carries it, with no joint.
#pragma once

#include "engine/physics/body.hpp"
#include "engine/scene/script.hpp"

namespace rw {

/// Where carried objects came from. A car must go back into its rig, in which scripts look for it.
struct CarriedObjects {
    struct Entry {
        Ref<Object> object, home;
    };
    std::vector<Entry> entries;
};

/// Null sets it down again.
inline void setCarrier(Object& carried, Object* carrier) {
    auto& entries = carried.scene().shared<CarriedObjects>().entries;
    auto entry = std::ranges::find(entries, Ref<Object>(carried), &CarriedObjects::Entry::object);
    if (entry == entries.end())
        entry = entries.insert(entry, {carried, carried.parent()});
    if (Object* parent = carrier ? carrier : entry->home.get(); parent != carried.parent())
        carried.setParent(parent);
}

/// A body loses its speed, or it would roll off the place that it was put on.
inline void putAt(Object& moved, const Pose& pose) {
    if (const auto body = moved.get<Body>())
        body->placeAtRest(pose);
    else
        moved.setPose(pose);
}

} // namespace rw
