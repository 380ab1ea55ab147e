// The exhibits of the proving ground. To add one, write its function, declare it here, and give it a row in
// practice_scene.cpp and two terms in text/*/practice.json.
#pragma once

#include "content/maps/proving_ground.hpp"

namespace rw::content {

/// Where an exhibit is built. It brings its own camera, and all of it goes when another is picked.
struct Stage {
    Object& root; ///< At the origin.
    Object& hud;  ///< A canvas. The top of the screen belongs to the scene.
    const ProvingGround& grounds;
};

namespace exhibit {

void testDrive(const Stage& stage);
void styleBrowser(const Stage& stage);
void armouredCar(const Stage& stage);
void bikePatrol(const Stage& stage);
void touchWheel(const Stage& stage);
void trailingCamera(const Stage& stage);
void roadsideCamera(const Stage& stage);
void jogger(const Stage& stage);
void longLens(const Stage& stage);
void burnout(const Stage& stage);
void tyreTracks(const Stage& stage);
void hovercraft(const Stage& stage);
void crashTest(const Stage& stage);
void looseParts(const Stage& stage);
void movingJunction(const Stage& stage);
void dodgeball(const Stage& stage);
void stroll(const Stage& stage);

} // namespace exhibit
} // namespace rw::content
