/*
 * Builds the main menu in front of a studio with the showroom cars. One DemoManager is the hub:
 * studio, sounds, screens, fades and cameras are made in turn and handed to it, and later steps
 * read what earlier ones left there. Two cameras serve it, one with a list of fixed viewpoints and
 * one that orbits the car and starts hidden. The car templates for the stands come last.
 */
#include "content/scenes/shell_scenes.hpp"
#include "content/screens/front_end_kit.hpp"
#include "content/screens/main_menu.hpp"
#include "content/showroom/effects.hpp"
#include "content/showroom/showroom_car.hpp"
#include "content/showroom/studio.hpp"
#include "content/sounds/sounds.hpp"
#include "shell/cameras/menu_flight.hpp"
#include "shell/cameras/orbit_cameras.hpp"

namespace rw::content {
namespace {

/// The cameras start at this yaw, from which the car shows its nose and its left side.
constexpr float kFrontQuarter = 140; // Degrees

void addMenuCamera(Scene& scene, DemoManager& showroom, Object& arrivalFade) {
    struct View {
        float yaw, pitch, distance;
    };
    constexpr View kViews[] = {{-6, 8, 11.2f}, {22, 13, 11.4f}, {-10, 20, 12}, {-30, 6, 11.8f}, {10, 5, 11}};
    constexpr float kAside = 12.5f; // Degrees; puts the car in the middle of what the cards leave free.

    Object& camera = scene.addObject("Camera1");
    addStudioCamera(camera);
    auto& flight = camera.add<cameraMoveTest>();
    for (const View& view : kViews) {
        const Pose pose = studioViewpoint(kFrontQuarter + view.yaw, view.pitch, view.distance, kAside);
        flight.ToCamera.push_back(scene.addObject("Viewpoint", pose.position, pose.rotation));
    }
    // Starts at the last viewpoint, 140 + 10 = 150 degrees of yaw, 5 of pitch and 11 away, so the
    // list must not be empty.
    camera.setPose(flight.ToCamera.back()->pose());
    flight.LerpTime = 1500;
    flight.FadeShowAni = arrivalFade;
    // The licences are read at this moment, so they must be in the showroom before this runs;
    // buildMenu makes the screens first.
    flight.Driverlicense1 = showroom.DriverLicense1;
    flight.Driverlicense2 = showroom.DriverLicense2;
    showroom.Camera1 = camera;
    showroom.cameramovetest = flight;
}

Camera& addSelectionCamera(Scene& scene, DemoManager& showroom) {
    Object& rig = scene.addObject("Camera2", {}, euler(0, kFrontQuarter, 0));
    Object& pivot = rig.addChild("Pivot", kStudioFocus);
    // The tilt is the lens's own, so that the pivot turns about the vertical.
    const Pose lens{euler(9, 0, 0) * Vec3(0, 0, -8.6f), euler(9.5f, 0, 0)};
    // The lens sits 8.6 from the pivot, about 1.35 above it, and tilts 9.5 degrees where 9 would
    // aim straight at it, so the focus appears slightly above the middle.
    Camera& camera = addStudioCamera(pivot.addChild("Lens", lens.position, lens.rotation));
    auto& orbit = rig.add<CameraOrbit>();
    orbit.cameraRootTf = pivot;
    orbit.freeOrbitParameter = {
        .limitXAngle = true, .minXAngle = -7, .maxXAngle = 35, .orbitSensitive = 7, .mouseMoveRotio = 0.25f};
    showroom.Camera2 = rig;
    rig.hide();
    return camera;
}

} // namespace

SceneBuild buildMenu(Scene& scene) {
    Object& manager = scene.addObject("DemoManager");
    auto& showroom = manager.add<DemoManager>();
    showroom.AllThings = buildStudio(scene);
    showroom.ButtonSound = addSound(manager, Sound::ButtonClick);
    showroom.ColorSound = addSound(manager, Sound::CarColorChange);
    co_yield 0.4f;

    Object& canvas = addCanvas(scene, "Canvas", theme::Depth::Menu);
    // Added before the menu, so it lies beneath the cards. The pairs are time and opacity: it
    // peaks at 0.25 and is gone at 2.
    Object& arrivalFade = addFade(canvas, "ArrivalFade", {{0, 0}, {1, 0.25f}, {2, 0}});
    addMainMenu(canvas, showroom, addLoadingScreen(scene, *showroom.ButtonSound));
    const GarageScreen garage = addGarageScreen(canvas, showroom);
    // Fully opaque from 0.9 to 1.1, which hides a change of view made in between.
    showroom.FadeShowAni = addFade(canvas, "FadeShowAni", {{0, 0}, {0.9f, 1}, {1.1f, 1}, {1.9f, 0}});
    // Keeps clicks from reaching the buttons beneath while the fade is up.
    showroom.FadeShowAni->get<ui::Image>()->blocksPointers = true;
    showroom.FirstFade = addFade(canvas, "FirstFade", {{0, 1}, {0.5f, 0}});
    showroom.FirstFade->show();

    addMenuCamera(scene, showroom, arrivalFade);
    addShowroomEffects(showroom, addSelectionCamera(scene, showroom), *canvas.get<ui::Canvas>(), garage);
    AudioSource& changeSound = addSound(manager, Sound::SpoilerMotor);
    changeSound.volume = 0.4f;
    // slot counts along sportsCars, so the order of the stands must match CarSlot: the first stand
    // gets slot 0.
    for (int slot = 0; DemoManager::Stand & stand : showroom.sportsCars)
        stand.source = defineShowroomCar(scene, CarSlot(slot++), stand.ownButtons, changeSound);
}

} // namespace rw::content
