/*
 * Builds the shared meshes of one car body at one grain. `buildMeshes` collects loose faces in a
 * draft, sorts them by car part and welds each part into a mesh with one run of indices per coat,
 * in the order of the coats returned with it. Faces drafted for the right half are used twice, the
 * second time mirrored in x. Lists of `Placed` only point at faces, so these must stay put until
 * they are welded. `carMeshes` keeps the result under the body's name and the grain, so models of
 * the same body share it.
 */
#include "content/cars/car_meshes.hpp"

#include <bit>
#include <unordered_map>

#include "engine/core/assets.hpp"

namespace rw::content::cars {
namespace {

constexpr int kSignalSegments = 3;

/// Faces as they go into a mesh: moved, and perhaps mirrored first.
struct Placed {
    const Face* face;
    float side = 1;
    Vec3 offset;
};

/// What is low on a flank or faces down sees less of the sky. Darkening it brings out the sculpting in any light.
float skyShare(const Corner& corner) {
    // Both factors multiply: a corner below 0.1 that faces down gets 0.8 * 0.68 = 0.544 of its
    // colour, one above 0.7 that faces up keeps all of it.
    return lerp(0.8f, 1, smoothStep(0.1f, 0.7f, corner.position.y)) *
           lerp(0.68f, 1, smoothStep(-0.45f, 0.2f, corner.normal.y));
}

class Welder {
public:
    explicit Welder(std::size_t faceCount) { known_.reserve(faceCount * 2); }

    void add(const Placed& placed) {
        const Face& face = *placed.face;
        Vec3 seen;
        ring_.clear();
        for (const Corner& corner : face.corners) {
            ring_.push_back(vertex(corner, placed));
            seen += corner.normal;
        }
        // The winding must agree with the normals, and mirroring in x turns it round, hence the
        // factor `side`. The first corner stays in place, so the fan below starts from the same
        // one.
        if (dot(face.areaVector(), seen) * placed.side < 0)
            std::reverse(ring_.begin() + 1, ring_.end());
        // Fans n corners into n - 2 triangles and drops those that lost their area when two
        // corners welded into one vertex.
        for (std::size_t i = 2; i < ring_.size(); ++i)
            if (ring_[0] != ring_[i - 1] && ring_[i - 1] != ring_[i] && ring_[i] != ring_[0])
                mesh.indices.insert(mesh.indices.end(), {ring_[0], ring_[i - 1], ring_[i]});
    }

    void endPart() {
        // A part starts where the last one ended. With no faces added its count is 0, which is how
        // a gap in the materials is filled.
        const std::uint32_t first =
            mesh.parts.empty() ? 0 : mesh.parts.back().firstIndex + mesh.parts.back().indexCount;
        mesh.parts.push_back({first, std::uint32_t(mesh.indices.size()) - first});
    }

    Mesh mesh;

private:
    // Corners share a vertex when coat, normal, colour and position, to a quarter of a millimetre,
    // round to the same numbers. Picture coordinates and shade are not in the key: the first
    // corner to arrive sets them.
    std::uint32_t vertex(const Corner& corner, const Placed& placed) {
        const Finish& finish = placed.face->look.finish;
        const Vec3 mirror{placed.side, 1, 1};
        const Vec3 position = corner.position * mirror + placed.offset, normal = corner.normal * mirror;
        std::uint64_t key = std::uint64_t(finish.coat);
        // Adding 100000.5 keeps the numbers positive, so that the cast rounds to the nearest on
        // both sides of zero. At 4000 steps a metre this holds down to -25 m.
        for (const Vec3& value :
             {position * 4000.0f, normal * 30.0f, Vec3(finish.color.r, finish.color.g, finish.color.b) * 255.0f})
            for (int axis = 0; axis < 3; ++axis)
                key = std::rotl((key ^ std::uint32_t(int(value[axis] + 100000.5f))) * 0x9e3779b97f4a7c15, 29);
        const auto [entry, isNew] = known_.try_emplace(key, std::uint32_t(mesh.positions.size()));
        if (isNew) {
            const bool flipsPicture = finish.coat == Coat::Mirror && placed.side < 0;
            mesh.positions.push_back(position);
            mesh.normals.push_back(normalized(normal));
            mesh.colors.push_back(finish.color.shaded(placed.face->look.zone == Zone::Flank ? skyShare(corner) : 1));
            if (finish.coat == Coat::Glass) // In metres of the whole car, so that cracks are not mirrored.
                mesh.uvs.emplace_back(corner.chart[CanopySurface::kFromRail] < 0 ? corner.position.y - 0.9f
                                                                                 : corner.position.x * placed.side,
                                      corner.position.z);
            else
                mesh.uvs.emplace_back(flipsPicture ? 1 - corner.chart.x : corner.chart.x, corner.chart.y);
        }
        return entry->second;
    }

