/*
 * Turns shape descriptions into geometry for two mesh builders, one for what is seen and one for
 * what is solid. drawShapes walks a list, sets surface and colour, and places each copy and mirror
 * image. drawShape then goes down into a nested list or a model file, which leads back to
 * drawShapes, or has drawPrimitive build a single body. Matrix scopes stay open on both builders
 * during that descent, so a nested shape is placed relative to its group.
 */
#include "content/ground/surfaces.hpp"
#include "content/maps/plan_item.hpp"
#include "content/things/thing.hpp"
#include "engine/core/log.hpp"

namespace rw::content {
namespace {

/// A row of figures, of which a shape needs a least number.
class Figures {
public:
    Figures(const Data& list, std::size_t least) : values_(list.asList<float>()) {
        if (values_.size() < least)
            list.fail(format("needs {} numbers", least));
    }
    // An index past the end gives the last figure, so a short row repeats it: a ball of [0, 1, 0,
    // 0.5] reads 0.5 for all three extents, and a rod of seven figures has the same radius at both
    // ends.
    float operator[](std::size_t index) const { return values_[std::min(index, values_.size() - 1)]; }
    Vec3 point(std::size_t first) const { return {(*this)[first], (*this)[first + 1], (*this)[first + 2]}; }

private:
    std::vector<float> values_;
};

/// Ellipses [z, middle y, half width, half height], joined along z; `arc` counts degrees from the top.
void drawHull(MeshBuilder& mesh, const Data& shape) {
    std::vector<Figures> rings;
    for (const Data& ring : shape["hull"].items())
        rings.emplace_back(ring, 3);
    const auto skin = [&](Vec2 arc) {
        // One side for every 20 degrees, and at least two: the default arc of 360 gives 18. The
        // absolute value allows for an arc that runs backwards.
        const int sides = std::max(2, int(std::abs(arc.y - arc.x) / 20));
        mesh.grid(sides + 1, int(rings.size()), [&](int column, int row) {
            const Figures& ring = rings[std::size_t(row)];
            const float angle = radians(lerp(arc.x, arc.y, float(column) / float(sides)));
            return MeshBuilder::GridPoint{{ring[2] * std::sin(angle), ring[1] + ring[3] * std::cos(angle), ring[0]}};
        });
    };
    const Vec2 arc = shape.get("arc", Vec2(-180, 180));
    skin(arc);
    // Run backwards, the arc gives the same points in reverse column order, so these faces look
    // the other way and the hull shows from both sides.
    if (shape.get("lined", false))
        skin({arc.y, arc.x});
}

void drawPrimitive(MeshBuilder& mesh, const Data& shape) {
    const int sides = shape.get("sides", 10);
    if (shape.has("box")) {
        const Figures f(shape["box"], 4);
        if (shape.has("bevel"))
            mesh.bevelledBox(f.point(0), f.point(3), shape["bevel"].as<float>());
        else
            mesh.box(f.point(0), f.point(3));
    } else if (shape.has("rod")) {
        const Figures f(shape["rod"], 7);
        mesh.cone(f.point(0), f.point(3), f[6], f[7], sides);
    } else if (shape.has("beam")) {
        const Figures f(shape["beam"], 7);
        mesh.beam(f.point(0), f.point(3), {f[6], f[7]});
    } else if (shape.has("ball")) {
        const Figures f(shape["ball"], 4);
        mesh.ellipsoid(f.point(0), f.point(3), sides);
    } else if (shape.has("lathe")) {
        mesh.lathe(shape["lathe"].asList<Vec2>(), shape.get("sides", 16));
    } else if (shape.has("extrude")) {
        const auto z = shape["z"].as<Vec2>();
        mesh.extrude(shape["extrude"].asList<Vec2>(), z.x, z.y);
    } else if (shape.has("prism")) {
        const auto y = shape["y"].as<Vec2>();
        mesh.prism(shape["prism"].asList<Vec2>(), y.x, y.y);
    } else if (shape.has("sheet")) {
        const Figures f(shape["sheet"], 5);
        mesh.floor(Path::around(Rect{f[0], f[1], f[2] - f[0], f[3] - f[1]}).outline(), f[4]);
    } else if (shape.has("hull")) {
        drawHull(mesh, shape);
    } else {
        shape.fail("is no shape");
    }
}

void drawShape(const Data& shape, MeshBuilder& seen, MeshBuilder& solid) {
    if (shape.has("shapes"))
        return drawShapes(shape["shapes"], seen, solid);
    // Only the model's shapes are taken; its parts, states and triggers play no role here.
    if (shape.has("model"))
        return drawShapes(Data::load(format("models/{}.json", shape["model"].as<std::string>()))["shapes"], seen,
                          solid);
    if (!shape.get("unseen", false))
        drawPrimitive(seen, shape);
    // A solid shape goes into both meshes, an unseen one into the solid mesh alone.
    if (shape.get("solid", false) || shape.get("unseen", false))
        drawPrimitive(solid, shape);
}

} // namespace

void drawShapes(const Data& shapes, MeshBuilder& seen, MeshBuilder& solid) {
    constexpr Surface kSurfaces[] = {surface::Plain, surface::Gloss, surface::Glow, surface::Concrete, surface::Grass};
    for (const Data& shape : shapes.items()) {
        // The names must stand in the order of kSurfaces, since the index found in one picks from
        // the other.
        if (shape.has("surface"))
            seen.part(kSurfaces[PlanItem::indexOf(shape["surface"], {"plain", "gloss", "glow", "concrete", "grass"})]);
        for (int copy = 0; copy < shape.get("copies", 1); ++copy) {
            if (shape.has("color")) {
                const Data color = shape["color"];
                // A list of colours is dealt out in turn: with three colours, copies 0 to 4 take
                // 0, 1, 2, 0, 1.
                seen.color((color.isArray() ? color.at(std::size_t(copy) % color.size()) : color).as<Color>());
            }
            // Copy 0 stands exactly at `at`; with a step of 2 m along x, copy 3 stands 6 m on. The
            // shape's turn applies first, then the spin of its copy.
            const Mat4 placed =
                composeMatrix(shape.get("at", Vec3()) + shape.get("step", Vec3()) * float(copy),
                              euler(shape.get("spin", Vec3()) * float(copy)) * euler(shape.get("turn", Vec3())),
                              Vec3(shape.get("scale", 1.0f)));
            for (int side = 0; side <= int(shape.get("mirror", false)); ++side) {
                // The flip comes after the placing, so it mirrors across the group's x = 0 plane:
                // a shape at x = 0.8 gets its twin at -0.8.
                const Mat4 matrix = composeMatrix({}, Quat(), {side ? -1 : 1, 1, 1}) * placed;
                const MeshBuilder::Scope seenScope(seen, matrix), solidScope(solid, matrix);
                drawShape(shape, seen, solid);
            }
        }
    }
}

} // namespace rw::content
