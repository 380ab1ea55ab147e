/*
 * Drops a wheeled body into a fresh physics scene and checks where it rests, how it moves and what
 * stops it. CarPlan describes a build, and TestCar turns it into an object with a body, a box and
 * two wheels per axle. A test lays the ground first, adds the car, writes torque, brake or steer
 * values straight into the wheels and lets time pass before it measures. Those values stay until
 * they are overwritten, so a phase that needs the brakes off or the wheels straight has to set
 * that itself.
 */
#include <cfloat>

#include "engine/physics_fixture.hpp"

namespace rw {
namespace {

struct CarPlan {
    float mass = 1400;
    Vec3 size{1.8f, 1.1f, 4.4f};
    std::vector<float> axles{1.35f, -1.35f};
    Vec3 centreOfMass{0, -0.25f, 0};
    float travel = 0.2f;
};

/// Its origin rests 0.73 m above the road.
struct TestCar {
    explicit TestCar(PhysicsGame& game, const CarPlan& plan = {}, Pose ground = {})
        : object(game.scene().addObject("Car", ground.position + ground.rotation * kUp * 0.75f, ground.rotation)),
          body(object.add<Body>(BodySettings{.mass = plan.mass})) {
        object.add<BoxCollider>(plan.size);
        body.setCentreOfMass(plan.centreOfMass);
        // Wheels go in axle by axle, negative x first, so wheels[0] and wheels[1] share the first
        // axle. The mount height cancels the travel out of the rest height: with a travel of 0.2
        // the mount is at -0.3, half the travel takes off another 0.1, and the wheel centre hangs
        // 0.4 below the origin, as it does with 0.04.
        for (float z : plan.axles)
            for (float x : {-0.78f, 0.78f})
                wheels.push_back(&object.addChild("Wheel", {x, plan.travel / 2 - 0.4f, z})
                                      .add<Wheel>(WheelSettings{.suspensionDistance = plan.travel}));
    }

    void set(float Wheel::*control, float value) {
        for (Wheel* wheel : wheels)
            wheel->*control = value;
    }
    // Turns the first axle alone, so a plan that is steered must list its front axle first.
    void steer(float angle) { wheels[0]->steerAngle = wheels[1]->steerAngle = angle; }
    float forwardSpeed() const { return dot(body.velocity(), object.forward()); }

