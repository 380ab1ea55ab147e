/*
 * Crashes cars and measures what the impact does to meshes, glass, airbag, doors and colliders,
 * then repairs them and checks that the original state is back. Vertex positions are copied before
 * a crash and compared with the live meshes later, so a snapshot has to be taken while the car is
 * still whole. One fixture puts its own wall in front of a chosen car, the other works through the
 * buttons of the practice scene's exhibits.
 */
#include "car_game.hpp"
#include "layout_check.hpp"
#include "vehicle/damage/damage_system_script.hpp"
#include "vehicle/damage/detachable_part.hpp"
#include "vehicle/damage/vehicle_damage.hpp"

namespace rw {
namespace {

using Glass = VehicleDamage::Glass;

/// The vertices of some meshes as they were, to compare with how they are.
class Bodywork {
public:
    // The positions are copied by value, while the renderer is kept to reach whatever mesh it
    // holds later on. Old and new vertices are paired by index, so that mesh must not have fewer
    // of them.
    explicit Bodywork(const std::vector<Ref<MeshRenderer>>& renderers) {
        for (const Ref<MeshRenderer>& renderer : renderers)
            before_.emplace_back(renderer, renderer->mesh->positions);
    }
    /// m; the furthest that any vertex has moved, among those behind `z` on its object.
    float deepestDent(float z = kInfinity) const {
        // A vertex that moved 0.1 on an object with a local scale of 2 counts as 0.2. The x scale
        // stands for all three axes, and the scale of parents is not counted. Without an argument
        // the limit is infinity and takes in the whole mesh.
        float deepest = 0;
        for (const auto& [renderer, positions] : before_)
            for (std::size_t i = 0; i < positions.size(); ++i)
                if (positions[i].z < z)
                    deepest = std::max(deepest, distance(positions[i], renderer->mesh->positions[i]) *
                                                    renderer->object().localScale().x);
        return deepest;
    }

private:
    std::vector<std::pair<Ref<MeshRenderer>, std::vector<Vec3>>> before_;
};

class CrashGame : public CarGame {
public:
    // The preference is written before start, and the wall is added once there is a scene to hold
    // it. The run at the end gives the car a second to settle before a test takes its snapshot.
    explicit CrashGame(CarSlot slot, bool option = true) {
        prefs().setInt(pref::DamageActive, option);
        start(slot);
        wall = scene().addObject("Wall", {0, 0, 5});
        wall->add<BoxCollider>(Vec3(20, 8, 2));
        run(1);
    }
    VehicleDamage& damage() { return the<VehicleDamage>(); }
    const std::string& glazing() {
        const ShatterPart::Pane& pane = damage().Shatt->panes.back();
        return pane.renderer->materials[pane.index]->name;
    }
    // Putting the car back first gives a second crash the same run-up as the first. The speed is
    // in speedometer units and is divided down to m/s; setting the velocity directly means that
    // neither engine nor gear is needed.
    void crash(float speed) {
        car().standOn({});
        run(0.3f);
        car().rb->setVelocity(kForward * (speed / kSpeedUnitsPerMps));
        run(1);
    }

