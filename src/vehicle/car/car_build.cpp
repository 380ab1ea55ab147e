/*
 * Builds the chosen vehicle on the rig: model, paint, mounts, mode, start position and, a little
 * later, mass. run() goes through these once, and later steps read what earlier ones left, above
 * all the tag and pose that enterMode() sets. Figures come from the slot's CarSetup, choices from
 * the stored preferences.
 */
#include "vehicle/car/car_build.hpp"

#include "cockpit/gear_swich.hpp"
#include "common/palette.hpp"
#include "common/tags.hpp"
#include "engine/physics/collider.hpp"
#include "vehicle/car/car_setup.hpp"
#include "vehicle/car/pedals.hpp"

namespace rw {
namespace {

constexpr float kSettleTime = 0.5f; ///< s
constexpr int kBrightRed = 9, kFactoryRed = 10;

} // namespace

void CarBuild::run() {
    const CarSlot slot = car().SaveData;
    car().NitroActive = prefs().getInt(pref::NitroActive) == 1;
    car().brakePower = parkGearTorque(slot);
    car().parts.pedals->restoreStyle();
    // A motorbike's model goes beside the car instead of below it. The model has to exist before
    // restorePaint(), since the materials come with it.
    scene().instantiate(models[number(slot)], {}, isMotorbike(slot) ? object().parent() : &object());
    restorePaint();
    if (!isMotorbike(slot)) {
        car().maxTorque = car().setup().drive.maxTorque;
        placeMounts();
    }
    enterMode();
    // Comes after enterMode(), because the bike copies the car's final pose and tag.
    if (isMotorbike(slot))
        handOverToBike();
    after(kSettleTime, "CenterOfMassInvoke", &CarBuild::setMass);
}

void CarBuild::enterMode() {
    const Mode mode = car().SceneCheckv;
    car().TagVar = mode == Mode::RoadTest;
    if (mode == Mode::RoadTest)
        object().setTag(tag::MainCar);
    else if (mode == Mode::FreeDriving || mode == Mode::LeavingParking)
        object().setTag(tag::FreeJuhang);
    // The tag alone is not enough: in the function test this method leaves the tag as it was, so
    // the mode is checked too.
    if (Navi2)
        Navi2->setActive(object().hasTag(tag::MainCar) && mode != Mode::FunctionTest);

    // startPose() reads both the tag and SceneCheckv, so the tag is set above and the mode changes
    // only below. Switching to free driving first would pick the player's chosen place instead of
    // the parking exit.
    car().standOn(startPose());
    if (mode == Mode::LeavingParking) {
        car().SceneCheckv = Mode::FreeDriving;
        storeMode(prefs(), Mode::FreeDriving);
    }
}

void CarBuild::handOverToBike() {
    Object& pack = *car().imt2->BikePack;
    pack.setName("BikePack");
    pack.setPose(object().pose());
    pack.getInTree<Body>()->object().setTag(object().tag());
    // Online, every player's vehicle goes by the same name.
    if (rigIdentity(object()).online) {
        // The pack takes the name before the car gives it up, which leaves one object of this rig
        // with it.
        pack.setName(object().name());
        object().setName("NoneCar");
    }
}

Pose CarBuild::startPose() const {
    const auto& [choices, parkingExit, busStart] = startPoints;
    const Mode mode = car().SceneCheckv;
    if (mode == Mode::FreeDriving && !choices.empty()) {
        const auto chosen = std::size_t(prefs().getInt(pref::FreePosition));
        // A stored choice outside the list falls back to the first: 5 of 3 does, and so does a
        // negative number, which becomes huge as a size_t.
        return choices[chosen < choices.size() ? chosen : 0];
    }
    if (mode == Mode::LeavingParking && parkingExit)
        return *parkingExit;
    if (object().hasTag(tag::MainCar) && car().SaveData == CarSlot::Metroliner && busStart)
        return *busStart;
    return object().parent()->pose();
}

void CarBuild::restorePaint() {
    int index = rigIdentity(object()).paint;
    // Index 0 keeps the model's own colour.
    if (index == 0 || !isPaintable(car().SaveData))
        return;
    if (car().SaveData == CarSlot::Scarlet && index == kBrightRed && prefs().getInt(pref::FactoryRed) == 1)
        index = kFactoryRed;
    for (const MaterialPtr& material : paint)
        material->setColor("_MainColor", kPalette[index]);
}

void CarBuild::placeMounts() {
    const CarSetup::Mounts& mounts = car().setup().mounts;
    box->setBox(mounts.boxSize, mounts.boxCentre);
    car().ParkingSensor->setLocalPosition(mounts.parkingSensor);
    car().ParkingSensorFront->setLocalPosition(mounts.parkingSensorFront);
    if (mounts.gunhole)
        car().Gunhole->setLocalPosition(*mounts.gunhole);
    // Some models get their mirrors, and the driver's eye with them, only after the settling time.
    // placeMirrors() therefore looks the mounts up again instead of being handed them.
    if (mounts.lateMirrors)
        after(kSettleTime, "timeinvoke", &CarBuild::placeMirrors);
    else
        placeMirrors();
}

void CarBuild::placeMirrors() {
    const CarSetup::Mounts& mounts = car().setup().mounts;
    car().BackMirror->setLocalPosition(mounts.backMirror);
    car().SideMirrorL->setLocalPosition(mounts.sideMirrors[0]);
    car().SideMirrorR->setLocalPosition(mounts.sideMirrors[1]);
    car().DownCamera->setLocalPosition(mounts.eye);
}

void CarBuild::setMass() {
    // Until this runs, half a second after the start, the body keeps the mass and centre it had
    // before.
    car().rb->setMass(car().setup().drive.mass);
    car().rb->setCentreOfMass(car().setup().drive.centreOfMass);
}

} // namespace rw