    std::unordered_map<std::uint64_t, std::uint32_t> known_;
    std::vector<std::uint32_t> ring_;
};

/// `paintIndex` is where the paint goes in the list of materials; empty parts fill any gap before it.
CoatedMesh weld(const std::vector<Placed>& faces, std::size_t paintIndex = 0) {
    std::vector<Coat> coats;
    for (const Placed& placed : faces)
        if (std::ranges::count(coats, placed.face->look.finish.coat) == 0)
            coats.push_back(placed.face->look.finish.coat);
    // The coats end up in the order of their values, with paint taken out and put at its own
    // index. For two other coats and a `paintIndex` of 3 the list grows to A, B, Paint, Paint: the
    // third is filler and gets no faces. With index 0 it is Paint, A, B.
    std::ranges::sort(coats);
    if (std::erase(coats, Coat::Paint) > 0) {
        coats.resize(std::max(coats.size(), paintIndex), Coat::Paint);
        coats.insert(coats.begin() + std::ptrdiff_t(paintIndex), Coat::Paint);
    }
    Welder welder(faces.size());
    for (std::size_t i = 0; i < coats.size(); ++i) {
        for (const Placed& placed : faces)
            if (placed.face->look.finish.coat == coats[i] && (coats[i] != Coat::Paint || i == paintIndex))
                welder.add(placed);
        welder.endPart();
    }
    welder.mesh.changed();
    return {std::make_shared<const Mesh>(std::move(welder.mesh)), std::move(coats)};
}

void place(std::vector<Placed>& list, const Faces& faces, float side, Vec3 offset = {}) {
    for (const Face& face : faces)
        list.push_back({&face, side, offset});
}

bool comesInPairs(CarPart part) {
    using enum CarPart;
    return part == Door || part == Window || part == SideMirror || part == FrontSignal || part == RearSignal;
}

/// Saves draws: far away only the shell exists, and plainer coats do.
void simplifyLooks(Faces& faces, Grain grain) {
    for (Face& face : faces) {
        Look& look = face.look;
        if (grain == Grain::Fine) {
            if (look.part == CarPart::Door && look.finish.coat == Coat::Metal)
                look.finish.coat = Coat::Gloss;
            continue;
        }
        // Glowing faces keep their part, so lamps can still be shown and hidden apart from the
        // shell.
        if (look.finish.coat != Coat::Glow)
            look.part = CarPart::Shell;
        if (look.finish.coat == Coat::Grille)
            look.finish = finishes::matt(Color::hex(0x141517));
        if (look.finish.coat == Coat::Metal)
            look.finish = finishes::matt(look.finish.color.shaded(0.85f));
        if (look.finish.coat == Coat::Plate)
            look.finish = finishes::matt(Color::hex(0xd9dad6));
    }
}

Hinge hingeOf(const CarDraft& draft, CarPart part, int side) {
    // Its faces are left where they are, about the wheel's own origin; the column in the model
    // gives it place and tilt.
    if (part == CarPart::SteeringWheel)
        return {};
    // The recorded hinge is that of the right side. Reflection in x also flips turns about y and
    // z, but not about x: a door at 0.8 that opens by 60 about y becomes one at -0.8 that opens by
    // -60.
    Hinge hinge = draft.hinges.contains(part) ? draft.hinges.at(part) : Hinge{};
    if (side == CarPiece::kBoth)
        hinge.at.x = 0;
    if (side == CarPiece::kLeft) {
        hinge.at.x = -hinge.at.x;
        hinge.offset.x = -hinge.offset.x;
        hinge.angles *= Vec3(1, -1, -1);
    }
    return hinge;
}

std::vector<Faces> splitSignal(Faces faces) {
    // The cuts fall at even steps in x, from the inside out. Each takes its slice out of `faces`,
    // and the last segment is what remains. A signal from 0.5 to 0.8 is cut at 0.6 and 0.7.
    const Bounds bounds = boundsOf(faces);
    std::vector<Faces> segments;
    for (int i = 1; i < kSignalSegments; ++i) {
        const float x = lerp(bounds.min.x, bounds.max.x, float(i) / kSignalSegments);
        segments.push_back(cutOut(faces, {below(kRight, x)}, [](const Face&) { return true; }).faces);
    }
    segments.push_back(std::move(faces));
    return segments;
}

struct PartFaces {
    Faces half, whole;
};

void addPairs(CarMeshes& meshes, const CarDraft& draft, CarPart part, Faces faces) {
    const bool isSignal = part == CarPart::FrontSignal || part == CarPart::RearSignal;
    std::vector<Faces> segments;
    if (isSignal)
        segments = splitSignal(std::move(faces));
    else
        segments.push_back(std::move(faces));
    for (const int side : {CarPiece::kLeft, CarPiece::kRightSide}) {
        for (std::size_t segment = 0; segment < segments.size(); ++segment) {
            const Hinge hinge = hingeOf(draft, part, side);
            std::vector<Placed> list;
            // The hinge is already mirrored here. With a corner at 0.9 and a hinge at 0.8 the left
            // mesh gets -0.9 + 0.8 = -0.1, so it turns about its own hinge.
            place(list, segments[segment], float(side), -hinge.at);
            meshes.pieces.push_back(
                {part, side, int(segment), hinge, weld(list, pathOf(draft.shape, usualName(part, side)).paintIndex)});
        }
    }
}

/// `fixedWheel` is built into the shell at every corner.
void addPieces(CarMeshes& meshes, CarDraft& draft, const Faces& fixedWheel) {
    // The map sorts by CarPart, and the model relies on that: the shell comes first, and doors,
    // cabin and cockpit come before what is hung on them. The faces are moved out, so the draft's
    // lists are spent afterwards.
    std::map<CarPart, PartFaces> parts;
    for (Face& face : draft.half)
        parts[face.look.part].half.push_back(std::move(face));
    for (Face& face : draft.whole)
        parts[face.look.part].whole.push_back(std::move(face));
    for (auto& [part, faces] : parts) {
        if (comesInPairs(part)) {
            addPairs(meshes, draft, part, std::move(faces.half));
            continue;
        }
        const Hinge hinge = hingeOf(draft, part, CarPiece::kBoth);
        std::vector<Placed> list;
        place(list, faces.half, 1, -hinge.at);
        place(list, faces.half, -1, -hinge.at);
        place(list, faces.whole, 1, -hinge.at);
        for (std::size_t corner = 0; part == CarPart::Shell && corner < kWheelCorners.size(); ++corner)
            place(list, fixedWheel, corner % 2 ? 1 : -1, hubPosition(draft.shape, corner));
        const std::size_t paintIndex = draft.isFine() ? pathOf(draft.shape, usualName(part, 0)).paintIndex : 0;
        meshes.pieces.push_back({.part = part, .hinge = hinge, .look = weld(list, paintIndex)});
    }
}

std::array<CoatedMesh, 4> weldCorners(const CarShape& shape, const Faces& faces, const std::string& name) {
    std::array<CoatedMesh, 4> corners;
    for (const std::size_t corner : {0, 1}) {
        std::vector<Placed> list;
        place(list, faces, corner ? 1 : -1);
        // Front and rear wheels of a side share one mesh, and the paint index is looked up under
        // the front one's name.
        corners[corner] = corners[corner + 2] = weld(list, pathOf(shape, name + kWheelCorners[corner]).paintIndex);
    }
    return corners;
}

/// All in one part, and a little inside the true surface so that it does not shade it.
MeshPtr weldShadow(Faces faces, bool mirrored) {
    for (Face& face : faces) {
        face.look = {};
        face.lift(-0.015f);
    }
    std::vector<Placed> list;
    place(list, faces, 1);
    if (mirrored)
        place(list, faces, -1);
    return weld(list).mesh;
}

MeshPtr shadowOf(const CarDraft& draft) {
    const Grain grain = draft.isFine() ? Grain::Rough : Grain::Far;
    Faces faces = draft.body.mesh(grain);
    const RoofStyle roof = draft.shape.roof;
    // A fine car with another roof style leaves the canopy out: its shade would stay behind when
    // the roof opens, and a roof piece casts its own.
    if (!draft.isFine() || roof == RoofStyle::Fixed || roof == RoofStyle::Sunroof)
        append(faces, draft.canopy.mesh(grain));
    return weldShadow(std::move(faces), true);
}

CarMeshes buildMeshes(const CarShape& shape, Grain grain) {
    CarDraft draft(shape, grain);
    draftShell(draft);
    if (draft.isFine())
        draftPanels(draft);
    else if (grain == Grain::Coarse)
        draftDoorLines(draft);
    // Marks look at what `draft.half` holds at this moment, so fittings and interior, drafted
    // later, get none.
    draftMarks(draft);
    if (grain != Grain::Far)
        draftFittings(draft);
    if (draft.isFine())
        draftInterior(draft);
    Faces wheel = draftWheel(shape.wheels, grain);
    for (Faces* faces : {&draft.half, &draft.whole, &wheel})
        simplifyLooks(*faces, grain);

    CarMeshes meshes{.shadow = shadowOf(draft)};
    // From the rough grain on, the wheels are part of the shell; before that they are meshes of
    // their own, free to turn.
    addPieces(meshes, draft, grain >= Grain::Rough ? wheel : Faces());
    if (grain < Grain::Rough)
        meshes.wheels = weldCorners(shape, wheel, "Wheel");
    if (draft.isFine()) {
        meshes.calipers = weldCorners(shape, draftCaliper(shape.wheels), "Caliper");
        WheelShape plain = shape.wheels;
        plain.spokes = 0;
        plain.cover = 1;
        meshes.wheelShadow = weldShadow(draftWheel(plain, Grain::Rough), false);
    }
    return meshes;
}

} // namespace

std::string usualName(CarPart part, int side) {
    // In the order of CarPart. The assertion checks only the count, so a new part needs its name
    // in the right place. A door with side -1 is "DoorL".
    constexpr const char* kNames[] = {"Body00",     "Door",        "Window",    "Trunk", "Bonnet",  "Roof",
                                      "Sunroof",    "Spoiler",     "Wing",      "Cabin", "Cockpit", "SteeringWheel",
                                      "RearMirror", "MirrorFace",  "Daytime",   "Head",  "Tail",    "Brake",
                                      "Reverse",    "FrontSignal", "RearSignal"};
    static_assert(std::size(kNames) == std::size_t(CarPart::RearSignal) + 1);
    return std::string(kNames[int(part)]) + (side < 0 ? "L" : side > 0 ? "R" : "");
}

PartPath pathOf(const CarShape& shape, const std::string& usualName) {
    const auto found = shape.paths.find(usualName);
    return found == shape.paths.end() ? PartPath{usualName} : found->second;
}

Vec3 hubPosition(const CarShape& shape, std::size_t corner) {
    const float axle = shape.wheels.axles[corner < 2 ? 0 : 1];
    // The tyre's outer face less half its width gives the middle: 0.9 - 0.12 = 0.78 for a width of
    // 0.24.
    const float x = BodySurface(shape).tyreFace(axle) - shape.wheels.width / 2;
    return {corner % 2 ? x : -x, shape.wheels.radius, axle};
}

const CarMeshes& carMeshes(const CarShape& shape, Grain grain) {
    return *cached<CarMeshes>(fmt::format("{}/{}", shape.name, int(grain)), [&] { return buildMeshes(shape, grain); });
}

} // namespace rw::content::cars
