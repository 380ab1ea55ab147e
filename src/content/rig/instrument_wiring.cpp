// The speedometer's needle and the parking sensors.
#include "common/layers.hpp"
#include "content/rig/rig.hpp"
#include "content/sounds/sounds.hpp"
#include "engine/physics/collider.hpp"
#include "vehicle/extras/gauges.hpp"
#include "vehicle/extras/parking_sensor.hpp"

namespace rw::content {
namespace {

/// The sensor mounts lie this far inside their bumper, whatever the model.
constexpr float kMountToBumper = 2.1f; // m

struct Zone {
    float reach; ///< m beyond the bumper
    float pitch;
    bool repeats;
};
// Nearest first, like the marks: two single beeps on the way in, then an alarm.
constexpr Zone kZones[] = {{0.45f, 1.5f, true}, {0.9f, 1.2f, false}, {1.5f, 1, false}};

/// `outward` is the sign of z towards the bumper; `lift` raises the zones clear of kerbs.
template <class Sensor>
void addZones(const Rig& rig, Object& mount, float outward, float lift, const std::array<Ref<Object>, 3>& marks) {
    for (std::size_t i = 0; const Zone& zone : kZones) {
        Object& object = mount.addChild("Zone", {0, lift, outward * (kMountToBumper + zone.reach / 2)});
        object.setLayer(layer::Sensor);
        object.add<BoxCollider>(Vec3(1.6f, 0.25f, zone.reach)).setTrigger(true);
        auto& sensor = object.add<Sensor>();
        sensor.imt2 = rig.cockpit;
        sensor.Sensor1 = marks[i++];
        sensor.Beep = addSound(object, Sound::ParkingBeep);
        sensor.Beep->pitch = zone.pitch;
        sensor.Beep->loop = zone.repeats;
    }
}

} // namespace

void wireInstruments(const Rig& rig) {
    const Instruments& instruments = rig.screen.instruments;
    auto& speedometer = instruments.dial->add<SpeedoMeter>();
    speedometer.RGBDY = rig.car->rb;
    speedometer.rectT = instruments.needle->object();

    addZones<ParkingSensor>(rig, *rig.car->ParkingSensor, -1, -0.05f, instruments.rearMarks);
    addZones<ParkingSensorFRont>(rig, *rig.car->ParkingSensorFront, 1, 0.3f, instruments.frontMarks);
}

} // namespace rw::content
