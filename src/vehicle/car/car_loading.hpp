#pragma once

#include "engine/scene/script.hpp"

namespace rw {

/// Creates the player's rig where its own object stands.
class CarLoading final : public Script {
public:
    static constexpr std::string_view kResource = "CarLoading";

    Ref<Object> CityOnOff; ///< The rig that it created.

    void onCreate() override { CityOnOff = scene().instantiate(scene().resource(kResource), object().pose()); }
};

} // namespace rw