    Ref<Object> wall;
};

TEST(Damage, ACrashDentsTheNoseAndBreaksTheGlassAndARepairUndoesItAll) {
    CrashGame game(CarSlot::Bruiser);
    const Bodywork body(game.damage().meshes);
    const ShatterPart& glass = *game.damage().Shatt;
    EXPECT_FALSE(game.control("Repair"));

    game.crash(80);
    EXPECT_THAT(body.deepestDent(), testing::AllOf(testing::Gt(0.2f), testing::Lt(0.35f)));
    // Exactly 0: a crash at the nose must not move a single vertex behind z = -0.1.
    EXPECT_EQ(body.deepestDent(-0.1f), 0);
    EXPECT_EQ(game.glazing(), "CrackedGlass");
    EXPECT_TRUE(glass.Airbag->active());
    EXPECT_TRUE(game.control("Repair"));
    expectSoundLayout(game);

    game.crash(110);
    // The second, harder crash has the same upper bound as the first, so dents must not add up
    // without limit.
    EXPECT_LT(body.deepestDent(), 0.35f);
    EXPECT_EQ(game.glazing(), "ShatteredGlass");

    game.press(Key::R); // That is the gear lever's.
    EXPECT_FALSE(game.damage().isRepairing());
    game.press(Key::T);
    EXPECT_NEAR(game.timeUntil([&] { return !game.damage().isRepairing(); }), 2.5f, 1);
    EXPECT_EQ(body.deepestDent(), 0);
    EXPECT_EQ(game.glazing(), "CarGlass");
    EXPECT_FALSE(glass.Airbag->active());
    EXPECT_FALSE(game.control("Repair"));
}

TEST(Damage, LaminatedGlassStaysCracked) {
    CrashGame game(CarSlot::Maverick);
    game.crash(110);
    game.crash(110);
    // The glass state does reach Shattered; it is the pane's material that has to stay at the
    // cracked one.
    EXPECT_EQ(game.damage().glass(), Glass::Shattered);
    EXPECT_EQ(game.glazing(), "CrackedGlass");
}

TEST(Damage, NothingComesOfAnotherFreeDriverOrWithTheOptionOff) {
    for (const bool option : {true, false}) {
        CrashGame game(kDefaultCar, option);
        // With the option on, the tag on the wall must be enough to prevent damage. With it off
        // the wall stays untagged, so the option has to do it by itself.
        if (option)
            game.wall->setTag(tag::FreeJuhang);
        game.crash(110);
        EXPECT_FALSE(game.damage().isDamaged());
    }
}

TEST(Damage, EnablingItAgainNeitherDoublesAnImpactNorKeepsADent) {
    CrashGame once(kDefaultCar), again(kDefaultCar);
    const Bodywork first(once.damage().meshes), second(again.damage().meshes);
    const auto enableAgain = [&] {
        again.damage().setEnabled(false);
        again.damage().setEnabled(true);
    };
    enableAgain();
    once.crash(30);
    again.crash(30);
    // Keeps the comparison below from passing with two cars that were not dented at all.
    EXPECT_GT(first.deepestDent(), 0.05f);
    EXPECT_NEAR(second.deepestDent(), first.deepestDent(), 0.01f);

    // Now it is enabled while dented. If the bent shape were taken as the original at this point,
    // the repair would bring back the dent and the depth would not be 0.
    enableAgain();
    again.tap("Repair");
    again.run(3);
    EXPECT_EQ(second.deepestDent(), 0);
}

class ExhibitGame : public PlayedGame {
public:
    explicit ExhibitGame(std::string_view exhibit) {
        prefs().setInt(pref::DamageActive, 1);
        load(scenes::Practice);
        tap("toggleList");
        tap(exhibit);
    }
    // The car needs the three seconds to pick up speed, because a standing car would meet the
    // condition "below 5" at once. After that, falling below 5 with the key still held means that
    // the barrier has stopped it.
    void driveIntoTheBarrier() {
        const Body& car = *scene().findByTag(tag::PlayerCar)->get<Body>();
        key(Key::Up, true);
        run(3);
        EXPECT_TRUE(runUntil([&] { return car.speed() < 5; }, 10));
        key(Key::Up, false);
        run(1);
    }
};

TEST(Damage, SimpleDentsAreDentsAndFollowTheirToggle) {
    for (const bool on : {true, false}) {
        ExhibitGame game("crashTest");
        const auto& script = game.the<DamageSystemScript>();
        const Bodywork body(script.optionalMeshList);
        if (!on)
            game.tap("DamageButton");
        game.driveIntoTheBarrier();
        // With the toggle off the tolerance is 0 too, so no vertex may have moved.
        EXPECT_NEAR(body.deepestDent(), on ? 0.2f : 0, on ? 0.07f : 0);
        EXPECT_EQ(script.Shatt->Airbag->active(), on);
    }
}

TEST(Damage, ADentedHullIsReleasedAndDoorsComeOffAndGoBack) {
    ExhibitGame game("looseParts");
    const MeshCollider& hull = *game.the<VehicleDamage>().colliders.front();
    const MeshPtr undented = hull.mesh();
    const DetachablePart& part = game.the<DetachablePart>();
    const Object& door = part.object();
    const Body& car = *part.parentBody;
    // Measured in the car's own space, so the place of the door can be compared although the car
    // drives in between.
    const auto doorOnCar = [&] { return car.object().toLocalPoint(door.position()); };
    const Vec3 home = doorOnCar();

    game.tap("DetachOnHinge");
    game.tap("DetachOnHinge");
    game.run(2);
    // The whole car weighs 1400, as checked after the repair, so the door accounts for 50. The
    // second tap must not take it off again, which would leave 1300.
    EXPECT_EQ(car.mass(), 1350);
    EXPECT_LT(distance(doorOnCar(), home), 0.05f);
    EXPECT_GT(angleBetween(door.rotation(), car.object().rotation()), 20);

    game.driveIntoTheBarrier();
    EXPECT_GT(distance(doorOnCar(), home), 0.3f);
    // A weak pointer, so the test itself does not keep the dented mesh alive. It must expire once
    // the hull has its undented mesh back, or each dent would leave a mesh behind.
    const std::weak_ptr<const Mesh> dented = hull.mesh();
    EXPECT_NE(hull.mesh()->positions, undented->positions);

    game.tap("Reattach");
    game.run(4);
    EXPECT_TRUE(dented.expired());
    EXPECT_EQ(hull.mesh()->positions, undented->positions);
    EXPECT_EQ(car.mass(), 1400);
    EXPECT_LT(distance(doorOnCar(), home), 1e-3f);

    game.tap("Detach");
    const Ref<Object> lying = part.object();
    game.tap("restart");
    EXPECT_FALSE(lying);
}

} // namespace
} // namespace rw
