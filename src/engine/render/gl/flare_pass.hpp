#pragma once

#include "engine/render/gl/quad_pass.hpp"

namespace rw::gl {

/// Draws flares over a finished view. Each asks the depth buffer whether its point is hidden, and reads the answer a
/// frame later, so that nothing waits for the driver.
class FlarePass {
public:
    explicit FlarePass(QuadPass& quads) : quads_(quads) {}

    void draw(const Scene& scene, const View& view);

private:
    struct Sighting {
        Ref<const Flare> flare;
        Handle query{Handle::Kind::Query};
        float visibility = 0;
        bool isNew = true;
        bool inView = false;
    };

    void updateSightings(const Scene& scene, const View& view);
    void probe(const View& view);

    QuadPass& quads_;
    QuadList list_;
    std::vector<Sighting> sightings_;
    std::uint64_t lastFrame_ = 0; ///< Of the game's clock.
};

} // namespace rw::gl
