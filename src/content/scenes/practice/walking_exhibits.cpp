/*
 * Two exhibits on foot. The first gives the player a character with a ragdoll and a health bar,
 * and a button that throws balls at it; the second has a person walk by an on-screen joystick
 * under an orbiting camera. Each wires its scripts together by reference, so a part is built
 * before the script that refers to it.
 */
#include "common/layers.hpp"
#include "content/geometry/mesh_builder.hpp"
#include "content/people/person_clips.hpp"
#include "content/people/person_ragdoll.hpp"
#include "content/rig/chase_view.hpp"
#include "content/scenes/practice/exhibits.hpp"
#include "content/ui/widgets.hpp"
#include "content/walking/walker.hpp"
#include "engine/core/assets.hpp"
#include "engine/services/display.hpp"
#include "vehicle/fuel/progress_bars.hpp"
#include "world/practice/target_practice.hpp"
#include "world/walking/character_camera.hpp"
#include "world/walking/character_input.hpp"
#include "world/walking/character_ragdoll.hpp"
#include "world/walking/skill.hpp"

namespace rw::content::exhibit {
namespace {

using namespace theme;

// Run for every ball thrown. The mesh is cached under its key, so the balls share one, and kRadius
// serves both mesh and collider to keep them the same size.
void buildBall(Object& ball) {
    constexpr float kRadius = 0.14f; // m
    ball.setLayer(layer::Prop);
    ball.add<MeshRenderer>(cached<Mesh>("practice/ball", [] { return MeshBuilder().sphere({}, kRadius).build(); }),
                           makeMaterial({.color = kCaution, .smoothness = 0.3f}));
    ball.add<Body>(BodySettings{.mass = 0.5f});
    ball.add<SphereCollider>(kRadius).setMaterial({.bounciness = 0.9f});
    ball.add<Bullet>();
}

ClassicProgressBar& addHealthBar(Object& hud) {
    Object& panel =
        addPanel(hud, "Health", Placement::at(ui::kTopLeft, {kMargin, -88}, {280, 44}), kPanel, kControlRadius);
    auto& bar = addBox(panel, "Bar", sized({240, 22})).add<ClassicProgressBar>();
    bar.m_MainColor = kTrack;
    bar.m_FillColor = kGood;
    // The bar makes its segments from this template, each a plate with a "Fill" image over it that
    // fills towards the right.
    bar.segment = hud.scene().defineTemplate("BarSegment", [](Object& segment) {
        segment.add<ui::Box>();
        segment.add<ui::Image>(ui::Sprite::rounded(5));
        addImage(segment, "Fill", Placement::fill(), ui::Sprite::rounded(5)).fill = ui::Image::Fill::Rightward;
    });
    return bar;
}

} // namespace

void dodgeball(const Stage& stage) {
    const Walker walker = addWalker(stage.root, "Character", "man");
    handToPlayer(walker);
    walker.character->object().setPose(stage.grounds.start);

    auto& life = walker.character->object().add<CharacterRagdollController>();
    life.character = walker.character;
    // The ragdoll is made from the walker's own person, and the hips found below are a bone of
    // that same person, so the camera centre stays with the body when it falls.
    life.ragdoll = addRagdoll(walker.person);
    life.hips = walker.person.bone(Bone::Hips).add<BodyPartAlive>();
    life.deadCameraOrbitCenter = walker.person.bone(Bone::Hips).add<CameraOrbitCenterInfo>();
    life.deadCameraOrbitCenter->offsets = {.closeOffset = kUp * 0.6f, .normalOffset = {0, 0.8f, -3.4f}};

    auto& game = walker.character->object().add<TargetPractice>();
    // The game reads the character's state through `life`, so that has to be set up by now.
    game.life = life;
    game.bar = addHealthBar(stage.hud);
    game.ball = stage.root.scene().defineTemplate("Ball", buildBall);
    game.court = stage.root;
    addButton(stage.hud, "throwBall", Placement::at(ui::kTopLeft, {kMargin, -140}, {280, kButtonHeight}),
              {.term = "practice.dodgeball.throw", .tone = Tone::Primary, .key = Key::Space})
        .onClick.subscribe(game, &TargetPractice::throwBall);
}

void stroll(const Stage& stage) {
    const Person person = buildPerson(stage.root, "jogger");
    person.root->setPose(stage.grounds.start);
    auto& animator = person.root->add<Animator>();
    animator.applyRootMotion = true;
    animator.addState("Idle", idleClip());
    animator.addState({.name = "Walk", .clip = walkClip(), .speedParameter = "Speed"});
    using enum AnimatorTransition::Condition::Test;
    // A speed to either side of the threshold starts the walk: 0.5 by the first transition, -0.5
    // by the second. Only a speed equal to it leads back to Idle, so the input has to come to rest
    // exactly there.
    animator.addTransition({"Idle", "Walk", {{"Speed", Above}}});
    animator.addTransition({"Idle", "Walk", {{"Speed", Below}}});
    animator.addTransition({"Walk", "Idle", {{"Speed", Equals}}});
    auto& walk = person.root->add<Drunel_InputWalk>();
    walk.MobileJoystick = true;
    // Worked out once from the display's height at this moment: 1080 gives 900. A later change of
    // size does not move it.
    walk.corner = {kMargin, float(walk.display().size.y) - 180};

    // Only the rotation matters here, a view tilted by 14 degrees and turned by 25 from the start.
    // The distance from the target comes from the orbit script.
    Object& holder = stage.root.addChild("OrbitCamera", {}, stage.grounds.start.rotation * euler(14, 25, 0));
    addViewCamera(holder);
    auto& orbit = holder.add<cameraRotateAroundTarget>();
    orbit.target = person.root->addChild("Camera Target");
    orbit.distance = 4.5f;
    orbit.yOffset = 1.1f;
    orbit.yMinLimit = -8; // It stays above the ground.
}

} // namespace rw::content::exhibit
