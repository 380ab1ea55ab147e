/*
 * Runs small scenes through the physics world and checks what scripts hear and where bodies end
 * up. Most tests build a PhysicsGame, attach a Witness that writes down its callbacks in order,
 * run some simulated time and compare the list or the positions. Others cover rest and sleep, ray
 * queries, hinges and whether a run can be repeated exactly.
 */
#include "engine/physics/hinge.hpp"
#include "engine/physics_fixture.hpp"
#include "engine/scene/script.hpp"

namespace rw {
namespace {

using testing::ElementsAre;

/// Notes enters and exits, and counts stays.
struct Witness final : Script {
    void onTriggerEnter(Collider& other) override {
        seen.push_back("enter " + other.object().name());
        // Runs inside the callback, so a test can change the scene while physics is still handing
        // out events.
        if (react)
            react(other);
    }
    void onTriggerStay(Collider&) override { ++stays; }
    void onTriggerExit(Collider& other) override { seen.push_back("exit " + other.object().name()); }
    void onCollisionEnter(const Collision& collision) override {
        seen.push_back("hit " + collision.otherObject.name());
        normal = collision.points.front().normal;
        relativeVelocity = collision.relativeVelocity;
        impulse = collision.impulse;
    }
    void onCollisionExit(const Collision& collision) override {
        seen.push_back("left " + collision.otherObject.name());
    }

