// A car between its record and its meshes, and the steps that work on it.
#pragma once

#include "content/cars/car_surface.hpp"

namespace rw::content::cars {

/// How the right-hand or only panel of a kind opens.
struct Hinge {
    Vec3 at;
    Vec3 angles; ///< Degrees
    Vec3 offset;
    Vec3 scale{1};
};

/// Where the people sit. Cheap to work out.
struct Seating {
    explicit Seating(const CarShape& shape);

    float floor;
    float dashboard; ///< z at which the deck ends and the dashboard hangs.
    float dashboardTop;
    float bulkhead; ///< z
    Vec3 hip;       ///< The driver's.
    Pose steeringWheel;
    Pose dials;
};

struct CarDraft {
    CarDraft(const CarShape& ownShape, Grain ownGrain)
        : shape(ownShape), grain(ownGrain), body(shape), canopy(shape), seating(shape) {}

    bool isFine() const { return grain == Grain::Fine; }

    /// Without an interior there is nothing to see through the windows.
    Finish glass() const { return isFine() ? finishes::kGlass : finishes::kDarkGlass; }

    const CarShape& shape;
    Grain grain;
    BodySurface body;
    CanopySurface canopy;
    Seating seating;
    Faces half;  ///< The right side; the left is its mirror image.
    Faces whole; ///< What is not symmetrical.
    std::map<CarPart, Hinge> hinges;
};

inline bool isBodywork(const Face& face) {
    return face.look.zone == Zone::Flank || face.look.zone == Zone::Deck;
}

/// The lofted surfaces with their wheel arches, floor and windows.
void draftShell(CarDraft& draft);
/// Hollows out the cabin, and parts the doors, lids and roof from the shell.
void draftPanels(CarDraft& draft);
/// In place of that on a coarse car: only the lines round its doors.
void draftDoorLines(CarDraft& draft);
/// Lamps, grilles, vents and stripes.
void draftMarks(CarDraft& draft);
/// Mirrors, wing, plates, exhausts and whatever else is bolted on.
void draftFittings(CarDraft& draft);
void draftInterior(CarDraft& draft);

/// Right-hand ones, with the hub at the origin.
Faces draftWheel(const WheelShape& wheel, Grain grain);
Faces draftCaliper(const WheelShape& wheel);

} // namespace rw::content::cars
