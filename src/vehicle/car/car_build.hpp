#pragma once

#include <vector>

#include "engine/render/material.hpp"
#include "vehicle/car/car_controle_script_android.hpp"

namespace rw {

class BoxCollider;

/// Where a scene lets the car start, besides the place of the rig itself. All are poses on the ground.
struct StartPoints {
    std::vector<Pose> CarFirstPosition; ///< Free driving: the player's choice.
    std::optional<Pose> PositionPark;   ///< Coming out of the parking area.
    std::optional<Pose> Position_Bus;   ///< Under test the bus needs more room.
};

/// Turns the rig into one particular car when the scene starts.
class CarBuild final : public CarPart {
public:
    using CarPart::CarPart;

    /// By slot. Each builds its model below the car and wires it in; only the chosen one ever runs.
    std::array<TemplatePtr, kCarSlotCount> models;
    StartPoints startPoints;
    Ref<BoxCollider> box;
    Ref<Object> Navi2;              ///< The road test's turn guidance, if the scene has it.
    std::vector<MaterialPtr> paint; ///< From the model.

    void run();

private:
    void enterMode();
    /// The motorbike takes the car's place and tag.
    void handOverToBike();
    Pose startPose() const;
    void restorePaint();
    void placeMounts();
    void placeMirrors();
    void setMass();
};

} // namespace rw
