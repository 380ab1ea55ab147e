// What the open world's triggers share.
#pragma once

#include "common/tags.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/script.hpp"

namespace rw {

/// The vehicle that the player drives, in a test or freely.
inline bool isPlayer(const Collider& collider) {
    return collider.hasTag(tag::MainCar) || collider.hasTag(tag::FreeJuhang);
}

/// Throws a traffic car, or the player's vehicle, into the air with a spin. Anything else is left alone. It is always
/// the vehicle that was hit: the player may be driving the motorbike, or a car taken from the traffic.
inline void hurl(const Collider& hit) {
    const Ref<Body> body = hit.body();
    if (!body)
        return;
    if (hit.hasTag(tag::AI)) {
        body->addForce({80'000, 400'000, 80'000});
        body->addTorque(Vec3(600'000));
    } else if (isPlayer(hit)) {
        body->addForce({200'000, 1'000'000, 200'000});
        body->addTorque(Vec3(1'500'000));
    }
}

/// A trigger that notices only the player's vehicle.
class PlayerTrigger : public Script {
public:
    void onTriggerEnter(Collider& other) final {
        if (isPlayer(other))
            onPlayerEnter();
    }
    void onTriggerExit(Collider& other) final {
        if (isPlayer(other))
            onPlayerExit();
    }

protected:
    virtual void onPlayerEnter() {}
    virtual void onPlayerExit() {}
};

/// The cameras whose far plane a zone sets. A vehicle need not have them all.
struct DrivingCameras {
    Ref<Camera> UpCamera, MainCamera, DownCamera, Camera_Touch;

    void setFarClip(float metres) const {
        for (const Ref<Camera>& camera : {UpCamera, MainCamera, DownCamera, Camera_Touch})
            if (camera)
                camera->farClip = metres;
    }
};

} // namespace rw
