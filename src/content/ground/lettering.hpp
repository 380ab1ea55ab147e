#pragma once

#include <string>
#include <vector>

#include "engine/render/material.hpp"

namespace rw::content {

/// Collects all the texts of a map, in white, on one sheet, so that signs and painted words share a material.
class Lettering {
public:
    /// The texture coordinates of a box, `aspect` times as wide as high, in which the text is centred.
    Rect reserve(std::string_view text, float aspect);
    /// Gives the material the finished sheet.
    void applyTo(Material& material) const;

private:
    struct Entry {
        std::string text;
        Rect box; ///< Pixels from the bottom left.
    };

    std::vector<Entry> entries_;
};

} // namespace rw::content
