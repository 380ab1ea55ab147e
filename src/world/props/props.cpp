/*
 * Small independent scripts, driven by triggers, collisions or frames. Those that need a pause use
 * named delayed calls or a countdown, and keep a flag or counter so that repeated events do not
 * start the same thing twice.
 */
#include "world/props/props.hpp"

#include "cockpit/gear_swich.hpp"
#include "common/pref_keys.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "world/carriers/carriage.hpp"

namespace rw {
namespace {

constexpr int kBendStep = 3, kLastBend = 36; // degrees

} // namespace

void WayOnOff::onTriggerEnter(Collider& other) {
    if (!other.hasTag(tag::MainCar))
        return;
    WayOn->show();
    WayOff->hide();
}

void WayOnOff2::onTriggerEnter(Collider& other) {
    if (other.hasTag(tag::MainCar))
        WayOnOff->show();
}

void WayOnOff2::onTriggerExit(Collider& other) {
    if (other.hasTag(tag::MainCar))
        WayOnOff->hide();
}

void WhaleLive::onFrame() {
    constexpr float kDeepEnough = -40; // world x
    if (Anichk || object().position().x > kDeepEnough)
        return;
    // Physics must let go before the dive, so that the animation alone moves the whale. Anichk
    // keeps the later frames from starting it again.
    rb->setKinematic(true);
    Ccol->setEnabled(false);
    Anichk = true;
    anim->play("dive");
    after(10, "WhaleDistory", [this] { object().destroy(); });
}

void AutoDoor::setOpen(bool open) {
    // A call while the door is still moving is dropped, not stored.
    if (!DoorTimeChk || DoorChk == open)
        return;
    DoorChk = open;
    DoorTimeChk = false;
    // Closing plays the opening clip backwards from its end.
    anim1->setFloat("speed", open ? 1 : -1);
    anim1->play("DoorAutoL", open ? 0 : 1);
    after(4, "DoorTime", [this] {
        DoorTimeChk = true;
        anim1->setFloat("speed", 0);
    });
}

void BigPanCar::onFrame() {
    const bool running = imt2 && imt2->keyswnum;
    // A stopped or missing engine puts the fan back to its rest pose at once.
    z = running ? z - deltaTime() * speedpan : 0;
    object().setLocalRotation(running ? euler(0, y, z) : Quat());
}

void BigPanPlay::onFrame() {
    x = wrap(x + deltaTime() * speedpan, 360);
    pan->setRotation(euler(x, y, 0));
}

void TreeBillboard::onTriggerStay(Collider& other) {
    if (!isPlayer(other))
        return;
    if (hitCount == 0) {
        // Aiming at the board's own height turns it about the vertical only. This happens just at
        // the first step, so the board keeps its heading while it bends.
        const Vec3 car = other.object().position();
        object().lookAt({car.x, object().position().y, car.z});
    }
    if (hitCount > kLastBend)
        return;
    // The steps grow as 3, 6, 9 and so on, which makes the bend speed up: the sums are 3, 9, 18,
    // 30, 45, 63, 84, 108. The last step is 39.
    hitCount += kBendStep;
    bend(hitCount);
    // Only the first step starts the chain of return calls; onetime stays set until the board is
    // upright.
    if (hitCount <= kLastBend && !onetime) {
        cancelCalls("Bongreturn");
        springBackSoon();
        onetime = true;
    }
}

void TreeBillboard::Bongreturn() {
    if (hitCount == 0)
        onetime = false;
    // Takes back the latest step before lowering hitCount, the reverse of the order in
    // onTriggerStay. So bent_ always equals 3 + 6 + ... + hitCount and comes back to exactly 0.
    bend(-hitCount);
    if (hitCount > 1) {
        hitCount -= kBendStep;
        springBackSoon();
    }
}

void TreeBillboard::bend(int angle) {
    constexpr int kFlat = 85; // degrees
    bent_ += angle;
    // The heading comes from the right axis, which stays level while the board tips about it.
    object().setEulerAngles({-std::min(bent_, kFlat), headingOf(object().right()) - 90, 0});
}

void CarMovePoint::onStart() {
    onMotorbike_ = isMotorbike(pref::storedCar(prefs()));
}

void CarMovePoint::onTriggerEnter(Collider& other) {
    putAt(onMotorbike_ ? other.object() : *MainCar, Position->pose());
}

void Barrel::onCollisionEnter(const Collision& collision) {
    if (!collision.otherObject.hasTag("Bullet"))
        return;
    explosion->object().get<AudioSource>()->play();
    // The old explosion gives the sound and a fresh copy the particles. The copy then stands ready
    // for the next hit.
    Object& copy = scene().instantiate(explosionSource, object().pose(), &object());
    explosion->object().setParent(nullptr);
    explosion = copy.get<ParticleSystem>();
    explosion->play();
}

void Breakable::Break() {
    setWhole(false);
    object().get<AudioSource>()->play();
    // Breaking it again while broken starts the full wait anew.
    timer = restoreTime;
}

void Breakable::onFrame() {
    if (timer > 0)
        timer -= deltaTime();
    if (timer <= 0 && !restored)
        setWhole(true);
}

void Breakable::setWhole(bool whole) {
    restored = whole;
    object().get<MeshRenderer>()->setEnabled(whole);
    object().get<MeshCollider>()->setEnabled(whole);
}

void CCTV::onEnable() {
    every(0, 0.2f, "Sign1P", [this] { Sign1->show(); });
    // Starting half a period later gives 0.1 s lit and 0.1 s dark.
    every(0.1f, 0.2f, "Sign2P", [this] { Sign1->hide(); });
}

void TerrainDetails::onStart() {
    for (const Ref<MeshRenderer>& detail : object().getAllInTree<MeshRenderer>())
        detail->drawDistance = 1000;
}

} // namespace rw
