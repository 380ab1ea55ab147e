/*
 * Builds a walking figure from a person, an animator, a physics hull and its scripts, and can turn
 * it into the player's. addWalker comes first and marks the inputs as AI; handToPlayer then relies
 * on the animator, inventory and originalParent set there, and adds items, a camera and a screen.
 * The Character holds the references through which these parts meet. Actions added later return to
 * "Idle", so addLocomotion must have run on the same animator.
 */
#include "content/walking/walker.hpp"

#include "common/layers.hpp"
#include "common/tags.hpp"
#include "content/geometry/mesh_builder.hpp"
#include "content/people/action_clips.hpp"
#include "content/people/person_clips.hpp"
#include "content/rig/chase_view.hpp"
#include "content/screens/walking_screen.hpp"
#include "content/sounds/sounds.hpp"
#include "engine/core/assets.hpp"
#include "engine/physics/collider.hpp"
#include "world/walking/character_camera.hpp"
#include "world/walking/character_input.hpp"
#include "world/walking/character_interaction.hpp"
#include "world/walking/character_model.hpp"
#include "world/walking/inventory.hpp"
#include "world/walking/skill.hpp"

namespace rw::content {
namespace {

using Test = AnimatorTransition::Condition::Test;

constexpr float kRadius = 0.36f, kHeight = 1.74f; // m
constexpr float kAnkle = 0.19f;                   // m, where the hull is widest at its foot
// Playback rate at which a walk clip made for kWalkSpeed covers half of kRunSpeed, to match the
// halved run clip below. With speeds of 2 and 6, for example, it would be 6 / 2 / 2 = 1.5.
constexpr float kBriskWalk = kRunSpeed / 2 / kWalkSpeed;

/// A capsule with a shallow point for a foot, on which it slides up kerbs.
Mesh hullMesh() {
    // Pairs are radius and height: the foot widens from 0.03 to 0.36 over a rise of 0.19, a slope
    // of about 30 degrees.
    return MeshBuilder().lathe({{0, 0}, {0.03f, 0}, {kRadius, kAnkle}, {kRadius, 1.4f}, {0, kHeight}}, 12).build();
}

// A copy of the idle clip whose curves hold both foot weights at 1. The animator scales curve
// values by the state's weight, so halfway through a fade Idle contributes 0.5 to each.
AnimationClipPtr standingClip() {
    return cached<AnimationClip>("walker/stand", [] {
        AnimationClip clip = *idleClip();
        clip.curves = {{"leftFootWeight", {{0, 1}}}, {"rightFootWeight", {{0, 1}}}};
        return clip;
    });
}

/// Running doubles the root motion, so this one carries half of what its feet cover.
AnimationClipPtr halvedRunClip() {
    return cached<AnimationClip>("walker/run", [] {
        AnimationClip clip = *runClip();
        // Only the last key is changed, which halves the whole path as long as it runs straight
        // from zero to that key. The clip must have at least one root key.
        clip.rootPosition.back().value /= 2;
        return clip;
    });
}

// "Idle" comes first because the animator starts in its first state. One transition is followed
// per frame, so a run from rest takes two steps: Idle to Walk, then Walk to Run. While IsMove is
// set but Vertical is exactly 0, neither direction holds and the figure stays in Idle.
void addLocomotion(Animator& animator) {
    animator.addState("Idle", standingClip());
    animator.addState({.name = "Walk", .clip = walkClip(), .speed = kBriskWalk});
    // A negative speed starts the clip at its end and plays it backwards, which also reverses its
    // root motion.
    animator.addState({.name = "Back", .clip = walkClip(), .speed = -0.9f});
    animator.addState("Run", halvedRunClip());
    const AnimatorTransition::Condition moving{"IsMove", Test::True}, still{"IsMove", Test::False};
    const AnimatorTransition::Condition forwards{"Vertical", Test::Above}, backwards{"Vertical", Test::Below};
    for (const char* going : {"Walk", "Back", "Run"})
        animator.addTransition({going, "Idle", {still}, {}, 0.2f});
    animator.addTransition({"Idle", "Walk", {moving, forwards}});
    animator.addTransition({"Idle", "Back", {moving, backwards}});
    animator.addTransition({"Walk", "Back", {backwards}});
    animator.addTransition({"Back", "Walk", {forwards}});
    animator.addTransition({"Walk", "Run", {{"IsRun", Test::True}}});
    animator.addTransition({"Run", "Walk", {{"IsRun", Test::False}}});
}

void wireModel(Character& character, const Person& person) {
    Object& model = *person.root;
    character.animator = model.add<Animator>();
    addLocomotion(*character.animator);
    character.animatorMovement = model.add<AnimatorMovement>();
    character.animatorMovement->character = character;
    model.add<AnimatorEvents>().character = character;

    auto& ik = model.add<IKController>();
    ik.animator = character.animator;
    ik.legs = {person.leg(Side::Left), person.leg(Side::Right)};
    ik.head = person.bone(Bone::Head);
    ik.lookAtTarget = model.addChild("Look At Target", {0, 1.6f, 10});
    ik.footPlacementLayer = {layer::Default};
    ik.footOffset = kUp * joint(Bone::FootL).position.y * model.localScale().y;

    auto& steps = model.add<FootStepController>();
    steps.animator = character.animator;
    steps.legs = model.add<AudioSource>();
    steps.legs->spatialBlend = 1;
    for (const Sound step : {Sound::Footstep1, Sound::Footstep2, Sound::Footstep3, Sound::Footstep4})
        steps.dirtSounds.push_back(soundClip(step));
}

Mesh appleMesh() {
    MeshBuilder b;
    b.color(Color::hex(0xd8342c)).ellipsoid({}, {0.046f, 0.042f, 0.046f}, 10);
    b.color(Color::hex(0x5a3a1e)).cylinder({0, 0, 0.03f}, {0.006f, 0, 0.065f}, 0.004f, 5);
    return b.build();
}

Mesh bottleMesh() {
    MeshBuilder b;
    b.rotate(euler(90, 0, 0)).color(Color::hex(0x8fd6f7));
    b.lathe({{0, -0.1f}, {0.032f, -0.1f}, {0.032f, 0.05f}, {0.013f, 0.09f}, {0.013f, 0.11f}, {0, 0.11f}}, 10);
    b.color(Color::hex(0xf3f6fa)).cylinder({0, -0.04f, 0}, {0, 0.02f, 0}, 0.033f, 10);
    return b.build();
}

void addBelongings(const Walker& walker) {
    Character& character = *walker.character;
    const MaterialPtr material = makeMaterial({.name = "Item", .smoothness = 0.3f});
    // The order counts: apple is 0 and bottle is 1 in ItemsInHand, in the ItemIndex conditions and
    // in visualIndex.
    for (const MeshPtr& mesh : {cached<Mesh>("walker/apple", appleMesh), cached<Mesh>("walker/bottle", bottleMesh)}) {
        Object& held = walker.person.bone(Bone::HandR).addChild("ItemInHand", {-0.04f, -0.09f, 0.01f});
        held.add<MeshRenderer>(mesh, material);
        held.hide();
        character.ItemsInHand.emplace_back(held);
    }

    Animator& animator = *character.animator;
    for (int index = 0; const auto& [state, clip] : {std::pair("UseApple", eatClip()), {"UseBottle", drinkClip()}}) {
        animator.addState(state, clip);
        // Needs the UseItem trigger and the matching index: with ItemIndex 1 only the bottle's
        // transition is due, and following it clears the trigger.
        animator.addTransition({"", state, {{"UseItem"}, {"ItemIndex", Test::Equals, float(index++)}}});
        animator.addTransition({state, "Idle", {}, 1.0f});
    }
    // No transition added here leads in, so the jump has to be started by name; it leaves by
    // itself at 95% of the clip.
    animator.addState("jump_start", jumpClip());
    animator.addTransition({"jump_start", "Idle", {}, 0.95f, 0.1f});

    using enum Item::Kind;
    Object& bag = character.object().addChild("Bag");
    // Enough for one of each recipe.
    for (const Item::Kind kind : {Apple, Apple, Bottle, Twig, Twig, Twig, Flint, Flint, Flint}) {
        Item& item = bag.add<Item>(kind);
        item.visualIndex = kind == Bottle ? 1 : 0;
        character.inventory->AddItem(item);
    }
    character.inventory->craftItems = {bag.add<Item>(Axe), bag.add<Item>(Pick)};
}

Object& addCamera(Character& character, Object& parent) {
    character.cameraCenter = character.object().addChild("CameraCenter", kUp * 1.35f).add<CameraOrbitCenterInfo>();
    character.cameraCenter->offsets = {.closeOffset = {}, .normalOffset = {0, 0.1f, -3.6f}};
    Object& holder = parent.addChild("CharCam");
    addViewCamera(holder, 60).nearClip = 0.15f;
    auto& camera = holder.add<CameraController>();
    camera.currentOrbitCenter = character.cameraCenter;
    camera.mask = {layer::Default};
    camera.horizontalAimingSpeed = 150;
    camera.verticalAimingSpeed = 110;
    camera.openingAngles = {0, -11};
    character.cameraController = camera;
    return holder;
}

} // namespace

Walker addWalker(Object& parent, std::string name, std::string_view look) {
    Object& holder = parent.addChild(std::move(name));
    Object& body = holder.addChild("Man");
    const Walker walker{body.add<Character>(), buildPerson(body, look)};
    Character& character = *walker.character;
    character.originalParent = holder;
    // Both points lie 0.31 m ahead. At 0.05 m up the hull's radius is only about 0.12 m, so the
    // lower one is outside the tapering foot, while the upper one is inside the hull.
    character.stepRayLower = body.addChild("StepRayLower", {0, 0.05f, kRadius - 0.05f});
    character.stepRayUpper = body.addChild("StepRayUpper", {0, 0.35f, kRadius - 0.05f});
    // This gives 0.16 m: above such a kerb, yet below the hull's widest point, where its slope
    // ends.
    character.highestLedge = kAnkle - 0.03f; // A kerb is 0.145 m high.
    wireModel(character, walker.person);

    body.setLayer(layer::Character);
    character.rb =
        body.add<Body>(BodySettings{.mass = 70, .lockRotation = {true, true, true}, .maxDepenetrationVelocity = 3});
    character.capsule = body.add<MeshCollider>(cached<Mesh>("walker/hull", hullMesh), MeshCollider::Form::ConvexHull);

    character.inputs = body.add<InputManager>();
    character.inputs->character = character;
    character.inputs->isAI = true;
    character.interaction = body.add<CharacterInteraction>();
    character.interaction->character = character;
    character.interaction->blockerDetectionLayerMask = {layer::Default};
    character.interaction->Parentchk = parent;
    character.weaponsController = body.add<Skill>();
    character.inventory = body.add<Inventory>();
    return walker;
}

// Call it once per walker, since a second call would add the states, items, camera and screen
// again. Camera and canvas go under the holder's parent, so the holder must still have one.
Object& handToPlayer(const Walker& walker) {
    Character& character = *walker.character;
    Object& parent = *character.originalParent->parent();
    character.inputs->isAI = false;
    character.object().setTag(tag::Player);
    character.object().addChild("CarDistanceObj_Car"); // What the traffic measures its distances from.
    addBelongings(walker);
    Object& camera = addCamera(character, parent);
    Object& canvas = addWalkingScreen(parent, character);
    character.viewAndControls = {camera, canvas};
    return canvas;
}

// State and trigger share one name. The transition is not due while the state itself plays, so a
// trigger set again meanwhile stays set and replays the clip once the figure has left it.
void addAction(Animator& animator, std::string_view trigger, AnimationClipPtr clip, float fade, bool lasts) {
    const std::string name(trigger);
    animator.addState(name, std::move(clip));
    animator.addTransition({"", name, {{name}}, {}, fade});
    if (!lasts)
        animator.addTransition({name, "Idle", {}, 1.0f});
}

Collider& addStandingPoint(Object& parent, const Pose& local) {
    Object& point = parent.addChild("StandingPoint", local.position, local.rotation);
    point.setLayer(layer::Usable);
    auto& trigger = point.add<BoxCollider>(Vec3(0.06f, 1, 0.06f), kUp * 0.6f);
    trigger.setTrigger(true);
    return trigger;
}

} // namespace rw::content
