/*
 * Follows the AI cars of a scene and gathers what they do wrong as readable lines in `faults`,
 * with a few running figures beside them. The constructor records the cars and the end of each
 * lane that leads to a junction with lights. From then on `look` samples the cars every sixth call
 * and passes those in sight to `check`, which compares a car with its own previous sample.
 * Collisions arrive on their own through a script on each car, so they are caught between samples
 * too. Both ways end in `note`, which writes a line only the first time.
 */
#pragma once

#include <map>

#include <fmt/format.h>

#include "content/roads/road_network.hpp"
#include "game_test.hpp"
#include "world/signals/traffic_lights.hpp"
#include "world/traffic/aicar.hpp"

namespace rw {

/// Notes what the city's traffic does wrong in the player's sight. Call `look` after every frame.
class TrafficWatch {
public:
    // `roads` has its initializer in the class, so it is ready before this body runs. Each
    // `Bumper` keeps a plain pointer to this watch, so the watch must stay at its address for as
    // long as the scene can report collisions.
    explicit TrafficWatch(Scene& scene) : scene_(scene) {
        for (const Ref<AICAR>& car : scene.findComponents<AICAR>(Search::All)) {
            // The present state is stored, so a car already shown at the start does not count as
            // appearing.
            cars_.push_back({car, car->object().get<BoxCollider>(), car->object().active()});
            car->object().add<Bumper>().watch = this;
        }
        for (const content::Junction& junction : roads->junctions)
            if (junction.hasLights()) {
                // Lights and arms are matched by index: the order of the lights in the junction's
                // tree must be the order of `arms`.
                const auto lights = scene.find(junction.name)->getAllInTree<TrafficLight>();
                for (std::size_t i = 0; i < junction.arms.size(); ++i)
                    for (const content::Lane& lane : junction.arms[i].in->lanes)
                        lines_.push_back({lane.centre.at(lane.centre.length()), lights[i], lane.number == 0});
            }
    }

    void look() {
        // The sixth call is the first to pass, so the sample number `frames_ / kStride` is at
        // least 1 where it divides below.
        if (++frames_ % kStride != 0)
            return;
        int near = 0;
        for (Car& car : cars_) {
            const bool shown = car.driver->object().active();
            const float gap = distance(car.driver->object().position(), car.driver->MainCar->position());
            // The exchange stands first so that the stored state is updated whatever the other
            // conditions say. A car switched on 80 m away is noted, one at 120 m is not.
            if (std::exchange(car.shown, shown) != shown && shown && gap < 105)
                note(*car.driver, "appears");
            if (shown && car.driver->inSight()) {
                check(car);
                ++near;
            } else {
                // Out of sight the history is dropped. Otherwise the next sample in sight would be
                // compared with an old place and could seem to cross a line.
                car.standing = 0;
                car.nose = {};
            }
        }
        // Running mean without a stored sum: samples of 4 and 7 cars give 4, then 4 + 3 / 2 = 5.5.
        meanInSight += (float(near) - meanInSight) / float(frames_ / kStride);
    }

    const std::shared_ptr<content::RoadNetwork> roads = content::layOutRoads(Data::load("maps/city.json"), -2.5f);
    std::vector<std::string> faults;
    float meanInSight = 0, longestStand = 0, widestStray = 0;
    int linesCrossed = 0;

private:
    static constexpr int kStride = 6;
    static constexpr float kTwoCycles = 192;      // s
    static constexpr float kGreatestStray = 1.5f; // m from its loop

    struct Car {
        Ref<AICAR> driver;
        Ref<BoxCollider> box;
        bool shown = false;
        float standing = 0;
        std::optional<Vec3> nose{};
    };
    struct Line {
        content::PathPoint place;
        Ref<TrafficLight> light;
        bool forArrow = false;