    std::vector<std::string> seen;
    int stays = 0;
    // These describe the latest hit; an earlier one is overwritten.
    Vec3 normal, relativeVelocity, impulse;
    std::function<void(Collider&)> react;
};

Collider& addTrigger(PhysicsGame& game, std::string name, Vec3 position) {
    Collider& trigger = game.addBox(std::move(name), position);
    trigger.setTrigger(true);
    return trigger;
}

constexpr BodySettings kFloating{.useGravity = false};

TEST(Physics, TriggersReachBothSidesAndTheBodyByLayer) {
    GameSettings settings;
    // Layer 0 meets everything but layer 1, and layer 1 meets nothing, so the Ghost box passes the
    // gate unheard although it travels with the car.
    settings.layers.meets[0] = ~LayerMask{Layer{1}};
    settings.layers.meets[1] = {};
    PhysicsGame game(settings);
    Witness& gate = addTrigger(game, "Gate", {0, 0, 3}).object().add<Witness>();
    Object& car = game.scene().addObject("Car");
    Body& body = car.add<Body>(kFloating);
    car.addChild("Bumper").add<SphereCollider>();
    car.addChild("Ghost").add<BoxCollider>().object().setLayer(Layer{1});
    // The shapes sit on child objects, yet the script beside the body hears for them. Switching
    // the script off does not silence it.
    Witness& driver = car.add<Witness>();
    driver.setEnabled(false);

    body.setVelocity(kForward * 5.0f);
    game.run(1.5f);
    EXPECT_THAT(gate.seen, ElementsAre("enter Bumper", "exit Bumper"));
    EXPECT_THAT(driver.seen, ElementsAre("enter Gate", "exit Gate"));
    // At speed 5, a step of 0.02 s covers 0.1, so 19 stays span about 1.9 units: the gate's depth
    // of 1 plus the bumper's own width. The step of entry counts as an enter, not a stay.
    EXPECT_NEAR(gate.stays, 19, 1);
}

TEST(Physics, SwitchingOnInsideATriggerEntersButNewShapesAndParentsDoNot) {
    PhysicsGame game;
    Object& zone = addTrigger(game, "Zone", {}).object();
    Witness& witness = zone.add<Witness>();
    // This box has no body and neither does the zone, so their overlap is not reported.
    game.addBox("Scenery", {});
    BoxCollider& box = game.addBox("Crate", {});
    box.object().add<Body>(BodySettings{.kinematic = true});
    game.run(1);
    // Changing the shape or the parent leaves the crate inside, so it must give neither an exit
    // nor a second enter. Switching the collider off and on further down gives both.
    box.setBox(Vec3(2), {});
    box.object().setParent(&zone);
    game.steps(3);
    EXPECT_THAT(witness.seen, ElementsAre("enter Crate"));

    box.setEnabled(false);
    game.steps(3);
    box.setEnabled(true);
    game.steps(3);
    EXPECT_THAT(witness.seen, ElementsAre("enter Crate", "exit Crate", "enter Crate"));
}

// Whatever counts its visitors must come back to none, however they went.
TEST(Physics, WhatGoesFromInsideATriggerLeavesItAndOnlyTheOtherSideHears) {
    using Heard = std::vector<std::string>;
    struct Case {
        const char* how;
        void (*leave)(Object& crate, Object& zone);
        Heard gate, driver; ///< The driver is not asked once destroyed.
    };
    // The side that is switched off, hidden or destroyed hears no exit; its partner does. Hiding
    // the zone therefore swaps the roles: the gate keeps its lone enter and the driver hears the
    // exit.
    const Case cases[] = {
        {"collider off",
         [](Object& crate, Object&) { crate.get<Collider>()->setEnabled(false); },
         {"enter Crate", "exit Crate"},
         {"enter Zone"}},
        {"object hidden", [](Object& crate, Object&) { crate.hide(); }, {"enter Crate", "exit Crate"}, {"enter Zone"}},
        {"destroyed", [](Object& crate, Object&) { crate.destroy(); }, {"enter Crate", "exit Crate"}, {}},
        {"zone hidden", [](Object&, Object& zone) { zone.hide(); }, {"enter Crate"}, {"enter Zone", "exit Zone"}},
    };
    for (const Case& how : cases) {
        SCOPED_TRACE(how.how);
        PhysicsGame game;
        Object& zone = addTrigger(game, "Zone", {}).object();
        Witness& gate = zone.add<Witness>();
        Body& crate = game.addCrate("Crate", {0, 0, 0.2f}, kFloating);
        Witness& driver = crate.object().add<Witness>();
        // Both sides must have heard the enter before the crate or zone goes, or there would be
        // nothing to leave.
        game.steps(2);
        how.leave(crate.object(), zone);
        game.steps(3);
        EXPECT_EQ(gate.seen, how.gate);
        if (!how.driver.empty()) {
            EXPECT_EQ(driver.seen, how.driver);
        }
    }
}

TEST(Physics, AnEndingSceneTellsNoScriptOfWhatLeft) {
    struct Counter final : Script {
        void onTriggerExit(Collider&) override { ++*heard; }
        // Points outside the game, so the count can still be read once the game is gone.
        int* heard = nullptr;
    };
    int heard = 0;
    {
        // The block ends with the crate still inside the zone, so the game is torn down in the
        // middle of an overlap.
        PhysicsGame game;
        addTrigger(game, "Zone", {}).object().add<Counter>().heard = &heard;
        game.addCrate("Crate", {}, kFloating).object().add<Counter>().heard = &heard;
        game.steps(2);
    }
    EXPECT_EQ(heard, 0);
}

TEST(Physics, CallbacksComeInOrderAndMayChangeAnything) {
    PhysicsGame game;
    std::vector<Collider*> gifts;
    for (const char* name : {"A", "B", "C", "D"})
        gifts.push_back(&addTrigger(game, name, {}));
    Body& body = game.addCrate("Car", {}, kFloating);
    Witness& witness = body.object().add<Witness>();
    // The first call already hides B and moves the car far from the gifts, yet C and D are still
    // heard because their enters were waiting. The ray shows that queries find the body in its new
    // place at once, within the callback.
    witness.react = [&](Collider& gift) {
        gift.object().destroy();
        gifts[1]->object().hide();
        body.placeAtRest({{50, 0, 0}, {}});
        body.object().add<SphereCollider>();
        EXPECT_TRUE(game.physics().raycast({50, 5, 0}, -kUp));
    };
    game.steps(5);
    // B went before its enter was heard, so it is never heard; the rest go at the end of the frame.
    EXPECT_THAT(witness.seen, ElementsAre("enter A", "enter C", "enter D", "exit A", "exit C", "exit D"));
}

TEST(Physics, ACollisionIsDescribedForEachReceiver) {
    // Box and mesh grounds must give the same report.
    for (bool meshGround : {false, true}) {
        PhysicsGame game;
        Object& ground = meshGround ? game.scene().addObject("Ground").add<MeshCollider>(gridMesh(10, 3)).object()
                                    : game.addGround();
        Witness& below = ground.add<Witness>();
        Body& crate = game.addCrate("Crate", {0, 2, 0}, {.mass = 10, .useGravity = false});
        Witness& above = crate.object().add<Witness>();
        // The crate's underside is 1.5 above the ground, so at speed 12 it lands after 0.125 s,
        // within the first run. The second run lifts it off again.
        crate.setVelocity(kUp * -12.0f);
        game.run(0.2f);
        crate.setVelocity(kUp);
        game.run(0.5f);

        EXPECT_THAT(above.seen, ElementsAre("hit Ground", "left Ground"));
        EXPECT_THAT(below.seen, ElementsAre("hit Crate", "left Crate"));
        EXPECT_NEAR(above.normal.y, 1, 1e-3f);
        EXPECT_NEAR(below.normal.y, -1, 1e-3f);
        // The normal points towards the receiver, and the velocity is the other's minus its own: 0
        // - (-12) = 12 for the crate. Stopping a mass of 10 from that speed takes an impulse of
        // about 120.
        EXPECT_NEAR(above.relativeVelocity.y, 12, 0.01f);
        EXPECT_NEAR(above.impulse.y, 120, 10);
    }
}

TEST(Physics, AStackRestsUntilItsFloorMovesOrGoes) {
    PhysicsGame game;
    Object& ground = game.addGround();
    game.addCrate("Low", {0, 0.5f, 0});
    Body& top = game.addCrate("High", {0.1f, 1.6f, 0});
    game.run(3);
    EXPECT_NEAR(top.object().position().y, 1.5f, 0.01f);
    // Exactly zero, not nearly: the stack has come to full rest. Moving or hiding the floor must
    // then set it going again.
    EXPECT_EQ(top.velocity(), Vec3());
    ground.translate(kUp * -0.5f);
    game.run(3);
    EXPECT_NEAR(top.object().position().y, 1, 0.01f);
    ground.hide();
    game.run(1);
    EXPECT_LT(top.object().position().y, -2);
}

TEST(Physics, WhatIsSetDownAtRestSleepsUntilTouchedOrItsFloorGoes) {
    PhysicsGame game;
    Object& ground = game.addGround();
    Body& resting = game.addCrate("Resting", {0, 0.5f, 0}, {.startsAsleep = true});
    // Set down asleep with its underside a full unit above the ground, so it has nothing to rest
    // on and must fall to 0.5, while its neighbour does not move at all.
    Body& inTheAir = game.addCrate("InTheAir", {3, 1.5f, 0}, {.startsAsleep = true});
    game.run(1);
    EXPECT_EQ(resting.object().position(), Vec3(0, 0.5f, 0));
    EXPECT_NEAR(inTheAir.object().position().y, 0.5f, 0.01f);

    // Two units lie between the faces, so at speed 6 the thrown crate arrives well within the
    // second and must wake the resting one.
    game.addCrate("Thrown", {0, 0.5f, -3}).setVelocity(kForward * 6.0f);
    game.run(1);
    EXPECT_GT(resting.object().position().z, 0.1f);

    Body& alone = game.addCrate("Alone", {-3, 0.5f, 0}, {.startsAsleep = true});
    game.run(0.1f);
    ground.hide();
    game.run(1);
    EXPECT_LT(alone.object().position().y, -2);
}

TEST(Physics, ACrateSlidesOverMeshSeams) {
    PhysicsGame game;
    // Cells are 1 unit wide, so 3 s at speed 20 cross about 60 seams, from z = -40 to 20, still on
    // the floor. A seam that caught the crate would show as lost speed or a hop.
    game.scene().addObject("Floor").add<MeshCollider>(gridMesh(100, 100)).setMaterial({0, 0});
    Body& crate = game.addCrate("Crate", {0.3f, 0.5f, -40});
    crate.object().get<Collider>()->setMaterial({0, 0});
    game.run(0.3f);
    crate.setVelocity(kForward * 20.0f);
    game.run(3);
    EXPECT_LT(distance(crate.velocity(), kForward * 20.0f), 0.3f);
    EXPECT_NEAR(crate.object().position().y, 0.5f, 0.02f);
}

TEST(Physics, AKinematicBodyPushesAndLimbsKeepTheirOwnMotion) {
    PhysicsGame game;
    Body& ram = game.addCrate("Ram", {}, {.kinematic = true});
    Body& crate = game.addCrate("Crate", {0, 0, 2}, kFloating);
    Body& limb = game.addCrate("Limb", {9, 0, 0}, kFloating);
    limb.object().setParent(&crate.object());
    for (int step = 0; step < 50; ++step) {
        // Moving the object by 0.1 per step of 0.02 s amounts to speed 5, which the crate must
        // take on once the ram reaches it. The limb is the crate's child but has a body of its
        // own, so it stays at x = 9.
        ram.object().translate(kForward * 0.1f);
        game.steps(1);
    }
    EXPECT_NEAR(crate.velocity().z, 5, 0.2f);
    EXPECT_LT(distance(limb.object().position(), Vec3(9, 0, 0)), 0.01f);
}

TEST(Physics, RaysSeeEveryShapeFromOutsideOnly) {
    PhysicsGame game;
    Mesh wedge;
    wedge.positions = {{-1, -1, -1}, {1, -1, -1}, {0, 1, -1}, {0, 0, 1}};
    // Just the face at z = -1 is listed, wound to face the rays. The hull is built from the four
    // points; the triangle mesh has this one face.
    wedge.indices = {0, 2, 1};
    const auto at = [&](float x) -> Object& { return game.scene().addObject("Target", {x, 0, 0}); };
    Object& box = at(0).add<BoxCollider>().object();
    // Scaling the unit box by 2 puts its front at z = -1 like the other shapes, so a ray from z =
    // -50 travels 49 to each of them.
    box.setLocalScale(Vec3(2));
    at(10).add<SphereCollider>(1).setTrigger(true);
    at(20).add<CapsuleCollider>(1, 4);
    at(30).add<MeshCollider>(std::make_shared<Mesh>(wedge), MeshCollider::Form::ConvexHull);
    MeshCollider& triangles = at(40).add<MeshCollider>(std::make_shared<Mesh>(wedge));

    for (float x : {0, 10, 20, 30, 40}) {
        SCOPED_TRACE(x);
        const std::optional<RayHit> hit = game.physics().raycast({x, 0, -50}, kForward);
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->distance, 49, 0.011f);
        EXPECT_NEAR(hit->normal.z, -1, 1e-3f);
        // A ray that starts at the centre does not hit the shape around it, and the single
        // triangle lies behind it.
        EXPECT_FALSE(game.physics().raycast({x, 0, 0}, kForward));
        EXPECT_FALSE(game.physics().linecast({x, 0, -50}, {x, 0, -1.1f}));
        EXPECT_FALSE(game.physics().raycast({x, 0, -50}, kForward, 100, LayerMask{Layer{3}}));
    }
    triangles.setMesh(gridMesh(4, 1));
    triangles.object().translate(kUp);
    // The old wedge did not reach x = 41.5. The new square does, and raised to y = 1 it is 4 below
    // the ray's start, so both the new mesh and the move must have arrived.
    EXPECT_NEAR(game.physics().raycast({41.5f, 5, 1}, -kUp).value().distance, 4, 1e-4f);

