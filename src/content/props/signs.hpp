#pragma once

#include "content/ground/scenery.hpp"

namespace rw::content {

struct SignPlan {
    enum class Form {
        Board,   ///< On one post, or two if it is wide.
        Roundel, ///< White in a ring of the colour, as for a speed limit.
        Gantry,  ///< Spans a road, and reads from both sides.
        Plate,   ///< Has no posts: for a wall or a ceiling.
        Disc,    ///< A roundel without its post.
    };

    Form form = Form::Board;
    std::vector<std::string> lines;
    Vec2 size{3, 1.2f};     ///< m
    float clearance = 1.8f; ///< m from the ground to its lower edge
    Color color = hue::Blue;
    Color textColor = hue::White;
    std::optional<float> arrow{}; ///< Under the lines; degrees clockwise from straight on.
};

void addSign(Scenery& scenery, const Spot& spot, const SignPlan& plan);

/// A fat striped arch to drive through, `span` metres between its feet.
void addArch(Scenery& scenery, const Spot& spot, float span, const std::vector<Color>& stripes);

} // namespace rw::content
