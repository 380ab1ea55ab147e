/*
 * Turns lists of pieces into meshes and supplies the materials that go with them. Each piece
 * selects a mesh part by its coat and then draws one shape: a loft, a box, a rod and so on. A loft
 * can also carry decals, which are grids of points cast on to its surface by marching rays. The
 * order of the coats ties the two halves together, because a part's number is also its material's
 * place in the list.
 */
#include "content/bike/bike_shapes.hpp"

#include "content/cars/finish.hpp"
#include "content/geometry/mesh_builder.hpp"
#include "engine/animation/animation_clip.hpp"
#include "engine/core/assets.hpp"
#include "engine/render/texture.hpp"

namespace rw::content {
namespace {

using GridPoint = MeshBuilder::GridPoint;

// The index here is the mesh part, so bikeMaterials has to list its materials in this same order.
constexpr std::array<std::string_view, 9> kCoats{"paint", "matt",  "gloss", "metal",    "glow",
                                                 "plate", "dials", "glass", "lettering"};

/// A body of rounded cross-sections along z.
class Loft {
public:
    // The power sets the shape of the cross-section: 2 gives an ellipse, and larger values give
    // squarer corners.
    explicit Loft(const Data& piece) : x_(piece.get("x", 0.0f)), power_(piece.get("square", 2.6f)) {
        for (const Data& row : piece["loft"].items()) {
            // A row holds z, bottom, top, then the half-width at the bottom and at the top. At
            // least two rows are needed, since draw works on the spans between them.
            const auto v = row.asList<float>();
            heights_.push_back({v.at(0), {v.at(1), v.at(2), 0}});
            widths_.push_back({v.at(0), {v.at(3), v.at(4), 0}});
        }
    }

    void draw(MeshBuilder& mesh, int sides) const {
        constexpr int kRowsPerSpan = 3;
        // Four sections make three spans and so last is 9, which gives ten rings.
        const int last = (int(heights_.size()) - 1) * kRowsPerSpan;
        const auto ring = [&](int row, int column) {
            // The last ring would begin a span that does not exist, so it is held in the one
            // before. With four sections, ring 9 falls in span 2 at fraction 9 / 3 - 2 = 1, which
            // is the end section itself.
            const auto span = std::min(std::size_t(row / kRowsPerSpan), heights_.size() - 2);
            const float z = lerp(heights_[span].time, heights_[span + 1].time, float(row) / kRowsPerSpan - float(span));
            return surface(z, 2 * kPi * float(column % sides) / float(sides));
        };
        // One column more than there are sides closes the tube; the remainder in ring puts it
        // exactly on the first.
        mesh.grid(sides + 1, last + 1, [&](int column, int row) { return GridPoint{ring(row, column)}; });
        std::vector<Vec3> back, front;
        for (int column = 0; column < sides; ++column) {
            back.push_back(ring(0, column));
            // Runs round the other way from the back ring, so that the two caps face opposite
            // ways.
            front.push_back(ring(last, sides - column));
        }
        mesh.polygon(back).polygon(front);
    }

    /// Where a ray from outside meets it; for a ray that misses, where it comes nearest.
    Vec3 meet(Vec3 from, Vec3 direction) const {
        // The direction has to be of unit length for these to be metres. Anything thinner than a
        // stride along the ray can be stepped over.
        constexpr float kStride = 0.015f, kFarthest = 2.6f; // m
        Vec3 nearest = from;
        float least = kInfinity;
        // Stops at the first sample on or inside the surface, where the level is at most 1. If
        // every sample lies beyond the ends of the loft, the level stays infinite and the start
        // point is returned.
        for (float t = 0; t < kFarthest && least > 1; t += kStride)
            if (const float here = level(from + direction * t); here < least) {
                least = here;
                nearest = from + direction * t;
            }
        // Steps back towards the surface by 7.5 mm, 3.75 mm and so on, taking a step only if it
        // stays inside. The hit ends up within about a quarter of a millimetre of the surface.
        // After a miss the steps normally land outside, so the nearest sample is kept.
        for (float back = kStride / 2; back > 2e-4f; back /= 2)
            if (level(nearest - direction * back) <= 1)
                nearest -= direction * back;
        return nearest;
    }

private:
    struct Section {
        float middle, halfHeight;
        Vec2 halfWidths; ///< At the bottom and the top.
        // Maps up from -1..1 to 0..1, so a height of 0 gives the mean of the two half-widths.
        float halfWidth(float up) const { return lerp(halfWidths.x, halfWidths.y, (up + 1) / 2); }
    };

    Section sectionAt(float z) const {
        const Vec3 height = sampleKeys(heights_, z, Interpolation::Spline);
        return {(height.x + height.y) / 2, (height.y - height.x) / 2, sampleKeys(widths_, z, Interpolation::Spline)};
    }

