/*
 * Builds the invisible trigger boxes by which a race notices its cars. Checkpoints and the finish
 * are both gates from `addGate` that differ in name, layer and depth, while the sensor is the
 * small box on a vehicle that enters them.
 */
#include "content/race/course.hpp"

#include "common/layers.hpp"
#include "common/tags.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/collider.hpp"
#include "multiplayer/track/race_progress.hpp"

namespace rw::content {

Object& addGate(Object& parent, std::string name, const Gate& gate, Layer layer) {
    constexpr float kHeight = 30; // m; no jump clears it
    Object& object = parent.addChild(std::move(name), gate.point.position, euler(0, gate.point.heading(), 0));
    object.setLayer(layer);
    // An uneven gate shifts its box sideways: 10 m left and 12 m right give a width of 22 centred
    // 1 m to the right. It starts 1 m below the point, and lies wholly ahead of it.
    const Vec3 centre((gate.right - gate.left) / 2, kHeight / 2 - 1, gate.depth / 2);
    object.add<BoxCollider>(Vec3(gate.left + gate.right, kHeight, gate.depth), centre).setTrigger(true);
    return object;
}

Object& addCheckpoint(Object& parent, int number, const Gate& gate) {
    Object& object = addGate(parent, format("{}{}", kCheckpointName, number), gate, layer::Checkpoint);
    object.setTag(tag::chk);
    return object;
}

Object& addFinishTrigger(Object& parent, Gate line, float depth, Layer layer) {
    line.depth = depth;
    Object& trigger = addGate(parent, "RaceFinishTrigger", line, layer);
    trigger.hide();
    return trigger;
}

Object& addCheckpointSensor(Object& vehicle) {
    Object& sensor = vehicle.addChild("CarPos");
    sensor.setLayer(layer::RaceSensor);
    sensor.add<BoxCollider>(Vec3(0.4f)).setTrigger(true);
    return sensor;
}

} // namespace rw::content