    Object& object;
    Body& body;
    std::vector<Wheel*> wheels;
};

TEST(Vehicle, SettlesLevelAtItsRestHeightWhateverItsBuild) {
    const CarPlan plans[] = {
        {},
        {.travel = 0.04f},
        {.centreOfMass = {0.1f, -0.4f, 0.7f}},
        {.mass = 500, .size = {2.5f, 1.1f, 10.7f}, .axles = {1, -5}, .centreOfMass = {0, -0.4f, -3.1f}},
        {.mass = 9000, .size = {2.5f, 1.1f, 7}, .axles = {2.4f, 1, -1, -2.4f}},
    };
    for (const CarPlan& plan : plans) {
        SCOPED_TRACE(&plan - plans);
        PhysicsGame game;
        game.addGround();
        TestCar car(game, plan);
        game.run(1);
        // The springs have to adapt to the new load. A linear spring fixed to carry 1400 kg at 0.1
        // m would sink to 0.15 m under 2100 kg, far outside the 3 mm allowed below.
        car.body.setMass(plan.mass * 1.5f);
        game.run(3);
        const Vec3 settled = car.object.position();
        game.run(5);
        EXPECT_NEAR(settled.y, 0.73f, 0.003f);
        EXPECT_LT(angleBetween(car.object.up(), kUp), 0.1f);
        EXPECT_LT(distance(car.object.position(), settled), 1e-4f);
        EXPECT_NEAR(car.wheels[0]->worldPose().position.y, 0.33f, 0.001f);
    }
}

TEST(Vehicle, StandsAsLevelOnAMeshAsOnABox) {
    struct Road {
        const char* name;
        MeshPtr mesh;
        Pose pose;
    };
    const Road roads[] = {
        {"few large triangles", gridMesh(400, 4)},
        {"placed elsewhere and turned", gridMesh(400, 4), {{150, 0, 70}, euler(0, 30, 0)}},
        {"many small triangles", gridMesh(40, 400)},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        PhysicsGame game;
        game.scene().addObject("Road", road.pose.position, road.pose.rotation).add<MeshCollider>(road.mesh);
        TestCar car(game);
        game.run(4);
        EXPECT_NEAR(car.object.position().y, 0.73f, 0.003f);
        EXPECT_LT(angleBetween(car.object.up(), kUp), 0.1f);
        for (const Wheel* wheel : car.wheels)
            EXPECT_NEAR(wheel->worldPose().position.y, 0.33f, 0.003f);
    }
}

TEST(Vehicle, AcceleratesTurnsBrakesToRestAndReverses) {
    PhysicsGame game;
    game.addGround();
    TestCar car(game);
    game.run(1);
    // Without losses, four wheels at 500 push with 2000 / 0.33 = 6060 N, about 4.3 m/s² on 1400
    // kg, or 21.6 m/s after 5 s. The expected speed lies a little below that.
    car.set(&Wheel::motorTorque, 500);
    game.run(5);
    EXPECT_NEAR(car.forwardSpeed(), 19.5f, 1);
    EXPECT_NEAR(car.object.position().x, 0, 0.01f);
    // Rim speed over road speed: a driven tyre has to turn about 10 % faster than it rolls, some
    // 620 rpm at 19.5 m/s.
    EXPECT_NEAR(car.wheels[3]->rpm() / 60 * 2 * kPi * 0.33f / car.forwardSpeed(), 1.1f, 0.1f);

    car.set(&Wheel::motorTorque, 0);
    // With a 2.7 m wheelbase and no side slip, 4 degrees at 19.5 m/s turns the car by about 29
    // degrees a second, so 2 s stay just under the upper bound of 60.
    car.steer(4);
    game.run(2);
    EXPECT_THAT(car.object.eulerAngles().y, testing::AllOf(testing::Gt(20), testing::Lt(60)));

    car.steer(0);
    // The largest finite float must not become infinity or NaN inside the brake, since a NaN speed
    // would fail the comparison below.
    car.set(&Wheel::brakeTorque, FLT_MAX);
    game.run(8);
    EXPECT_LT(car.body.speed(), 1e-4f);
    EXPECT_EQ(car.wheels[0]->rpm(), 0);

    car.set(&Wheel::brakeTorque, 0);
    car.set(&Wheel::motorTorque, -40);
    game.run(5);
    EXPECT_NEAR(car.forwardSpeed(), -0.9f, 0.15f) << "a small torque must creep";
}

TEST(Vehicle, BrakesHoldItOnASlopeAndItRollsWithoutThem) {
    for (float heading : {0, 90, 135}) {
        PhysicsGame game;
        const Quat slope = euler(-degrees(std::atan(0.1f)), 0, 0);
        game.addGround(slope);
        // The start point is rotated with the slope so that it lies on the tilted plane. Heading 0
        // faces along the incline, 90 across it and 135 diagonally.
        TestCar car(game, {}, {slope * Vec3(300, 0, 200), slope * euler(0, heading, 0)});
        car.set(&Wheel::brakeTorque, 300);
        game.run(3);
        const Vec3 parked = car.object.position();
        game.run(60);
        EXPECT_LT(distance(car.object.position(), parked), 0.01f) << heading;
        car.set(&Wheel::brakeTorque, 0);
        game.run(2);
        // Compares two booleans, so it also fails if the car rolls sideways: at 90 the wheels
        // point across the slope and have to hold it even with the brakes off.
        EXPECT_EQ(car.body.speed() > 0.5f, heading != 90) << heading;
    }
}

TEST(Vehicle, WheelspinEndsWithTheTorque) {
    PhysicsGame game;
    game.addGround();
    TestCar car(game);
    // Four wheels at 2200 ask for about 26700 N, nearly twice the car's weight, which is more than
    // the tyres can pass to the road.
    car.set(&Wheel::motorTorque, 2200);
    game.run(4);
    EXPECT_GT(car.wheels[0]->contact()->forwardSlip, 0.5f);
    EXPECT_NEAR(car.object.position().x, 0, 0.05f);
    car.set(&Wheel::motorTorque, 0);
    game.run(0.2f);
    EXPECT_NEAR(car.wheels[0]->contact()->forwardSlip, 0, 0.02f);
}

TEST(Vehicle, StraightensOutAfterASwerveAtSpeed) {
    PhysicsGame game;
    game.addGround();
    TestCar car(game);
    game.run(1);
    car.body.setVelocity(kForward * 70.0f);
    // The velocity was given to the body, so the wheels get half a second to come up to speed
    // before the swerve.
    game.run(0.5f);
    car.steer(2);
    game.run(0.4f);
    car.steer(0);
    game.run(3);
    EXPECT_LT(length(car.body.angularVelocity()), 0.02f);
    EXPECT_LT(angleBetween(car.body.velocity(), car.object.forward()), 1);
}

TEST(Vehicle, KerbsAndSeamsDoNotLaunchIt) {
    for (float speed : {3, 10, 20, 40}) {
        PhysicsGame game;
        game.scene().addObject("Road").add<MeshCollider>(gridMesh(400, 100));
        // The pavement's top is at 0.12 m, so the car should end at 0.73 + 0.12 = 0.85. The bevel
        // is a beam turned by 45 degrees whose upper edge, 0.17 * 0.707, reaches the same height
        // and gives the kerb a sloping face.
        game.addBox("Pavement", {0, 0, speed * 1.5f + 100}, {20, 0.24f, 200});
        game.addBox("Bevel", {0, 0, speed * 1.5f}, {20, 0.17f, 0.17f}, euler(45, 0, 0));
        TestCar car(game, {.travel = 0.1f});
        game.run(1);
        car.body.setVelocity(kForward * speed);
        float highest = 0;
        // Looks after every physics step, because a short hop would be over before the final
        // height is read.
        for (int step = 0; step < 200; ++step) {
            game.steps(1);
            highest = std::max(highest, car.object.position().y);
        }
        EXPECT_NEAR(car.object.position().y, 0.85f, 0.01f) << speed;
        EXPECT_LT(highest, 0.91f) << speed;
        EXPECT_GT(car.forwardSpeed(), speed * 0.6f) << speed;
    }
}

TEST(Vehicle, PassesThroughNoWallAtAHundredMetresASecond) {
    for (bool mesh : {false, true})
        for (float yaw : {0, 10, 40, 70})
            for (float gap : {30.0f, 30.7f, 31.4f}) {
                // The gaps shift the point within a step at which the car meets the wall, as a
                // fast body could otherwise jump 0.1 m of wall between two steps.
                PhysicsGame game;
                game.addGround();
                Object& wall = game.scene().addObject("Wall", {0, 0, gap}, euler(90, yaw, 0));
                if (mesh)
                    wall.add<MeshCollider>(gridMesh(900, 45));
                else
                    wall.add<BoxCollider>(Vec3(900, 0.1f, 900));
                TestCar car(game);
                car.body.setVelocity(kForward * 100.0f);
                game.run(2);
                SCOPED_TRACE(fmt::format("mesh {} yaw {} gap {}", mesh, yaw, gap));
                // The wall's local y axis points away from the car's starting side, so a negative
                // value means it is still in front.
                EXPECT_LT(wall.toLocalPoint(car.object.position()).y, -0.5f);
                EXPECT_GT(car.object.position().y, 0.4f);
                EXPECT_LT(car.body.speed(), yaw == 0 ? 10 : 100);
            }
}

TEST(Vehicle, IsCarriedByAMovingParent) {
    PhysicsGame game;
    Object& ferry = game.addGround();
    ferry.add<Body>(BodySettings{.kinematic = true});
    TestCar car(game);
    car.set(&Wheel::brakeTorque, 300);
    car.object.setParent(&ferry);
    for (int frame = 0; frame < 300; ++frame) {
        ferry.translate({0, 0.01f, 0.2f});
        ferry.rotate({0, 0.1f, 0});
        game.frame();
    }
    // The ferry has climbed 3 m and turned by 30 degrees, yet the braked car must have kept its
    // place on it.
    EXPECT_LT(distance(car.object.localPosition(), Vec3(0, 0.73f, 0)), 0.01f);
}

} // namespace
} // namespace rw