    // A collider that changes layer is seen in its new one alone.
    box.setLayer(Layer{3});
    EXPECT_TRUE(game.physics().raycast({0, 0, -50}, kForward, 100, LayerMask{Layer{3}}));
    EXPECT_FALSE(game.physics().raycast({0, 0, -50}, kForward, 100, LayerMask{Layer{0}}));
}

TEST(Physics, AHingeKeepsItsLimitsFollowsItsSpringAndBreaks) {
    PhysicsGame game;
    Body& frame = game.addCrate("Frame", {0, 0, -0.4f}, {.kinematic = true});
    Body& flap = game.addCrate("Flap", {});
    // The anchor is on the flap's near edge, so gravity swings the flap down until the 30 degree
    // limit holds it. The boxes of flap and frame overlap and must not push each other apart.
    HingeSettings settings{.connectedBody = frame, .anchor = {0, 0, -0.5f}, .limits = {{-60, 30}}};
    const Ref<Hinge> hinge = flap.object().add<Hinge>(settings);
    game.run(2);
    EXPECT_NEAR(hinge->angle(), 30, 1);
    EXPECT_NEAR(flap.object().eulerAngles().x, 30, 1);

    settings.spring = {{.stiffness = 500, .damper = 20, .targetAngle = -40}};
    hinge->configure(settings);
    game.run(2);
    EXPECT_NEAR(hinge->angle(), -40, 2);

    int breaks = 0;
    hinge->onBreak.subscribe(flap, [&] { ++breaks; });
    settings.breakForce = 200;
    settings.spring.reset();
    hinge->configure(settings);
    // The flap's weight alone must not break the hinge at 200; the push of 1000 that follows must.
    // The Ref is then empty, because a broken hinge is removed.
    game.run(0.2f);
    EXPECT_EQ(breaks, 0);
    flap.addForce(kRight * 1000.0f);
    game.run(0.1f);
    EXPECT_EQ(breaks, 1);
    EXPECT_FALSE(hinge);
}

TEST(Physics, APileFallsTheSameWayEveryTime) {
    const auto pile = [] {
        auto game = std::make_unique<PhysicsGame>();
        game->addGround();
        // The offsets differ from crate to crate, so the pile topples instead of stacking: number
        // 4 starts at x = 0.4, y = 5.4, z = 0. Equal hashes need every step of two separate games
        // to agree.
        for (int i = 0; i < 12; ++i)
            game->addCrate("Crate", {float(i % 3) * 0.4f, 1 + float(i) * 1.1f, float(i % 2) * 0.45f});
        game->run(4);
        return game;
    };
    const auto first = pile(), second = pile();
    EXPECT_EQ(first->scene().stateHash(), second->scene().stateHash());
}

} // namespace
} // namespace rw
