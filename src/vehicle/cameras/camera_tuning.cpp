#include "vehicle/cameras/camera_tuning.hpp"

namespace rw {
namespace {

constexpr CameraStands kStands[kCarSlotCount] = {
    {{4.32f, 0.68f}},               // Lumo
    {{5.56f, 1.38f}, {6.2f, 1.9f}}, // Packhorse
    {{13.6f, 3.6f}, {14, 4}},       // Metroliner
    {{4.36f, 0.6f}},                // Monarch
    {{4.02f, 0.6f}},                // Pip
    {{4.26f, 0.4f}},                // Talon
    {{5.22f, 1.0f}, {5.8f, 1.3f}},  // Voyage
    {{4.42f, 0.4f}},                // Halberd
    {{4.3f, 0.54f}},                // Vesper
    {{4.35f, 0.71f}},               // Consul
    {{4.44f, 0.53f}},               // Scarlet
    {{4.44f, 0.53f}},               // Aria
    {{4.6f, 0.6f}},                 // Patrol
    {{4.6f, 0.6f}},                 // Fenrir
    {{4.8f, 0.93f}},                // Ridgeway
    {{4.6f, 0.6f}},                 // Razor
    {{4.6f, 0.6f}},                 // RazorOpen
    {{4.36f, 0.6f}},                // Meridian
    {{4.27f, 0.6f}},                // Bruiser
    {{3.91f, 0.35f}},               // Zephyr
    {{4.32f, 0.46f}},               // Ion
    {{4.7f, 0.62f}},                // Apogee
    {{4.6f, 0.6f}},                 // Pulse
    {{4.63f, 0.5f}},                // Retrowave
    {{4.2f, 0.46f}},                // Maverick
};

} // namespace

const CameraStands& cameraStands(CarSlot slot) {
    return kStands[number(slot)];
}

} // namespace rw
