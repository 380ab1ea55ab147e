#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/mesh.hpp"

namespace rw::content {

/// What a person looks like: one entry of assets/people/looks.json.
struct Look {
    enum class Hair { Short, Long, Ponytail };
    enum class Hat { None, Cap, Helmet };

    bool woman = false;
    float height = 1.78f; ///< m
    Color skin, hairColor;
    Hair hair = Hair::Short;
    Hat hat = Hat::None;
    Color hatColor;
    Color top;
    bool longSleeves = true;
    std::optional<Color> shirt; ///< Shows down the front of an open jacket.
    std::optional<Color> bands; ///< Reflective stripes round the chest.
    Color trousers;
    bool shorts = false;
    Color shoes, soles;
};

Look loadLook(std::string_view name);
/// The looks of people in the street.
std::vector<std::string> pedestrianLooks();

/// The figure at rest, skinned to kSkeleton: one part, coloured by its vertices.
Mesh buildFigureMesh(const Look& look);

} // namespace rw::content
