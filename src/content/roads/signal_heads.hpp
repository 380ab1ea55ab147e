// The hardware of traffic lights and walk signals. Masts and housings are scenery; what lights up is an object.
// Spots are in world space, and their yaw is the heading of whoever reads the signal.
#pragma once

#include "content/ground/scenery.hpp"
#include "world/signals/traffic_lights.hpp"
#include "world/signals/walk_signals.hpp"

namespace rw::content {

/// The lenses of a head, from left to right, as bits.
enum Lens : unsigned { kRedLens = 1, kYellowLens = 2, kArrowLens = 4, kGreenLens = 8 };

/// A mast to the right of the road, whose arm carries a head at each of `heads` (m to the left of the mast) and a
/// board with a street's name, if there is one. Returns the heads' faces.
std::vector<Spot> addSignalMast(Scenery& scenery, const Spot& foot, const std::vector<float>& heads,
                                std::string_view street = {});
/// One hidden object that lights these lenses on all the faces.
Object& addLitLenses(Object& parent, std::string name, const std::vector<Spot>& faces, unsigned lenses);

/// A post with a walk signal's housing. Returns its face.
Spot addWalkPost(Scenery& scenery, const Spot& foot);
/// Gives a walk signal what its kind shows its phase on: two lamps, or a texture.
void addWalkDisplay(WalkSignal& signal, const std::vector<Spot>& faces);

/// A whole mast for the function test, and a post that repeats it at eye level by the stop line, where the instruction
/// line cannot cover it. It starts on red, and turns green after 3 s.
SignLightAniDONGSI_Ginung& addFunctionTestLight(Scenery& scenery, Object& parent, const Spot& foot, float reach,
                                                Vec3 repeater);
SignWalk_Ginung& addFunctionTestWalkSignal(Scenery& scenery, Object& parent, const Spot& foot);

/// A board of flashing chevrons on the outside of a bend.
CurveSign& addCurveSign(Scenery& scenery, Object& parent, const Spot& foot, bool bendsRight);

} // namespace rw::content
