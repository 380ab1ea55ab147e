// The star of an online race. The host says when and where; every game shows a copy of its own.
#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/net/network_view.hpp"
#include "multiplayer/online/session.hpp"

namespace rw {

class Animator;
class Text3D;

namespace Brellix {

enum class CollectionType {
    Use = 0,    ///< Used up by a touch, like the star.
    Pickup = 1, ///< Carried until it is dropped or returned.
};

class ObjectSpawner final : public NetworkScript {
public:
    explicit ObjectSpawner(net::NetworkView& view);

    TemplatePtr prefab;
    bool respawn = true;
    int respawnTime = 10; ///< s
    std::vector<Ref<Object>> spawnPoints;
    Ref<net::NetworkView> view;
    Ref<Object> obj; ///< The collectible that is out, if any.

    /// Without a time, one respawn time from now.
    void SetRespawn(float time = 0);
    /// How a carrier's view is named in "Pickup".
    static int numberOf(net::ViewId id) { return int(id.owner << 8 | id.serial); }

    void onStart() override;

private:
    void takeOverAsHost();
    void welcome(const net::Player& newcomer);
    /// Whether it is out and waits to be collected; a carried kind does so only at the spawner.
    bool waiting() const;
    void scheduleSpawn();
    Routine SpawnRoutine();

    void Instantiate(int index);
    void Destroy();
    void Pickup(int viewNumber);
    void Drop(Vec3 position);
    void Return();
    void putDown(Vec3 position);

    CollectionType colType = CollectionType::Use;
    float nextSpawn = 0; ///< s on the shared clock
    int spawnIndex_ = 0; ///< Where `obj` was put.
};

/// On the root of the spawner's template, with a trigger.
class Collectible final : public Script {
public:
    CollectionType type = CollectionType::Use;
    AudioClipPtr appearClip, touchClip, useClip;
    Ref<ObjectSpawner> spawner;

    void onCreate() override;
    void onEnable() override { FindOrigin0(); }
    void onDisable() override { cancelCalls("FindOrigin0"); }
    void onTriggerEnter(Collider& other) override;

private:
    /// It announces itself once there is a car to hear it.
    void FindOrigin0();
};

/// Turns its object to face the way that the player looks.
class UIBillboard final : public Script {
public:
    bool scaleWithDistance = false;
    float scaleMultiplier = 1; ///< The scale at 100 m
    float leastScale = 0;

    void onLateFrame() override;
};

} // namespace Brellix

/// The popup over the local car. Being shown counts a star.
class AutoOff final : public Script {
public:
    Ref<Text3D> ScoreText;

    void onEnable() override;
};

} // namespace rw
