#pragma once

#include "engine/scene/scene.hpp"
#include "engine/services/adverts.hpp"

namespace rw::content {

/// An advertising service that needs no network: it shows the game's own advert over that scene, once for each load.
/// It fills only ad units whose names begin with "house/".
std::shared_ptr<AdService> makeHouseAdverts(Scene& scene);

} // namespace rw::content
