// Draws cars side by side, for judging their shapes: a row of views for each car.
#include <ctime>

#include <CLI/CLI.hpp>

#include "content/cars/car_model.hpp"
#include "content/cars/car_shape.hpp"
#include "engine/platform/window.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/lighting.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/game.hpp"
#include "engine/scene/scene.hpp"
#include "engine/services/display.hpp"

namespace {

using namespace rw;
using namespace rw::content;
using cars::carShape;

struct Options {
    std::string file;
    // Empty means that `main` fills in the slots of all cars that are not motorbikes.
    std::vector<int> slots;
    std::vector<std::string> views{"front", "rear"};
    CarDetail detail = CarDetail::Full;
    bool studio = false;
    int width = 480; ///< px, of one picture
    int columns = 4;
};

/// Where the camera stands, as seen from the car.
struct Viewpoint {
    // Direction in which the camera looks, relative to the car: yaw 0 looks forward from behind,
    // 180 looks at the nose, and a positive pitch looks down.
    float yaw = 0, pitch = 0; ///< Degrees
    float distance = 2;       ///< Car lengths.
};

// The keys are also the values that `--views` accepts. "eye", "open" and "lit" are compared by
// name in `aim` and `dress`, so renaming one here must be done there too.
const std::map<std::string, Viewpoint> kViewpoints{
    {"front", {215, 11}},      {"rear", {325, 14}},      {"side", {270, 2, 2.3f}},
    {"nose", {180, 6, 1.6f}},  {"chase", {0, 18, 2.2f}}, {"top", {270, 80, 2.1f}},
    {"open", {230, 24, 2.3f}}, {"lit", {340, 10, 1.8f}}, {"eye", {}}};

// The view from the driver's eye needs a wide angle and a near plane close enough to keep the
// cockpit in the picture; the others use a narrow angle from far away, which flattens the
// perspective.
void aim(Camera& camera, CarSlot slot, const std::string& view) {
    const bool inside = view == "eye";
    camera.fieldOfView = inside ? 60 : 18;
    camera.nearClip = inside ? 0.17f : 1;
    const Bounds body = carDimensions(slot).body;
    const Viewpoint& from = kViewpoints.at(view);
    const Quat rotation = euler(from.pitch, from.yaw, 0);
    // Steps back from just below the body's middle against the direction of view. Height counts
    // twice, so tall cars get more room: a body 4 m long and 1.5 m high at distance 2 gives (4 +
    // 3) * 0.62 * 2 = 8.68 m.
    const Vec3 outside = body.centre() - kUp * 0.2f -
                         rotation * kForward * ((body.size().z + body.size().y * 2) * 0.62f * from.distance);
    camera.object().setPose({inside ? carShape(slot).interior.eye + kUp * carShape(slot).ground : outside, rotation});
}

// Sets panels, cockpit and lamps anew for each view, on or off. The same model serves all views of
// a row, so nothing from "open" or "lit" may remain in the next picture.
void dress(const CarModel& model, const std::string& view) {
    for (const CarPanel& panel : model.panels)
        panel.pose(view == "open" ? 1 : 0);
    if (model.cockpit)
        model.cockpit->setActive(view == "eye" || view == "open");
    const CarLamps& lamps = model.lamps;
    // Lamps that a model does not have are null and skipped. Of the signals only index 0 is
    // switched.
    for (const Ref<Object>& lamp : {lamps.head, lamps.brake, lamps.reverse, lamps.frontSignal[0], lamps.rearSignal[0]})
        if (lamp)
            lamp->setActive(view == "lit");
}

CarModel buildAndReport(Object& parent, CarSlot slot, CarDetail detail) {
    // Only the building is timed; counting and printing come after the clock is read.
    const std::clock_t start = std::clock();
    CarModel model = buildCarModel(parent, slot, detail);
    const double ms = 1000.0 * double(std::clock() - start) / CLOCKS_PER_SEC;
    std::size_t triangles = 0, draws = 0;
    for (const auto& renderer : model.root->getAllInTree<MeshRenderer>()) {
        triangles += renderer->mesh->triangleCount();
        // Parts without indices draw nothing and are left out of the count.
        draws += std::ranges::count_if(renderer->mesh->parts, [](Mesh::Part part) { return part.indexCount > 0; });
    }
    fmt::print("{:2} {:10} {:5} triangles {:2} draws {:3.0f} ms\n", number(slot), model.root->name(), triangles, draws,
               ms);
    return model;
}

// A flat square of 600 m, wide enough to reach far behind the car in the pictures. The mesh is
// finished before it is copied into the shared one that the renderer holds.
Object& addGround(Scene& scene, Color color) {
    Mesh mesh{.positions = {{-300, 0, -300}, {-300, 0, 300}, {300, 0, 300}, {300, 0, -300}},
              .indices = {0, 1, 2, 0, 2, 3}};
    mesh.recomputeNormals();
    mesh.changed();
    Object& ground = scene.addObject("Ground");
    ground.add<MeshRenderer>(std::make_shared<Mesh>(mesh), makeMaterial({.color = color})).castsShadow = false;
    return ground;
}

void drawSheet(const Options& options) {
    // Pictures are 16:9 with the height rounded down: 480 gives 270.
    const Int2 tile{options.width, options.width * 9 / 16};
    // The scene's build adds nothing; the light, ground, camera and cars are put in below.
    Game game({.scenes = {{"Sheet", [](Scene&) -> SceneBuild { co_return; }}}, .screenSize = tile});
    game.display().qualityLevel = Display::kQualityLevels - 2;
    game.enterScene("Sheet");
    Scene& scene = *game.scene();
    scene.shared<Environment>().toSun = normalized(Vec3(0.55f, 0.8f, 0.1f));
    // Replaces the whole environment, including the sun direction set just before, which therefore
    // holds only without `--studio`.
    if (options.studio)
        scene.shared<Environment>() = Environment::studio();
    Object& ground = addGround(scene, Color::hex(options.studio ? 0x17181b : 0x8b8d90));
    Camera& camera = scene.addObject("Camera").add<Camera>();
    // Declared before the renderer, so it is destroyed after it.
    const Window window("car-sheet", tile, Window::Kind::Offscreen);
    Renderer renderer;

    const int pictures = int(options.slots.size() * options.views.size());
    // Rows are rounded up: 18 pictures in 4 columns give (18 + 3) / 4 = 5 rows, and the two places
    // left over stay black.
    Bitmap sheet(tile * Int2(options.columns, (pictures + options.columns - 1) / options.columns), kBlack);
    int picture = 0;
    for (const int index : options.slots) {
        const CarSlot slot = carSlotFrom(index);
        Object& stand = scene.addObject("Stand");
        const CarModel model = buildAndReport(stand, slot, options.detail);
        // The ground is moved to the height of the car's wheels, since this differs between cars
        // and the stand stays where it is.
        ground.setPosition(kUp * carDimensions(slot).groundHeight);
        for (const std::string& view : options.views) {
            aim(camera, slot, view);
            dress(model, view);
            // Camera and car are set before this frame runs, and the picture is drawn after it, so
            // it shows the state for this view and not the last one.
            game.runFrame(0.02f);
            renderer.draw(scene, {});
            // Fills the sheet row by row: picture 5, counted from 0, goes to column 1 of row 1
            // with 4 columns.
            sheet.draw(renderer.readScreen(), tile * Int2(picture % options.columns, picture / options.columns));
            ++picture;
        }
        // Clears the place for the next car, which is built at the same spot.
        stand.destroy();
    }
    sheet.savePng(options.file);
}

} // namespace

