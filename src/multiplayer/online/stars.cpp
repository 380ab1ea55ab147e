/*
 * Puts out the collectible of an online race and takes it in again. The host times each spawn and
 * announces it through the spawner's view, and each game then moves its own pooled copy. A touch
 * by a tagged car calls Destroy in all games; the despawn sets the next spawn time, and the host's
 * routine waits for it. Two smaller scripts turn an object with the camera and count the stars
 * shown.
 */
#include "multiplayer/online/stars.hpp"

#include "common/pref_keys.hpp"
#include "common/tags.hpp"
#include "engine/animation/animator.hpp"
#include "engine/net/scene_views.hpp"
#include "engine/net/transform_sync.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/object_pool.hpp"
#include "world/navigator/map.hpp"

namespace rw {
namespace Brellix {

ObjectSpawner::ObjectSpawner(net::NetworkView& view) : view(view) {
    using enum net::NetworkView::From;
    using Values = net::ValueReader;
    view.answer(*this, "Instantiate", Host, [this](Values& values) { Instantiate(values.next<int>()); });
    view.answer(*this, "SetRespawn", Host, [this](Values& values) { SetRespawn(values.next<float>()); });
    view.answer(*this, "Return", Host, [this](Values&) { Return(); });
    // Open to all, because the call comes from whichever game registers the touch in
    // Collectible::onTriggerEnter.
    view.answer(*this, "Destroy", Anyone, [this](Values&) { Destroy(); });
    // These two put the collectible out as well, which is the host's to do.
    view.answer(*this, "Pickup", Host, [this](Values& values) { Pickup(values.next<int>()); });
    view.answer(*this, "Drop", Host, [this](Values& values) { Drop(values.next<Vec3>()); });
}

void ObjectSpawner::onStart() {
    network().onHostChanged.subscribe(*this, &ObjectSpawner::takeOverAsHost);
    network().onPlayerEntered.subscribe(*this, &ObjectSpawner::welcome);
    takeOverAsHost();
}

// A Pickup that is carried, or lies away from the spawner, doesn't count as waiting, so a new host
// schedules its return.
bool ObjectSpawner::waiting() const {
    return obj && obj->active() &&
           (colType == CollectionType::Use || (!obj->parent() && obj->position() == object().position()));
}

void ObjectSpawner::takeOverAsHost() {
    if (!waiting())
        scheduleSpawn();
}

// The host repeats to a newcomer what it missed: where the collectible is, and the next spawn time
// if one may be pending. The newcomer needs that time should it become host later.
void ObjectSpawner::welcome(const net::Player& newcomer) {
    if (!network().isHost())
        return;
    const bool out = obj && obj->active();
    if (out)
        view->call(newcomer.actor, "Instantiate", {spawnIndex_});
    if (!out || (colType == CollectionType::Pickup && obj->parent()))
        view->call(newcomer.actor, "SetRespawn", {nextSpawn});
}

void ObjectSpawner::scheduleSpawn() {
    // Drops an earlier wait, so that no two spawn routines run side by side.
    stopAllRoutines();
    if (network().isHost())
        startRoutine(SpawnRoutine());
}

Routine ObjectSpawner::SpawnRoutine() {
    co_await endOfFrame();
    // With a respawn time of 10, nextSpawn at 130 and the clock at 124, it waits 6 s. A time
    // already past gives no wait, and no wait exceeds the respawn time.
    co_await wait(std::clamp(nextSpawn - float(network().time()), 0.0f, float(respawnTime)));
    // The room may have been left during the wait.
    if (!network().room())
        co_return;
    // A Pickup that still exists is brought back instead of spawned anew. Otherwise the host draws
    // the index once and sends it, so that all games use the same spawn point.
    if (colType == CollectionType::Pickup && obj)
        view->callAll("Return");
    else
        view->callAll("Instantiate", {random().rangeInt(0, int(spawnPoints.size()))});
}

void ObjectSpawner::Instantiate(int index) {
    // A repeated call keeps the collectible that is already out, which lets Pickup and Drop call
    // this without checking.
    if (obj || index < 0 || index >= std::ssize(spawnPoints))
        return;
    spawnIndex_ = index;
    obj =
        scene().shared<ObjectPool>().spawn(prefab, {spawnPoints[std::size_t(index)]->position(), object().rotation()});
    if (const Ref<Collectible> collectible = obj->get<Collectible>()) {
        collectible->spawner = *this;
        colType = collectible->type;
    }
}

void ObjectSpawner::Destroy() {
    if (!obj)
        return;
    // obj is emptied before despawn runs. The collectible's despawn handler then sets nextSpawn,
    // which scheduleSpawn needs. A second Destroy, say from two cars touching at once, finds no
    // obj and does nothing.
    scene().shared<ObjectPool>().despawn(*std::exchange(obj, {}));
    if (respawn)
        scheduleSpawn();
}

void ObjectSpawner::SetRespawn(float time) {
    nextSpawn = time > 0 ? time : float(network().time() + respawnTime);
}

void ObjectSpawner::Pickup(int viewNumber) {
    // Undoes numberOf: owner 3 and serial 5 travel as 773, and 773 >> 8 is 3, while the low byte
    // is 5.
    const Ref<net::NetworkView> carrier =
        scene().shared<net::SceneViews>().find({net::Actor(viewNumber) >> 8, std::uint8_t(viewNumber)});
    if (!carrier)
        return;
    Instantiate(0);
    obj->setParent(&carrier->object());
    obj->setLocalPosition(kUp * 2.0f);
    // A return scheduled by an earlier drop must not pull the collectible away from its new
    // carrier.
    stopAllRoutines();
}

void ObjectSpawner::Drop(Vec3 position) {
    if (!net::plausiblePose(position, {}))
        return;
    Instantiate(0);
    putDown(position);
    // Set before scheduling, so that the dropped collectible lies for a full respawn time before
    // the host sends Return.
    SetRespawn();
    if (respawn)
        scheduleSpawn();
}

void ObjectSpawner::Return() {
    if (obj)
        putDown(object().position());
    stopAllRoutines();
}

void ObjectSpawner::putDown(Vec3 position) {
    // Detached first, or it would go on moving with its carrier.
    obj->setParent(nullptr);
    obj->setPosition(position);
}

void Collectible::onCreate() {
    object().get<Pooled>()->onDespawn.subscribe(*this, [this] {
        if (useClip)
            playSoundAt(scene(), useClip, object().position());
        spawner->SetRespawn();
    });
}

void Collectible::FindOrigin0() {
    // Looks again each second until the local rig exists; onDisable cancels the pending look.
    if (!scene().find(Orlandex::Wayloom::Map::kLocalRig))
        return after(1, "FindOrigin0", &Collectible::FindOrigin0);
    playSoundAt(scene(), appearClip, object().position());
}

void Collectible::onTriggerEnter(Collider& other) {
    playSoundAt(scene(), touchClip, object().position());
    // The touch sound plays for any collider, but only a tagged one uses up the collectible, and
    // only if it is of the Use kind.
    if (type != CollectionType::Use || !other.object().hasTag(tag::FreeJuhang))
        return;
    other.object().descendant("Star")->show();
    spawner->view->callAll("Destroy");
}

void UIBillboard::onLateFrame() {
    const Ref<Camera> camera = Camera::main(scene());
    if (!camera)
        return;
    object().setRotation(camera->object().rotation());
    if (!scaleWithDistance)
        return;
    const float size = distance(camera->object().position(), object().position());
    // At 50 m with a multiplier of 1 the scale is 0.5. Growing with distance keeps the apparent
    // size steady, and leastScale stops it from shrinking further close up.
    object().setLocalScale(Vec3(std::max(size * scaleMultiplier / 100, leastScale)));
}

} // namespace Brellix

void AutoOff::onEnable() {
    after(3, "Off", [this] { object().hide(); });
    // The total is kept in the preferences, so it continues from one race to the next.
    const int Sc = prefs().getInt(pref::Star) + 1;
    prefs().setInt(pref::Star, Sc);
    ScoreText->text = std::to_string(Sc);
    ScoreText->object().get<Animator>()->play("Animation", 0);
}

} // namespace rw
