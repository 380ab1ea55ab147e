// The record that describes one body: assets/cars/<name>.json. docs/cars.md explains the file.
//
// All in metres, in the rig's space, except that heights count from the road. Only the right half is described.
#pragma once

#include <map>
#include <string>

#include "common/car_slot.hpp"
#include "content/cars/curve.hpp"
#include "content/cars/faces.hpp"

namespace rw::content::cars {

/// The nose or the tail.
struct EndShape {
    float z = 0;
    float sweep = 0.2f;         ///< How far the face falls back from the centre to the corner.
    float power = 2;            ///< 2 is an arc in plan, towards 1 a prow.
    Vec2 corner{0.2f, 0.25f};   ///< The corner's reach across and along the car.
    Curve profile;              ///< Set-back, by share of the wall's height.
    std::optional<float> plate; ///< The number plate's height.
};

/// The body below the windows.
struct BodyShape {
    EndShape nose, tail;
    Curve halfWidth, sill, belt, spine; ///< By z: the plan, the lower edge, the top of the flank, the centre line.
    Curve section;                      ///< The flank's set-back, by share of its height.
    float shoulder = 0.05f;             ///< The radius between flank and deck.
    float fenders = 0;                  ///< 0: the deck is one arc; 1: it is a valley between two wings.
    Vec2 dome;                          ///< On the bonnet: share of the half width, and height.
    float flare = 0.02f;                ///< How far the wheel arches stand out.
    Finish archLip = finishes::kPaint;
};

/// The glasshouse. Its profile runs through stages: 0 cowl, 1 header, 2 end of the roof, 3 foot of the rear window.
struct CanopyShape {
    float cowl = 0, foot = 0;          ///< z
    Vec2 header, roofEnd;              ///< z, height
    Vec3 bulge{0.025f, 0.04f, 0.025f}; ///< Of windscreen, roof and rear window.
    float blend = 0.2f;                ///< The length of the bends between them.
    Vec2 sweep{0.25f, 0.15f};          ///< Of the windscreen and the rear window, in plan.
    float ledge = 0.11f;               ///< From the body's widest point to the foot of the side glass.
    float taper = 0;                   ///< How much narrower it ends.
    float lean = 0.45f;                ///< Inwards for each metre up.
    float crown = 0.05f;
    float pillar = 0.045f;               ///< Half the width of the A pillars and roof rails.
    Vec2 quarter;                        ///< z at which the side glass ends, at its foot and at the roof.
    std::vector<float> posts;            ///< z of the pillars between side windows.
    Vec2 windscreen{0.03f, 0.94f};       ///< Stages.
    Vec3 rearWindow{2.1f, 2.85f, 0.09f}; ///< Stages, and the margin at its sides.
    Finish frame = finishes::kPaint, roof = finishes::kPaint, surround = finishes::kBlackGloss;
};

struct WheelShape {
    Vec2 axles; ///< z of front and rear.
    float radius = 0.34f;
    float width = 0.25f;
    float rim = 0.74f;  ///< Share of the radius.
    float gap = 0.035f; ///< To the arch.
    int spokes = 5;
    Vec2 spokeWidth{0.04f, 0.03f}; ///< At the hub and at the rim.
    Vec2 fork;                     ///< Degrees between the halves of a split spoke, at the hub and at the rim.
    float twist = 0;               ///< Degrees
    float dish = 0.03f;            ///< How deep the hub lies.
    float cover = 0;               ///< Share of the rim that a plain disc hides.
    Finish finish, lip, caliper;
};

/// Something drawn on to the body from one side.
struct Mark {
    View view;
    Finish finish;
    std::vector<Outline> outlines;
    float sink = 0; ///< Above 0, it is a recess this deep.

    bool onCanopy = false;
    bool fine = false; ///< Left off traffic.
};

/// A solid that is bolted on: an outline drawn out between two depths.
struct Block {
    View view;
    Finish finish;
    Outline outline;
    Vec2 depths;
    bool fine = false; ///< Left off traffic.
};

struct WingShape {
    Vec2 at; ///< z of the leading edge, and height.
    float halfSpan = 0.7f;
    float chord = 0.25f;
    float sweep = 0.05f; ///< How far the tips trail.
    float droop = 0;     ///< How far the tips hang.
    float strut = 0.4f;  ///< x; 0 for none
    float endPlate = 0;  ///< Height.
    float rise = 0;      ///< Above 0 it is a spoiler that lifts this far.
    Finish finish;
};

enum class DoorStyle { Fixed, Swing, Rearward, Scissor, Butterfly, Gullwing };

struct DoorShape {
    DoorStyle style = DoorStyle::Fixed;
    std::vector<float> edges; ///< z of the shut lines, from the front. Only the first door opens.
    bool windowsWind = false;
};

/// A lid in the deck.
struct LidShape {
    Vec2 span; ///< z of the hinge and of the free edge.
    float halfWidth = 0.55f;
    bool opens = false;
    bool engine = false;
};

enum class RoofStyle { Fixed, Sunroof, Targa, Folding };

struct InteriorShape {
    Vec3 eye;
    Color seats = Color::hex(0x34353a), trim = Color::hex(0x9aa0a8);
    int rows = 1;
    std::optional<float> floor;
};

/// Where a part's object goes below the model, and which of its materials is the paint.
struct PartPath {
    std::string path;
    std::size_t paintIndex = 0;
};

struct CarShape {
    std::string name;
    Color paint;
    float ground = -0.72f; ///< The road's y in the rig's space.
    BodyShape body;
    CanopyShape canopy;
    WheelShape wheels;
    DoorShape doors;
    std::optional<LidShape> trunk, bonnet;
    RoofStyle roof = RoofStyle::Fixed;
    std::optional<WingShape> wing;
    std::optional<Finish> roofRails;
    Vec3 mirror{0.2f, 0.1f, 0.085f}; ///< The size of a side mirror.
    float splitter = 0;              ///< How far it stands out.
    int diffuserFins = 0;            ///< On each side.
    std::vector<Vec4> exhausts;      ///< x, height and the two radii.
    std::vector<Mark> marks;
    std::vector<Block> blocks;
    InteriorShape interior;
    std::map<std::string, PartPath, std::less<>> paths; ///< By the part's usual name.
};

/// Throws for the motorbike, which has no such record.
const CarShape& carShape(CarSlot slot);

} // namespace rw::content::cars
