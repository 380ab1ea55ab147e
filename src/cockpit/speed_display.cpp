#include "cockpit/speed_display.hpp"

#include "engine/render/mesh_renderer.hpp"
#include "engine/ui/graphics.hpp"
#include "vehicle/car/car_controle_script_android.hpp"

namespace rw {

void SpeedDisplay::update() {
    const int speed = int(car().currentSpeed);
    if (speed == std::exchange(cockpit().SpeedCom, speed))
        return;
    speedtext->setText(std::to_string(speed));
    dashboard->text = speedtext->text();
}

} // namespace rw
