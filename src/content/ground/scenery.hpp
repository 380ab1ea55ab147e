#pragma once

#include "content/geometry/mesh_builder.hpp"
#include "content/ground/lettering.hpp"
#include "content/ground/surfaces.hpp"
#include "engine/core/random.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/scene.hpp"

namespace rw::content {

/// What a piece of scenery is to the renderer: how far it is seen, and whether it casts a shadow.
enum class Role {
    Ground,    ///< Flat, and seen from any distance.
    Paint,     ///< Flat, and left out when far.
    Structure, ///< Casts a shadow, and is seen from any distance.
    Detail,    ///< Casts a shadow, and is left out when far.
    Planting,  ///< Has levels of detail, and so is merged in smaller cells.
    Backdrop,  ///< Out of reach: no shadow, and merged in large cells.
};

/// A place on the map. Whatever has a front shows it to someone who looks along `yaw`.
struct Spot {
    Vec3 position;
    float yaw = 0;

    Pose pose() const { return {position, euler(0, yaw, 0)}; }
    Vec3 toWorld(Vec3 local) const { return position + euler(0, yaw, 0) * local; }
    Spot moved(Vec3 local, float turn = 0) const { return {toWorld(local), yaw + turn}; }
    /// The corners, on the map, of a rectangle of ground in its space.
    Outline outlineOf(Rect local) const;
};

/// A model that is made once and stands in many places. Its parts are Surfaces.
struct Prop {
    MeshPtr mesh;
    Role role = Role::Detail;
    Vec3 obstacle; ///< m; the box on its origin that stops a car, if any
    std::vector<MeshRenderer::DetailLevel> detailLevels;
    MeshPtr shadowMesh;
    std::vector<Vec3> lamps; ///< Where it shines down from at night.
};

struct ScenerySettings {
    bool night = false;
    /// m; the side of the cells that are merged. Smaller cells are culled better and cost more draws.
    float builtCell = 110;
    float groundCell = 110;              ///< m; ground has few triangles, so its cells may be larger
    float plantingCell = 0;              ///< m; 0 suits it to the size of the map
    float paintDistance = 240;           ///< m
    float detailDistance = 130;          ///< m
    float plantingDistance = kInfinity;  ///< m
    float parkedCarDistance = kInfinity; ///< m
};

/// Everything on a map that never moves, while it is being built. The functions in content/ground and content/props
/// add to it, and finish() merges it all.
class Scenery {
public:
    struct Covered {
        Outline outline;
        Rect bounds;
    };

    explicit Scenery(Scene& scene, bool night = false);
    /// Below an object, and in its space: the map's ground lies at that object's height.
    Scenery(Object& root, const ScenerySettings& settings);

    Spot fromWorld(const Spot& spot) const { return {built_.toLocalPoint(spot.position), spot.yaw}; }
    Scene& scene() const { return scene_; }
    const ScenerySettings& settings() const { return settings_; }
    /// For what belongs to the map but is not merged.
    Object& root() const { return *built_.parent(); }
    /// Apart from the game's, so that a map looks the same in every run.
    Random& random() { return random_; }
    const std::vector<MaterialPtr>& materials() const { return materials_; }

    /// Adds a mesh whose parts are Surfaces.
    void add(const MeshBuilder& mesh, Role role, const Spot& spot = {});
    void place(const Prop& prop, const Spot& spot, float scale = 1);

    /// An unseen box that stands on `base`.
    void addObstacle(const Spot& base, Vec3 size);
    /// An unseen wall along a path.
    void addObstacle(const Path& path, float thickness, float height);
    /// Makes triangles solid, to be driven on.
    void addSolid(const MeshBuilder& mesh, const Spot& spot = {});

    /// Notes that the ground is built over here, so that no grass is drawn under it and nothing is scattered on it.
    void cover(Outline area);
    /// What has been noted so far, to hand to another scenery of the same map.
    const std::vector<Covered>& covered() const { return covered_; }
    void cover(const std::vector<Covered>& areas) { covered_.insert(covered_.end(), areas.begin(), areas.end()); }
    /// True if one built-over area holds all these points.
    bool covers(std::initializer_list<Vec2> points) const;

    /// Adds a line of text to a mesh, as a panel in its present colour. `stretch` makes the letters taller.
    void write(MeshBuilder& mesh, std::string_view text, Vec3 centre, Vec2 size, float stretch = 1);
    const std::string& translate(std::string_view term) const;

    void finish();

private:
    Scene& scene_;
    ScenerySettings settings_;
    Random random_;
    std::vector<MaterialPtr> materials_;
    Object &ground_, &built_, &planting_, &backdrop_, &obstacles_;
    MeshBuilder solid_;
    std::vector<Covered> covered_;
    Lettering lettering_;
};

} // namespace rw::content
