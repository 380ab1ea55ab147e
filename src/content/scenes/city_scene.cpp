#include "content/scenes/city_scene.hpp"

#include "content/city/city.hpp"

namespace rw::content {

SceneBuild buildCityScene(Scene& scene) {
    const City city = buildCity(scene);
    RigSettings rig = city.rigSettings();
    co_yield 0.6f;

    addPlayerRig(scene, rig);
}

} // namespace rw::content
