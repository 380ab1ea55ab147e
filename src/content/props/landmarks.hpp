// The large pieces of furniture, which give a map its outline against the sky. They are placed through furniture().
#pragma once

#include "content/geometry/mesh_builder.hpp"

namespace rw::content {

void modelGrandstand(MeshBuilder& mesh, Color seats);
void modelFullGrandstand(MeshBuilder& mesh, Color seats);
/// Spectators on their feet, 16 m wide, many of them in the colour.
void modelCrowd(MeshBuilder& mesh, Color team);
void modelPodium(MeshBuilder& mesh, Color backdrop);
void modelBalloon(MeshBuilder& mesh, Color stripes);
void modelFerrisWheel(MeshBuilder& mesh, Color rim);

} // namespace rw::content
