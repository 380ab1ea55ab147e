// The five views and the mirrors.
#include "cockpit/camera_views.hpp"
#include "content/rig/chase_view.hpp"
#include "content/rig/rig.hpp"
#include "vehicle/cameras/in_car_camera.hpp"
#include "vehicle/cameras/outside_cameras.hpp"
#include "vehicle/cameras/vantor_camera.hpp"

namespace rw::content {
namespace {

/// Hidden until the cockpit picks it.
Object& addView(const Rig& rig, CameraView view, Object& parent, std::string name) {
    Object& object = parent.addChild(std::move(name));
    object.hide();
    // The slot is the view's own number, so views may be added in whatever order, but a second one
    // for the same view would replace the first.
    rig.cockpit->parts.views->views[std::size_t(view)] = object;
    return object;
}

/// The whole screen, under all the controls.
ui::Control& addDragArea(Object& view, std::string name) {
    Object& canvas = addCanvas(view, "CanvasDrag");
    canvas.get<ui::Canvas>()->sortOrder = int(theme::Depth::Hud) - 1;
    return addBox(canvas, std::move(name)).add<ui::Control>();
}

Camera& addChaseView(const Rig& rig, Object& cameras) {
    Object& view = addView(rig, CameraView::Chase, cameras, "UpCamera");
    auto& chase = view.add<Vantor_Camera>(*rig.car);

    // The flight and the chase camera share this object and hold each other. The flight starts
    // disabled, so that it does not move the camera until it is switched on.
    auto& flight = view.add<CameraMoveFirstTime>();
    flight.setEnabled(false);
    flight.imt = chase;
    flight.CameraSW = rig.screen.view->object();
    flight.LerpTime = 60;
    // From the front, along the driver's side, to the back. Far enough out to clear the bus.
    for (const Vec3& point : {Vec3(-5, 2.2f, 8), Vec3(-6, 0.7f, -1.5f), Vec3()})
        flight.ToCamera.emplace_back(rig.car->object().addChild("ToCamera", point, lookRotation(-point)));
    chase.flight = flight;
    return frameChaseView(chase);
}

Camera& addRoadsideView(const Rig& rig, Object& cameras) {
    Object& view = addView(rig, CameraView::Roadside, cameras, "LookatCamera");
    view.add<CarCameraLookat>().car = rig.car->object();
    return addViewCamera(view, 50);
}

Camera& addOrbitView(const Rig& rig, Object& cameras) {
    Object& view = addView(rig, CameraView::Orbit, cameras, "OrbitView");
    // The camera gets a child of its own, beside the drag canvas, so the canvas is not carried
    // along as the camera orbits. Hiding the view takes away both.
    Object& holder = view.addChild("OrbitCamera");
    auto& orbit = holder.add<OrbitCamera>();
    orbit.car = rig.car->object();
    // The handler keeps a reference to orbit, so the subscription must not outlive it.
    addDragArea(view, "drag").onDrag.subscribe(orbit, [&orbit](const ui::Pointer& finger) {
        orbit.drag(finger.delta);
    });
    return addViewCamera(holder, 45);
}

Camera& addTopView(const Rig& rig, Object& cameras) {
    Object& view = addView(rig, CameraView::Top, cameras, "TopCamera");
    auto& top = view.add<TopCamera>();
    top.car = rig.car->object();
    top.heightS = 20;
    return addViewCamera(view);
}

// Builds a chain below the driver's seat: the view, then the sway, then the eye that touch turns,
// with the camera on the eye. Each link adds its movement to the one above, so sway and looking
// around do not overwrite each other.
Camera& addInCarView(const Rig& rig, Object& cameras, Object& overlay) {
    Object& seat = *rig.car->DownCamera;
    // The parent is the seat and not the common cameras object, so the view rides with the car.
    Object& view = addView(rig, CameraView::InCar, seat, "InCarView");
    auto& sway = view.addChild("Sway").add<CameraOnboard>();
    sway.target = rig.car;
    sway._targetTransform = view;

    Object& eye = sway.object().addChild("Camera_Touch");
    auto& head = eye.add<CameraMoveTouch>();
    head.imt2 = rig.cockpit;
    head.MainCar = rig.car->object();
    head.target = seat;
    head.xSpeed = 10;
    // This is the box of side mirrors, which is why wireViews must build the screen mirrors before
    // this view.
    head.interiorRect = overlay.get<ui::Box>();
    head.DownCameraX = 12;

    // It lies outside the view's object, so hiding the view does not hide it. It therefore starts
    // hidden by itself and is listed in inCarOnly.
    Object& touchLayer = cameras.addChild("InCarTouch");
    touchLayer.hide();
    rig.cockpit->parts.views->inCarOnly.emplace_back(touchLayer);
    ui::Control& area = addDragArea(touchLayer, "EnableDrag");
    auto& drag = area.object().add<DragCamera2>();
    drag.cm = head;
    // Dragging is on only between a finger's press and its release.
    area.onDown.subscribe(drag, [&drag](const ui::Pointer&) { drag.EnableDrag(true); });
    area.onUp.subscribe(drag, [&drag](const ui::Pointer&) { drag.EnableDrag(false); });

    Camera& camera = addViewCamera(eye, 66);
    // Set after addViewCamera, so that this mask is the one that stays.
    camera.layers = LayerMask::all();
    return camera;
}

// One camera serves all three mirrors. For each glass the script gets a picture to draw into, a
// viewpoint on the mount and a field of view.
void addMirrorCamera(Rig& rig) {
    struct Glass {
        Object& mount;
        Int2 pixels;
        Vec3 angles;
        float fieldOfView;
    };
    // The order must be that of MirrorSide, because the pictures are later looked up by side. A
    // yaw of 180 looks straight back, and the side glasses turn 14 degrees to either side of that,
    // to 194 and 166.
    const Glass glasses[] = {{*rig.car->BackMirror, {384, 96}, {1, 180, 0}, 15},
                             {*rig.car->SideMirrorL, {240, 144}, {5, 194, 0}, 30},
                             {*rig.car->SideMirrorR, {240, 144}, {5, 166, 0}, 30}};

    // Below the mount that the cockpit hides whenever no mirror shows.
    Object& holder = rig.car->BackMirror->addChild("MirrorCamera");
    auto& script = holder.add<MirrorCamera>();
    for (std::size_t i = 0; const Glass& glass : glasses) {
        rig.mirrorPictures[i] = Texture::renderTarget(glass.pixels);
        script.mirrors[i] = {rig.mirrorPictures[i], glass.mount.addChild("Viewpoint", {}, euler(glass.angles)),
                             glass.fieldOfView};
        ++i;
    }
    rig.rearViewpoint = script.mirrors[std::size_t(MirrorSide::Rear)].viewpoint;
    auto& camera = holder.add<Camera>();
    // The camera has a picture as its target from the start, so it does not depend on the script's
    // first turn to have somewhere off the screen to draw.
    camera.target = rig.mirrorPictures.back();
    camera.nearClip = 0.1f;
    camera.farClip = 400;
    script.Camev = camera;
}

/// Returns the box that holds them.
Object& addScreenMirrors(const Rig& rig, Object& canvas, std::initializer_list<MirrorSide> sides) {
    Object& mirrors = addBox(canvas, "Mirrors");
    for (const MirrorSide side : sides)
        addMirror(mirrors, side, rig.mirrorPictures[std::size_t(side)]);
    return mirrors;
}

} // namespace

void wireViews(Rig& rig) {
    // Comes first, since addView stores each view in this part.
    auto& views = rig.add(&CockpitParts::views);
    rig.screen.view->onClick.subscribe(*rig.cockpit, &GearSwich::SWCamera);
    views.speedtextOBJ = rig.screen.instruments.readout;
    views.speedbackobj = rig.screen.instruments.dial;

    using enum MirrorSide;
    // Creates the mirror pictures, which addScreenMirrors reads below.
    addMirrorCamera(rig);
    views.CanvasUP = addCanvas(*rig.root, "CanvasUP");
    views.CanvasDOWN = addCanvas(*rig.root, "CanvasDOWN");
    addScreenMirrors(rig, *views.CanvasUP, {Rear});
    Object& inCarMirrors =
        addScreenMirrors(rig, *views.CanvasDOWN, {Left, Right}); // The cabin has its own rear mirror.

    Object& cameras = rig.root->addChild("CarCamera");
    rig.cockpit->CarCamera = cameras;
    // Made before the list below, which uses this camera again.
    views.DownCamera = addInCarView(rig, cameras, inCarMirrors);
    // Only these three cameras are listed. Those of the roadside and top views are reached through
    // their entries in views alone.
    views.shortSighted = {addChaseView(rig, cameras), addOrbitView(rig, cameras), views.DownCamera};
    addRoadsideView(rig, cameras);
    addTopView(rig, cameras);
}

} // namespace rw::content