int main(int count, char** arguments) {
    Options options;
    const std::map<std::string, CarDetail> details{
        {"full", CarDetail::Full}, {"traffic", CarDetail::Traffic}, {"parked", CarDetail::Parked}};
    CLI::App app("Draws cars on one sheet.");
    app.add_option("file", options.file, "The PNG to write")->required();
    app.add_option("--slots", options.slots, "Car slots; all by default")->delimiter(',');
    app.add_option("--views", options.views)->delimiter(',')->check(CLI::IsMember(kViewpoints));
    // Turns the name into its `CarDetail` and rejects names not in the map.
    app.add_option("--detail", options.detail)->transform(CLI::CheckedTransformer(details));
    app.add_flag("--studio", options.studio, "In the showroom's light");
    app.add_option("--width", options.width, "Of one picture")->check(CLI::PositiveNumber);
    app.add_option("--columns", options.columns)->check(CLI::PositiveNumber);
    // Returns from `main` on a wrong argument or a call for help, so no sheet is drawn then.
    CLI11_PARSE(app, count, arguments);
    // Motorbikes are left out only of this default; a slot given by number is drawn whatever it
    // holds.
    if (options.slots.empty())
        for (int index = 0; index < kCarSlotCount; ++index)
            if (!isMotorbike(carSlotFrom(index)))
                options.slots.push_back(index);
    drawSheet(options);
}
