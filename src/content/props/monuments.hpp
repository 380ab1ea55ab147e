// The landmarks by which the districts of a town are known. They are placed through furniture().
#pragma once

#include "content/geometry/mesh_builder.hpp"

namespace rw::content {

void modelClockTower(MeshBuilder& mesh, Color brick);
void modelSpire(MeshBuilder& mesh, Color bands);
/// A hall with a portico and a dome.
void modelDomedHall(MeshBuilder& mesh, Color dome);
void modelPavilion(MeshBuilder& mesh, Color posts);
void modelWindmill(MeshBuilder& mesh, Color cap);
void modelChimney(MeshBuilder& mesh, Color stripes);
void modelGantryCrane(MeshBuilder& mesh, Color steel);
/// A basin with a column in it.
void modelFountain(MeshBuilder& mesh, Color ball);
/// As tall as a house, for a school's gate.
void modelPencil(MeshBuilder& mesh, Color lacquer);

} // namespace rw::content
