// What the movable parts need that a body does not bring with it.
#pragma once

#include "content/cars/car_draft.hpp"
#include "content/cars/car_model.hpp"
#include "content/geometry/mesh_builder.hpp"

namespace rw::content {

/// The materials of an accessory's mesh, by part.
enum Coats : std::size_t { kMattPart, kMetalPart, kGlowPart, kPaintPart, kGlassPart };

/// Adds accessories to one model, placed by its shape record. Those that are only shown start hidden.
class Accessories {
public:
    Accessories(const CarModel& model, CarSlot slot);

    /// Its origin is on the road, below the car's.
    Object& root() const { return root_; }
    /// An object with a mesh that is drawn once for each model. Its parts are the Coats.
    Object& addMesh(Object& parent, std::string name, Vec3 position,
                    const std::function<void(MeshBuilder&)>& draw) const;

    // Each of these is a panel: out of sight when closed.
    CarPanel addRollHoops() const;
    CarPanel addWindDeflector() const;
    /// Its child "Fire" shoots while it is shown.
    CarPanel addGun() const;

    /// It has a NeonColor.
    Object& addNeon() const;
    Object& addLightBar() const;
    Object& addEngineDressing() const;
    Object& addLuggage() const;
    Object& addLidLamp(const CarPanel& lid) const;
    Object& addDoorLed(const CarPanel& door) const;
    /// Runs for as long as the tail lamps are lit.
    void addTailSweep() const;

private:
    Vec3 onDeck(float x, float z) const { return {x, body_.deckHeight(x, z), z}; }
    /// The middle of the floor of the well under a lid.
    Vec3 wellFloor(const cars::LidShape& lid) const;

    const CarModel& model_;
    const cars::CarShape& shape_;
    cars::BodySurface body_;
    cars::Seating seating_;
    Object& root_;
};

} // namespace rw::content