        // `forArrow` matters only for the first kind of light: there the arrow lane is stopped in
        // Green and RedAndYellow, the others in LeftArrow and Yellow, and both in Red.
        bool red() const {
            const float phase = light->vPos;
            if (dynamic_cast<SignLightAniILBAN*>(light.get()))
                return phase == phase::Red || (forArrow ? phase == phase::Green || phase == phase::RedAndYellow
                                                        : phase == phase::LeftArrow || phase == phase::Yellow);
            return phase == phase::SimultaneousRed || phase == phase::ThreeWayRed;
        }
    };
    struct Bumper final : Script {
        TrafficWatch* watch = nullptr;

        void onCollisionEnter(const Collision& hit) override {
            if (const Ref<AICAR> car = object().get<AICAR>(); object().active() && car->inSight())
                watch->note(*car, "hits " + hit.otherObject.name());
        }
    };

    void check(Car& car) {
        const Object& object = car.driver->object();
        const Vec3 middle = object.toWorldPoint(car.box->centre());
        // An upward part below 0.9 means a tilt of more than about 26 degrees.
        if (object.up().y < 0.9f)
            note(*car.driver, "tips over");
        const float stray = strayOf(*car.driver, middle);
        widestStray = std::max(widestStray, stray);
        if (stray > kGreatestStray)
            note(*car.driver, "strays");
        // One sample stands for six frames, so at 0.02 s a frame it adds 0.12 s. A single sample
        // at 0.3 m/s or more starts the count again.
        car.standing =
            car.driver->RGBDY->speed() < 0.3f ? car.standing + kStride * scene_.game().clock().deltaTime() : 0;
        longestStand = std::max(longestStand, car.standing);
        if (car.standing > kTwoCycles)
            note(*car.driver, "is stuck");

        const Vec3 nose = middle + object.forward() * car.box->size().z / 2.0f;
        // The first sample in sight has no predecessor and only stores the nose.
        if (const auto before = std::exchange(car.nose, nose))
            for (const Line& line : lines_) {
                const Vec3 past = nose - line.place.position;
                // A crossing needs the nose within 1.8 m sideways of the lane's end, beyond it now
                // and not beyond it before. Going from -0.4 m to 0.3 m counts; at the next sample
                // the earlier value is 0.3 m, so it does not count again.
                if (std::abs(dot(past, line.place.right)) > 1.8f || dot(past, line.place.forward) <= 0 ||
                    dot(*before - line.place.position, line.place.forward) > 0)
                    continue;
                ++linesCrossed;
                if (line.red())
                    note(*car.driver, "enters on red");
            }
    }

    // Least level distance from the car's middle to the last twelve legs of its closed path,
    // beginning with the leg that leads to the current point.
    static float strayOf(const AICAR& car, Vec3 middle) {
        const std::size_t count = car.path.size();
        float least = kInfinity;
        for (std::size_t back = 0; back < 12; ++back) {
            const auto pointAt = [&](std::size_t i) {
                // Adding `count` keeps the index from falling below zero: with 20 points, current
                // point 2 and `i` 5 it gives 17. This needs a path of at least 12 points.
                return car.path[(car.currentPathObj + count - i) % count]->position();
            };
            const Vec3 from = pointAt(back + 1), piece = pointAt(back) - from;
            const Vec3 nearest = from + piece * clamp01(dot(middle - from, piece) / lengthSquared(piece));
            least = std::min(least, length(projectOnPlane(middle - nearest, kUp)));
        }
        return least;
    }

    /// Once for each car and kind of fault.
    void note(const AICAR& car, const std::string& what) {
        const Vec3 at = car.object().position();
        // A new key starts at 0, so only the first report adds a line; later ones just raise the
        // count. The text is part of the key, so hitting two differently named objects gives two
        // lines.
        if (noted_[{&car, what}]++ == 0)
            faults.push_back(fmt::format("{:.1f} s: {} at ({:.1f}, {:.1f}) heading {:.0f} at {:.1f} m/s {}",
                                         scene_.game().clock().time(), car.object().children().front()->name(), at.x,
                                         at.z, car.object().eulerAngles().y, car.RGBDY->speed(), what));
    }

    Scene& scene_;
    std::vector<Car> cars_;
    std::vector<Line> lines_;
    std::map<std::pair<const AICAR*, std::string>, int> noted_;
    int frames_ = 0;
};

} // namespace rw