    Vec3 surface(float z, float angle) const {
        // Raising sine and cosine to 2 / power makes the sum that level computes equal to sin² +
        // cos² = 1, so drawn points lie where level is 1. Angle 0 is the top and a quarter turn is
        // the +x side.
        const auto squared = [&](float v) { return sign(v) * std::pow(std::abs(v), 2 / power_); };
        const Section section = sectionAt(z);
        const float up = squared(std::cos(angle));
        return {x_ + squared(std::sin(angle)) * section.halfWidth(up), section.middle + up * section.halfHeight, z};
    }

    /// Below 1 inside.
    float level(Vec3 point) const {
        // The flat ends bound the body; beyond them there is no section to measure against.
        if (point.z < heights_.front().time || point.z > heights_.back().time)
            return kInfinity;
        const Section section = sectionAt(point.z);
        const float up = (point.y - section.middle) / section.halfHeight;
        return std::pow(std::abs(up), power_) + std::pow(std::abs(point.x - x_) / section.halfWidth(up), power_);
    }

    float x_, power_;
    std::vector<Keyframe<Vec3>> heights_, widths_;
};

// Has to run before the shape is drawn, as it selects the part and colour for what follows. A
// piece without a coat is gloss, and one without a colour is white.
void setFinish(MeshBuilder& mesh, const Data& piece) {
    const auto coat = std::ranges::find(kCoats, piece.get<std::string>("coat", "gloss"));
    if (coat == kCoats.end())
        piece.fail("has an unknown coat");
    mesh.part(std::size_t(coat - kCoats.begin())).color(piece.get("color", kWhite));
}

/// A four-cornered patch, projected on to a loft.
void drawDecal(MeshBuilder& mesh, const Loft& loft, const Data& decal, bool mirrored) {
    struct View {
        std::string_view name;
        Vec3 across, up, out;
    };
    static constexpr View kViews[] = {{"side", kForward, kUp, kRight},
                                      {"front", kRight, kUp, kForward},
                                      {"rear", kRight, kUp, {0, 0, -1}},
                                      {"top", kRight, kForward, kUp}};
    // The key that holds the corners also names the view; if a decal has several, the first in the
    // table wins.
    const auto view = std::ranges::find_if(kViews, [&](const View& known) { return decal.has(known.name); });
    if (view == std::end(kViews))
        decal.fail("names no view");
    // Corners are pairs of across and up. The edge from corner 0 to 3 runs along the columns and
    // has v = 0; the edge from 0 to 1 runs along the rows.
    const auto corners = decal[view->name].asList<Vec2>();
    // The grid must run to the right of someone who looks at it.
    const bool reversed = (signedArea(corners) > 0) != (dot(cross(view->up, view->across), view->out) < 0);
    // Holds the decal 4 mm off the body for each layer, so that it does not flicker against the
    // surface or a decal of a lower layer.
    const float lift = 0.004f * decal.get("layer", 1.0f);
    // The grid is fine enough to follow the curve: an edge of 0.4 m gets 2 + 11 = 13 columns. The
    // 2 keeps the divisions by columns - 1 and rows - 1 from being by zero.
    const int columns = 2 + int(distance(corners.at(0), corners.at(3)) / 0.035f);
    const int rows = 2 + int(distance(corners[0], corners[1]) / 0.025f);

    setFinish(mesh, decal);
    mesh.grid(columns, rows, [&](int column, int row) {
        const float right = float(column) / float(columns - 1), v = float(row) / float(rows - 1);
        const float u = reversed ? 1 - right : right;
        const Vec2 at = lerp(lerp(corners[0], corners[3], u), lerp(corners[1], corners[2], u), v);
        // Starts 1.3 m out from the plane through the origin; the march of 2.6 m then reaches as
        // far on the other side.
        const Vec3 from = view->across * at.x + view->up * at.y + view->out * 1.3f;
        // A mirrored copy flips the picture too, so its u runs backwards to keep lettering
        // readable.
        return GridPoint{loft.meet(from, -view->out) + view->out * lift, Vec2(mirrored ? 1 - right : right, v)};
    });
}

void drawLoft(MeshBuilder& mesh, const Data& piece, bool mirrored) {
    const Loft loft(piece);
    loft.draw(mesh, piece.get("sides", 20));
    if (!piece.has("decals"))
        return;
    for (const Data& decal : piece["decals"].items()) {
        drawDecal(mesh, loft, decal, mirrored);
        if (decal.get("mirror", false)) {
            // The reflection lasts as long as this variable, to the end of the block. It is about
            // x = 0, so the copy lies on the surface only if the loft is centred there.
            auto other = mesh.at({}, Quat(), {-1, 1, 1});
            drawDecal(mesh, loft, decal, true);
        }
    }
}

/// A sheet whose edges curl backwards.
void drawScreen(MeshBuilder& mesh, const std::vector<Vec3>& rows) {
    constexpr int kColumns = 11;
    mesh.grid(kColumns, int(rows.size()), [&](int column, int row) {
        const Vec3 edge = rows[std::size_t(row)];
        // The curl grows with the square of the distance from the middle. For a half-width of 0.2
        // m, the edge drops by 5 cm and goes back by 12 cm, while the middle stays put.
        const float across = 1 - 2 * float(column) / (kColumns - 1), curl = across * across * edge.x;
        return GridPoint{{across * edge.x, edge.y - 0.25f * curl, edge.z - 0.6f * curl}};
    });
}

void drawPiece(MeshBuilder& mesh, const Data& piece, bool mirrored) {
    // The placement holds until the function returns, so it covers whichever shape is drawn below.
    // The first kind of key found decides the shape, and a piece with none of them has to be a
    // panel.
    auto placed = mesh.at(piece.get("at", Vec3()), euler(piece.get("turn", Vec3())));
    setFinish(mesh, piece);
    const int sides = piece.get("sides", 10);
    if (piece.has("loft")) {
        drawLoft(mesh, piece, mirrored);
    } else if (piece.has("box")) {
        const float bevel = piece.get("bevel", 0.0f);
        bevel > 0 ? mesh.bevelledBox({}, piece["box"].as<Vec3>(), bevel) : mesh.box({}, piece["box"].as<Vec3>());
    } else if (piece.has("ball")) {
        mesh.ellipsoid({}, piece["ball"].as<Vec3>(), sides);
    } else if (piece.has("rod")) {
        const auto ends = piece["rod"].asList<Vec3>();
        const auto radius = piece["radius"].as<float>();
        mesh.cone(ends.at(0), ends.at(1), radius, piece.get("endRadius", radius), sides);
    } else if (piece.has("beam")) {
        const auto ends = piece["beam"].asList<Vec3>();
        mesh.beam(ends.at(0), ends.at(1), piece["section"].as<Vec2>());
    } else if (piece.has("tube")) {
        mesh.tube(piece["tube"].asList<Vec3>(), piece["radius"].as<float>(), 8);
    } else if (piece.has("ring")) {
        // The quarter turn about z lays the lathe's axis along x, about which the wheels spin.
        mesh.rotate(euler(0, 0, -90)).lathe(piece["ring"].asList<Vec2>(), piece.get("sides", 32));
    } else if (piece.has("screen")) {
        drawScreen(mesh, piece["screen"].asList<Vec3>());
    } else {
        mesh.panel({}, piece["panel"].as<Vec2>());
    }
}

Bitmap paintLettering() {
    // Clear but white, so that blending at the letters' edges brings in no dark fringe.
    Bitmap sheet({256, 64}, kWhite.withAlpha(0));
    sheet.drawText("POLICE", {0, 0, 256, 64}, kWhite);
    return sheet;
}

} // namespace

Mesh buildBikeMesh(const Data& pieces, const Pose& origin) {
    MeshBuilder mesh;
    // Pieces are recorded in the group's own space; the inverse moves them into that of the
    // carrying object. With the back hub as origin, a point at the hub lands on 0, 0, 0, and the
    // mesh turns about it.
    mesh.transform(glm::inverse(composeMatrix(origin.position, origin.rotation)));
    for (const Data& piece : pieces.items()) {
        const int copies = piece.get("around", 1);
        for (int copy = 0; copy < copies; ++copy)
            for (int side = 0; side <= int(piece.get("mirror", false)); ++side) {
                // Copies are spread evenly about the x axis, five of them 72 degrees apart. A
                // mirrored piece is drawn twice in each place, the second time with x reversed.
                auto turned = mesh.at({}, euler(360 * float(copy) / float(copies), 0, 0), {side ? -1 : 1, 1, 1});
                drawPiece(mesh, piece, side);
            }
    }
    // Selects the last coat even if no piece uses it, so that the mesh has as many parts as there
    // are materials.
    mesh.part(kCoats.size() - 1);
    return mesh.build();
}

std::vector<MaterialPtr> bikeMaterials(MaterialPtr paint) {
    using enum cars::Coat;
    std::vector<MaterialPtr> materials{std::move(paint)};
    // Matches the second to seventh names in kCoats; the glass and the lettering follow below.
    for (const cars::Coat coat : {Matt, Gloss, Metal, Glow, Plate, Dials})
        materials.push_back(cars::sharedMaterial(coat));
    materials.push_back(makeMaterial({.name = "BikeScreen",
                                      .shading = Shading::Glass,
                                      .blend = Blend::Alpha,
                                      .color = Color::hex(0x33506b, 0.34f),
                                      .smoothness = 1,
                                      .twoSided = true}));
    materials.push_back(makeMaterial({.name = "BikeLettering",
                                      .blend = Blend::Alpha,
                                      .texture = cachedTexture("bike/lettering", paintLettering, {.repeat = false})}));
    return materials;
}

} // namespace rw::content
