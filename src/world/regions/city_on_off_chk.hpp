#pragma once

#include "engine/scene/script.hpp"

namespace rw {

/// Creates the city's region copy with the scene.
class CityOnOff_Chk final : public Script {
public:
    static constexpr std::string_view kResource = "CityOnOff";

    Ref<Object> CityOnOff; ///< The copy that it created.

    void onCreate() override { CityOnOff = scene().instantiate(scene().resource(kResource)); }
};

} // namespace rw
