// What each scene costs to load, to simulate and to draw. Run it on a quiet machine:
//     build/bin/roadworthy-bench --benchmark_filter=Parking
// Loading and memory count what earlier rows have left behind, so for those figures run one row alone.
#include <benchmark/benchmark.h>

#include "common/mode.hpp"
#include "common/scene_names.hpp"
#include "engine/physics/collider.hpp"
#include "memory.hpp"
#include "playtest/pilot.hpp"
#include "shell/options/stored_options.hpp"
#include "vehicle/damage/vehicle_damage.hpp"
#include "world/regions/region_gates.hpp"

namespace {

using namespace rw;
using playtest::Driver;

struct Row {
    std::string name;
    std::string_view scene;
    Mode mode = Mode::Menu;
    /// Brings the scene into the state to be measured.
    void (*prepare)(Driver&) = [](Driver&) {};
    float simulatedSeconds = 20;
    QualityPreset quality = QualityPreset::Normal;
};

/// Leaves the car creeping forward with its engine running.
void getReady(Driver& driver) {
    driver.fly(playtest::makePilot("ready"), 10);
}

void crashAndRepair(Driver& driver) {
    driver.run(1);
    VehicleDamage& damage = driver.the<VehicleDamage>();
    Object& car = damage.object();
    damage.DamageActive = true;
    driver.scene().addObject("Wall", car.toWorldPoint({0, 0, 12}), car.rotation()).add<BoxCollider>(Vec3(20, 8, 2));
    car.get<Body>()->setVelocity(car.forward() * 28.0f);
    damage.after(2, "Repair", &VehicleDamage::Repair);
}

void cruise(Driver& driver) {
    driver.setPilot(playtest::makePilot("cruise"));
    driver.run(20);
}

/// Through a gate, to where its region begins.
template <class Gate>
void leaveTown(Driver& driver) {
    driver.run(1);
    const auto& gate = driver.the<Gate>();
    const auto putAt = [&](float beyond) {
        driver.place("Car", gate.object().toWorldPoint({3, 0.7f, beyond}), gate.object().eulerAngles().y);
        driver.run(0.1f);
    };
    putAt(0);
    putAt(20);
    driver.tap(gate.kind().outButton);
    putAt(45);
}

/// Stands at a place outside the town, facing south, until it has been built.
template <int x, int z>
void visit(Driver& driver) {
    for (int wait = 0; wait < 20; ++wait) {
        driver.place("Car", Vec3(x, -1.8f, z), 180);
        driver.run(0.3f);
    }
}

const Row kRows[] = {
    {"Menu", scenes::Menu},
    {"Garage", scenes::Menu, Mode::Menu,
     [](Driver& driver) {
         driver.frame();
         driver.tap("CarSelect");
     }},
    {"Practice", scenes::Practice, Mode::Menu,
     [](Driver& driver) {
         driver.key(Key::Up, true);
         driver.key(Key::Left, true);
     }},
    // The whole test, and then the picture at the finish.
    {"FunctionTest", scenes::FunctionTest, Mode::FunctionTest,
     [](Driver& driver) {
         driver.prefs().setInt(pref::btnnum, 8);
         driver.setPilot(playtest::makePilot("function-test"));
     },
     210},
    {"Parking", scenes::Parking, Mode::Parking, getReady, 10},
    // The pack on the pit straight, with stands and pits in view: the most that the track ever draws.
    {"RaceTrack", scenes::RaceTrack, Mode::RaceTrack,
     [](Driver& driver) {
         while (driver.control("BotUp"))
             driver.tap("BotUp");
         driver.setPilot(playtest::makePilot("race"));
         driver.run(3.5f);
     },
     4},
    // The examiner's route through the traffic, as far as the robot gets in two minutes.
    {"RoadTest", scenes::City, Mode::RoadTest,
     [](Driver& driver) { driver.setPilot(playtest::makePilot("road-test")); }, 120},
    // Two minutes among the traffic, ending at a busy junction.
    {"City", scenes::City, Mode::FreeDriving, cruise, 120},
    {"CityLowest", scenes::City, Mode::FreeDriving, cruise, 120, QualityPreset::Fastest},
    {"NewCityDay", scenes::NewCityDay, Mode::NewCity, cruise, 60},
    {"NewCityNight", scenes::NewCityNight, Mode::NewCity, cruise, 60},
    {"Mountain", scenes::City, Mode::FreeDriving, leaveTown<CrossOnOff2>, 5},
    {"Highway", scenes::City, Mode::FreeDriving, leaveTown<CrossOnOff_CityWay>, 5},
    {"TestGrounds", scenes::City, Mode::FreeDriving, leaveTown<GinungMapOnOff>, 5},
    {"RingRoad", scenes::City, Mode::FreeDriving, visit<136, -1000>, 5},
    {"Airport", scenes::City, Mode::FreeDriving, visit<575, -1500>, 5},
    {"Riverside", scenes::City, Mode::FreeDriving, visit<825, -1490>, 5},
    {"Beach", scenes::City, Mode::FreeDriving, visit<100, -770>, 5},
    {"Park", scenes::City, Mode::FreeDriving, visit<828, -500>, 5},
    {"Playground", scenes::Playground, Mode::Playground},
    // Into a wall at speed 80, with the repair that follows; the figure to watch is sim_max_ms.
    {"Crash", scenes::Playground, Mode::Playground, crashAndRepair, 6},
};

constexpr float kDrawnSeconds = 2;

void measure(benchmark::State& state, const Row& row) {
    for ([[maybe_unused]] const auto iteration : state) {
        // Sounds are made beside the frames, as in the game, which never waits for one; no voices are mixed.
        Driver driver({.audio = AudioOutput::None});
        storeMode(driver.prefs(), row.mode);
        driver.prefs().setInt(pref::carnum, number(kDefaultCar));
        driver.prefs().setInt(pref::Language, 1);
        driver.prefs().setString(pref::Language2, "en-US");
        driver.prefs().setInt(pref::GraphicsQuality, int(row.quality));
        // As in the game, the window is open before the scene loads.
        driver.setRendering(true);
        driver.load(row.scene);
        const playtest::FrameStats loaded = driver.takeStats();
        state.counters["load_ms"] = loaded.simulation.max;
        // The scene's first picture compiles its shaders and paints its textures while the loading screen still
        // shows, so the load is not over before it.
        state.counters["first_draw_ms"] = loaded.drawing.max;
        driver.setRendering(false);

        row.prepare(driver);
        // This is where a region's switch, or the building of a sight, shows.
        state.counters["prepare_max_ms"] = driver.takeStats().simulation.max;
        driver.run(row.simulatedSeconds);
        const playtest::FrameStats simulated = driver.takeStats();
        state.counters["sim_median_ms"] = simulated.simulation.median;
        state.counters["sim_mean_ms"] = simulated.simulation.mean;
        state.counters["sim_p99_ms"] = simulated.simulation.p99;
        state.counters["sim_max_ms"] = simulated.simulation.max;

        driver.setRendering(true);
        driver.run(kDrawnSeconds);
        const playtest::FrameStats drawn = driver.takeStats();
        state.counters["draw_ms"] = drawn.drawing.median;
        state.counters["draw_p99_ms"] = drawn.drawing.p99;
        state.counters["frame_median_ms"] = drawn.whole.median;
        state.counters["frame_p99_ms"] = drawn.whole.p99;
        state.counters["draws"] = drawn.drawCalls;
        state.counters["triangles"] = drawn.triangles;
        state.counters["peak_MiB"] = peakMebibytes(getpid());

        if (!driver.game().errors().empty() || driver.pilotStatus().starts_with("failed"))
            state.SkipWithError("a script or the robot failed");
    }
}

/// From nothing to the first picture of the menu, skipping the intro at its first picture.
void launch(benchmark::State& state) {
    for ([[maybe_unused]] const auto iteration : state) {
        Driver driver;
        driver.setRendering(true);
        driver.load(scenes::Intro);
        driver.press(Key::Escape);
        if (!driver.runUntil([&] { return driver.control("buttonclick1").has_value(); }, 1))
            state.SkipWithError("the menu did not come up");
    }
}

} // namespace

int main(int argc, char** argv) {
    // First, while nothing is cached.
    benchmark::RegisterBenchmark("Launch", launch)->Iterations(1)->Unit(benchmark::kSecond);
    for (const Row& row : kRows)
        benchmark::RegisterBenchmark(row.name.c_str(), measure, row)->Iterations(1)->Unit(benchmark::kSecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
}
