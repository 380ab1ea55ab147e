/*
 * Builds the model of every slot that is not a motorbike and compares it with the rig's
 * measurements, a table of expected parts and a triangle budget. The loop at the end does the
 * work: for each slot it checks the shape records against the rig, then builds a full, a traffic
 * and a parked model under one parent and passes them to the helpers. Slots missing from the table
 * are held to a plain default, so a new car with more painted parts or any panels needs an entry.
 */
#include "content/cars/car_model.hpp"

#include "content/cars/car_shape.hpp"
#include "engine/test_game.hpp"
#include "vehicle/car/car_setup.hpp"

namespace rw::content {
namespace {

using enum CarSlot;

// The path leads from the model's root, with slashes between nested objects. The index picks the
// one material on that part that carries the paint, for parts that have several.
struct PaintPart {
    std::string path;
    std::size_t material = 0;
};

struct Expected {
    std::vector<PaintPart> paint;
    /// A letter for each panel: Door, Window, Trunk, Bonnet, Roof, sUnroof, Spoiler.
    std::string panels;
};

const std::vector<PaintPart> kBodyAndDoors{{"Body00"}, {"Body01"}, {"Body02"}};
const std::vector<PaintPart> kRazorParts{{"Body00"}, {"Body01"}, {"Body02"}, {"Body03"}, {"Body04"}};

// The panel letters are compared as one string, so their order has to match the order in which the
// model lists its panels.
const std::map<CarSlot, Expected> kExpected{
    {Monarch, {{{"Body00"}}, "S"}},
    {Talon, {kBodyAndDoors, "DD"}},
    {Vesper, {kBodyAndDoors, "DD"}},
    {Scarlet, {{{"body"}, {"Door_L"}, {"Door_R"}}, "DD"}},
    {Aria, {{{"Body00"}, {"LaFeDoorL/Body01", 1}, {"LaFeDoorR/Body02", 1}, {"Body03"}}, "DDS"}},
    {Fenrir, {{{"Body00"}, {"Body01", 2}, {"Body02", 2}, {"Body03"}}, "DDS"}},
    {Razor, {kRazorParts, "DDWWR"}},
    {RazorOpen, {kRazorParts, "DDWWR"}},
    {Meridian, {kBodyAndDoors, "DDTU"}},
    {Bruiser, {{{"Body00"}, {"U_MC01/Body01"}, {"U_MC01/Body02"}, {"U_MC01/Body03"}}, "DDWWTR"}},
    {Zephyr,
     {{{"Body00"}, {"Body04"}, {"Body05"}, {"DoorR/Body02"}, {"DoorL/Body01"}, {"U_SSC03/Wing/Body03"}}, "DDWWTBRS"}},
    {Ion,
     {{{"Body00"},
       {"DoorL/Body01"},
       {"DoorR/Body02"},
       {"Body03", 1},
       {"CaliperFL/Body07"},
       {"CaliperFR/Body04"},
       {"CaliperRR/Body05"},
       {"CaliperRL/Body06"},
       {"Body08", 1},
       {"Body09", 1},
       {"Body10"}},
      "DDWWTBRS"}},
    {Apogee,
     {{{"Body00"},
       {"DoorL/Body01", 2},
       {"DoorR/Body02", 2},
       {"BolideWheel/WheelFL/Body03", 2},
       {"BolideWheel/WheelFR/Body04", 2},
       {"BolideWheel/WheelRL/Body05", 2},
       {"BolideWheel/WheelRR/Body06", 2}},
      "DDWW"}},
    {Pulse, {{{"Body00"}, {"Body01"}, {"Body02"}, {"Body03"}, {"Body04", 2}, {"Spoiler/Body05"}}, "DDWWTRS"}},
    {Retrowave, {kBodyAndDoors, "DD"}},
    {Maverick, {{{"Body00"}, {"Body01"}, {"Body02"}, {"Body03"}}, "DDT"}},
};

// Counts each renderer's own mesh and leaves out its detailLevels, so a budget applies to the
// model at its finest.
std::size_t shownTriangles(const CarModel& model) {
    std::size_t triangles = 0;
    for (const auto& renderer : model.root->getAllInTree<MeshRenderer>())
        triangles += renderer->mesh->triangleCount();
    return triangles;
}

// Each lamp must exist and start switched off, and a turn signal must also have exactly three
// children. The pointer is tested first, so a missing lamp fails the check instead of being
// dereferenced.
void expectWorkingLamps(const CarLamps& lamps) {
    for (const Ref<Object>& lamp : {lamps.daytime, lamps.head, lamps.tail, lamps.brake, lamps.reverse})
        EXPECT_TRUE(lamp && !lamp->active());
    for (const Ref<Object>& signal :
         {lamps.frontSignal[0], lamps.frontSignal[1], lamps.rearSignal[0], lamps.rearSignal[1]})
        EXPECT_TRUE(signal && !signal->active() && signal->children().size() == 3);
}

/// The rig's mounts and the shape records are written apart, and must agree.
void expectFitsRig(CarSlot slot) {
    const CarSetup& setup = carSetup(slot);
    const Bounds body = carDimensions(slot).body;
    const cars::CarShape& shape = cars::carShape(slot);
    // The collision box is stored as centre and size, so its ends are centre ± half the size: a
    // box 4 m long centred at 0.1 ends at 2.1 and -1.9. The bodywork may differ from that by 0.3 m
    // in front and 0.35 m behind.
    EXPECT_NEAR(body.max.z, setup.mounts.boxCentre.z + setup.mounts.boxSize.z / 2, 0.3f);
    EXPECT_NEAR(body.min.z, setup.mounts.boxCentre.z - setup.mounts.boxSize.z / 2, 0.35f);
    EXPECT_GT(body.max.y, setup.mounts.eye.y + 0.1f);
    if (slot != Metroliner) { // The in-car view moves the bus's eye.
        // The shape's heights leave out the ground offset and the rig's include it, so it is added
        // before they are compared. The wiper check below does the same.
        EXPECT_LT(distance(shape.interior.eye + kUp * shape.ground, setup.mounts.eye), 0.01f);
    }
    if (setup.wipers.count > 0) {
        EXPECT_NEAR(shape.canopy.cowl, setup.wipers.pivot.z, 0.06f);
        // The spine gives the body's height at a given z, so the wipers must pivot on the surface
        // at the cowl, neither sunk into the bodywork nor floating above it.
        EXPECT_NEAR(shape.body.spine(shape.canopy.cowl) + shape.ground, setup.wipers.pivot.y, 0.05f);
    }
}

/// A coarser level is drawn with the materials of the finest.
void expectMatchingLevels(const CarModel& model) {
    const MeshRenderer& shell = *model.paint.front().renderer;
    // Protects the call to back() below. A failed ASSERT leaves only this helper, and the calling
    // test goes on.
    ASSERT_FALSE(shell.detailLevels.empty());
    // A level has no materials of its own, so it needs one mesh part for each material of the
    // shell.
    for (const MeshRenderer::DetailLevel& level : shell.detailLevels)
        EXPECT_EQ(level.mesh->parts.size(), shell.materials.size());
    EXPECT_LT(shell.detailLevels.back().mesh->triangleCount(), 1000u);
}

TEST(CarModel, EverySlotFitsTheRigAndBuildsWithItsPaintPanelsAndLampsWithinBudget) {
    TestGame game;
    for (int index = 0; index < kCarSlotCount; ++index) {
        const CarSlot slot = carSlotFrom(index);
        if (isMotorbike(slot))
            continue;
        SCOPED_TRACE(index);
        Object& parent = game.scene().addObject("Car");
        // A slot without an entry is expected to have one painted part, Body00, and no panels.
        const Expected expected = kExpected.contains(slot) ? kExpected.at(slot) : Expected{{{"Body00"}}, ""};

        expectFitsRig(slot);
        const CarModel full = buildCarModel(parent, slot, CarDetail::Full);
        for (const PaintPart& part : expected.paint) {
            const Ref<Object> object = full.root->child(part.path);
            // Ends the whole test, including the slots still to come, because the object is
            // dereferenced on the next line.
            ASSERT_TRUE(object) << part.path;
            EXPECT_THAT(object->get<MeshRenderer>()->materials.at(part.material)->name, testing::StartsWith("Body"))
                << part.path;
        }
        std::string panels;
        // The panel's kind is used as an index into the letters, so their order has to follow the
        // enum: kinds 0, 0, 2 and 5 give "DDTU".
        for (const CarPanel& panel : full.panels)
            panels += "DWTBRUS"[int(panel.kind)];
        EXPECT_EQ(panels, expected.panels);
        EXPECT_TRUE(full.steeringWheel && full.rearMirror && full.sideMirrors[0] && full.sideMirrors[1]);
        expectWorkingLamps(full.lamps);
        EXPECT_LT(shownTriangles(full), 18000u);

        // All three models hang under the same parent, but triangles are counted from each model's
        // own root, so the budgets do not add up.
        const CarModel traffic = buildCarModel(parent, slot, CarDetail::Traffic);
        expectWorkingLamps(traffic.lamps);
        expectMatchingLevels(traffic);
        EXPECT_LT(shownTriangles(traffic), 3200u);
        EXPECT_LT(shownTriangles(buildCarModel(parent, slot, CarDetail::Parked)), 2000u);
    }
}

} // namespace
} // namespace rw::content
