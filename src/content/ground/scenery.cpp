/*
 * Gathers the parts of a map while it is built and merges them at the end. place() files each
 * piece under a child object chosen by its role, addSolid() pools collision triangles in one mesh,
 * cover() records built-over ground, and write() reserves room for texts in a shared Lettering.
 * finish() comes last: it takes the pool and the lettering as they stand then and merges the drawn
 * pieces by cell, so later additions would be left out.
 */
#include "content/ground/scenery.hpp"

#include "engine/physics/collider.hpp"
#include "engine/render/lighting.hpp"
#include "engine/scene/game.hpp"
#include "engine/services/localisation.hpp"

namespace rw::content {
namespace {

constexpr float kLeastPlantingCell = 36, kBackdropCell = 280; // m

/// Small cells give close levels of detail, but a large map would then spend its draws on distant trees.
float plantingCell(const Object& planting) {
    constexpr float kMostCells = 40;
    Outline places;
    for (const Object* piece : planting.children())
        places.push_back(inPlan(piece->position()));
    // Pieces spread over 600 by 400 m give sqrt(240000 / 40), cells about 77 m wide. Up to roughly
    // 228 m square the least size holds, as it does with no planting at all.
    const Vec2 size = places.empty() ? Vec2() : boundsOf(places).size();
    return std::max(kLeastPlantingCell, std::sqrt(size.x * size.y / kMostCells));
}

void addLamp(Object& post, Vec3 position) {
    Object& lamp = post.addChild("Lamp", position, euler(90, 0, 0));
    auto& light = lamp.add<Light>();
    light.kind = Light::Kind::Spot;
    light.color = hue::Lamplight;
    light.intensity = 1.6f;
    light.range = 3 * position.y;
    light.spotAngle = 130;
    auto& glow = lamp.add<SpriteRenderer>();
    glow.color = hue::Lamplight;
    glow.size = Vec2(position.y / 4);
}

} // namespace

Outline Spot::outlineOf(Rect local) const {
    Outline corners = Path::around(local).outline();
    for (Vec2& corner : corners)
        corner = inPlan(toWorld(onGround(corner)));
    return corners;
}

Scenery::Scenery(Scene& scene, bool night) : Scenery(scene.addObject("Map"), {.night = night}) {}

Scenery::Scenery(Object& root, const ScenerySettings& settings)
    : scene_(root.scene()), settings_(settings), materials_(makeSurfaceMaterials(settings.night)),
      ground_(root.addChild("Ground")), built_(root.addChild("Scenery")), planting_(root.addChild("Planting")),
      backdrop_(root.addChild("Backdrop")), obstacles_(root.addChild("Obstacles")) {}

void Scenery::add(const MeshBuilder& mesh, Role role, const Spot& spot) {
    if (!mesh.empty())
        place({mesh.share(), role}, spot);
}

void Scenery::place(const Prop& prop, const Spot& spot, float scale) {
    // Roles that share a root are merged with the same cell size, so paint, structures and details
    // go together in built_.
    Object& root = prop.role == Role::Planting   ? planting_
                   : prop.role == Role::Backdrop ? backdrop_
                   : prop.role == Role::Ground   ? ground_
                                                 : built_;
    Object& holder = root.addChild("Piece", spot.position, spot.pose().rotation);
    holder.setLocalScale(Vec3(scale));
    auto& renderer = holder.add<MeshRenderer>(prop.mesh, materials_);
    renderer.detailLevels = prop.detailLevels;
    renderer.shadowMesh = prop.shadowMesh;
    renderer.castsShadow = prop.role == Role::Structure || prop.role == Role::Detail || prop.role == Role::Planting;
    if (prop.role == Role::Paint || prop.role == Role::Detail)
        renderer.drawDistance = prop.role == Role::Paint ? settings_.paintDistance : settings_.detailDistance;
    if (prop.role == Role::Planting)
        renderer.drawDistance = settings_.plantingDistance;
    if (settings_.night)
        for (const Vec3& lamp : prop.lamps)
            addLamp(holder, lamp);
    // The box hangs under obstacles_, not under the scaled holder, so it needs the scale applied
    // here. Zero height means no box.
    if (prop.obstacle.y > 0)
        addObstacle(spot, prop.obstacle * scale);
}

void Scenery::addObstacle(const Spot& base, Vec3 size) {
    obstacles_.addChild("Obstacle", base.position, base.pose().rotation).add<BoxCollider>(size, kUp * (size.y / 2));
}

void Scenery::addObstacle(const Path& path, float thickness, float height) {
    const auto& points = path.points();
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec3 piece = points[i + 1] - points[i];
        // One box to a segment, centred on it with its length along the segment's direction. Fewer
        // than two points give no wall.
        obstacles_.addChild("Wall", points[i] + piece * 0.5f, lookRotation(piece))
            .add<BoxCollider>(Vec3(thickness, height, length(piece)), kUp * (height / 2));
    }
}

void Scenery::addSolid(const MeshBuilder& mesh, const Spot& spot) {
    // Holds the placement until the function returns, so it must stay a named variable.
    const auto placed = solid_.at(spot.position, spot.yaw);
    Mesh triangles = mesh.build();
    triangles.parts.clear();
    solid_.add(triangles);
}

void Scenery::cover(Outline area) {
    const Rect bounds = boundsOf(area);
    covered_.push_back({std::move(area), bounds});
}

bool Scenery::covers(std::initializer_list<Vec2> points) const {
    // Two adjoining areas that hold half the points each do not count. The cheap bounds test comes
    // first and spares outline tests.
    return std::ranges::any_of(covered_, [&](const Covered& area) {
        return std::ranges::all_of(
            points, [&](Vec2 point) { return area.bounds.contains(point) && encloses(area.outline, point); });
    });
}

void Scenery::write(MeshBuilder& mesh, std::string_view text, Vec3 centre, Vec2 size, float stretch) {
    const auto restore = mesh.scope();
    const std::size_t first = mesh.vertexCount();
    // A 4 by 1 panel with stretch 2 reserves room 8 times as wide as high; squeezed into the
    // panel, the letters come out twice as tall for their width.
    mesh.part(surface::Lettering).panel(centre, size, lettering_.reserve(text, size.x / size.y * stretch));
    // Lit as if it leaned back, a text stays readable on the shady side.
    mesh.edit(first, [](Vec3&, Vec3& normal, Vec2&, Color&) { normal = normalized(normal + kUp * 2.5f); });
}

const std::string& Scenery::translate(std::string_view term) const {
    return scene_.game().localisation().translate(term);
}

void Scenery::finish() {
    lettering_.applyTo(*materials_[surface::Lettering]);
    if (!solid_.empty())
        obstacles_.addChild("Ground").add<MeshCollider>(solid_.share());
    mergeStatic(ground_, settings_.groundCell);
    mergeStatic(built_, settings_.builtCell);
    // The automatic size is worked out from the positions of the separate pieces, so it has to be
    // known before they are merged.
    mergeStatic(planting_, settings_.plantingCell > 0 ? settings_.plantingCell : plantingCell(planting_));
    mergeStatic(backdrop_, kBackdropCell);
}

} // namespace rw::content
