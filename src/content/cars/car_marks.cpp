/*
 * Turns the marks listed for a car into faces of the half body. Marks sunk deep enough for the
 * grain are cut first: the faces under the outline leave `draft.half`, gain walls and return
 * further in. The others are then traced from that body as thin skins, lifted in layers by their
 * order in the list. These skins are appended only after the last one is traced, so none is taken
 * from another skin. A lamp's mark also leaves glowing copies of its faces under the part that
 * lights up.
 */
#include <utility>

#include "content/cars/car_draft.hpp"
#include "content/geometry/mesh_builder.hpp"

namespace rw::content::cars {
namespace {

/// One mark over another is lifted this much further.
float layerStep(Grain grain) {
    // Surfaces that nearly coincide flicker once depth precision runs out, and sooner from afar,
    // so coarser meshes get wider gaps.
    return grain == Grain::Fine ? 0.0018f : grain == Grain::Far ? 0.015f : 0.004f;
}

Region regionOf(const CarDraft& draft, const Mark& mark, const Outline& outline) {
    const CarShape& shape = draft.shape;
    Region region(mark.view, outline);
    if (mark.onCanopy)
        return region;
    // What is drawn on an end wraps round its corners as far as the wheel arch.
    const float arch = draft.body.archRadius() * 0.9f;
    // With an axle at 1.3 and an arch radius of 0.35, a front mark stops at z = 1.3 + 0.315 =
    // 1.615.
    if (mark.view.out.z > 0) {
        region.bounds.min.z = shape.wheels.axles.x + arch;
        region.within(above(kForward, region.bounds.min.z));
    } else if (mark.view.out.z < 0) {
        region.bounds.max.z = shape.wheels.axles.y - arch;
        region.within(below(kForward, region.bounds.max.z));
    } else if (mark.view.out.x > 0) {
        region.bounds.min.x = shape.body.halfWidth(0) * 0.62f;
        region.within(above(kRight, region.bounds.min.x));
    }
    return region;
}

// The filter refers to `draft` and `mark`, so it must not outlive them. One corner turned towards
// the viewer is enough, so a mark can run on where a face curves away.
FaceFilter canvasOf(const CarDraft& draft, const Mark& mark) {
    return [&](const Face& face) {
        const bool isCanopy = face.look.zone == Zone::Canopy && face.look.finish != draft.glass();
        if (!(mark.onCanopy ? isCanopy : isBodywork(face)))
            return false;
        // From above, a bumper that juts out is not part of the bonnet.
        const auto isLow = [](const Corner& c) { return c.chart.z < 0.99f; };
        if (mark.view.out.y > 0 && face.look.zone == Zone::Flank && std::ranges::any_of(face.corners, isLow))
            return false;
        return std::ranges::any_of(face.corners, [&](const Corner& c) { return dot(c.normal, mark.view.out) > 0.05f; });
    };
}

void dress(Face& face, const Mark& mark) {
    face.look.finish = mark.finish;
    if (mark.finish.coat == Coat::Grille)
        for (Corner& corner : face.corners)
            corner.chart = Vec3(mark.view.project(corner.position), 0);
}

void sink(CarDraft& draft, const Mark& mark, const Outline& outline) {
    Cutting recess = cutOut(draft.half, regionOf(draft, mark, outline), canvasOf(draft, mark));
    const Vec3 back = -mark.view.out * mark.sink;
    const bool isDark = mark.finish.coat == Coat::Grille || mark.finish.color.g < 0.2f;
    // Only half the car is drafted: an edge on the centre line, where both x are 0, would become a
    // wall across the middle of the mirrored recess.
    for (const Edge& edge : recess.rim) {
        const Vec3 a = edge.from.position, b = edge.to.position;
        if (a.x + b.x > 0.001f)
            addFlat(draft.half, {a, b, b + back, a + back}, projectOnPlane(edge.inward, mark.view.out),
                    {isDark ? finishes::kPlastic : mark.finish, edge.look.part});
    }
    for (Face& face : recess.faces) {
        dress(face, mark);
        face.move(back);
    }
    append(draft.half, std::move(recess.faces));
}

void addLitForm(Faces& lit, Face face, CarPart lamp, float lift) {
    if (lamp == CarPart::FrontSignal && face.bounds.max.z < 0)
        lamp = CarPart::RearSignal;
    face.look = {{Coat::Glow, glowOf(lamp)}, lamp};
    face.lift(lift);
    lit.push_back(std::move(face));
}

bool showsAt(const Mark& mark, Grain grain) {
    if (grain != Grain::Far)
        return grain == Grain::Fine || !mark.fine;
    float area = 0;
    for (const Outline& outline : mark.outlines)
        area = std::max(area, std::abs(signedArea(outline)));
    return !mark.fine && (area > 0.02f || mark.finish.lamp == CarPart::Tail || mark.finish.lamp == CarPart::Head);
}

/// Bends the normals of a flat lens, so that it catches the sky as a bulging one would.
void domeLens(std::span<Face> lens) {
    const Bounds bounds = boundsOf(lens);
    for (Face& face : lens)
        for (Corner& corner : face.corners) {
            // For a lens 0.38 wide the edge gets 0.19 / 0.40 = 0.475. The 0.02 keeps an axis
            // without extent from dividing by zero.
            const Vec3 away = (corner.position - bounds.centre()) / (bounds.size() + 0.02f);
            corner.normal = normalized(corner.normal + projectOnPlane(away, corner.normal) + kUp * 0.45f);
        }
}

/// Lays marks on the bodywork, each above those that it overlaps.
class Painter {
public:
    explicit Painter(const CarDraft& draft) : draft_(draft) {}

    void lay(const Mark& mark) {
        Faces faces;
        std::vector<std::size_t> ends;
        for (const Outline& outline : mark.outlines) {
            append(faces, trace(draft_.half, regionOf(draft_, mark, outline), canvasOf(draft_, mark)));
            // Running totals: {3, 8} makes the lenses below faces 0 to 2 and 3 to 7, each domed
            // about its own centre.
            ends.push_back(faces.size());
        }
        const float step = layerStep(draft_.grain), lift = step * float(claimLayer(faces));
        for (Face& face : faces) {
            dress(face, mark);
            face.look.zone = Zone::Other;
            face.lift(lift);
            // The lit copies start from the lifted face and add less than a step, so in layer 1
            // they lie at 1.35 and 1.7 steps, still below layer 2. Being copied before the doming,
            // they keep the undomed normals.
            if (mark.finish.lamp && draft_.grain < Grain::Rough)
                addLitForm(laid_, face, *mark.finish.lamp, step * 0.35f);
            if (mark.finish.lamp == CarPart::Tail && draft_.grain < Grain::Rough)
                addLitForm(laid_, face, CarPart::Brake, step * 0.7f);
        }
        if (mark.finish.lamp)
            for (std::size_t first = 0; const std::size_t end : ends)
                domeLens(std::span(faces).first(end).subspan(std::exchange(first, end)));
        append(laid_, std::move(faces));
    }

    Faces finish() { return std::move(laid_); }

private:
    // Boxes less than 1 mm apart count as overlapping. A mark across others in layers 1 and 3
    // takes 4; one that meets none takes 1.
    int claimLayer(const Faces& faces) {
        const Bounds bounds = boundsOf(faces);
        int layer = 1;
        for (const auto& [other, otherLayer] : layers_)
            if (glm::all(glm::lessThan(glm::max(bounds.min, other.min), glm::min(bounds.max, other.max) + 0.001f)))
                layer = std::max(layer, otherLayer + 1);
        layers_.emplace_back(bounds, layer);
        return layer;
    }

    const CarDraft& draft_;
    Faces laid_;
    std::vector<std::pair<Bounds, int>> layers_;
};

} // namespace

// A mark sunk by 0.1 is cut at the fine grain and painted flat at the others.
void draftMarks(CarDraft& draft) {
    // Seen from afar a shallow recess is only a patch of colour.
    const auto isRecess = [&](const Mark& mark) { return mark.sink > (draft.isFine() ? 0 : 0.2f); };
    for (const Mark& mark : draft.shape.marks)
        if (isRecess(mark))
            for (const Outline& outline : mark.outlines)
                sink(draft, mark, outline);

    Painter painter(draft);
    for (const Mark& mark : draft.shape.marks)
        if (!isRecess(mark) && showsAt(mark, draft.grain))
            painter.lay(mark);
    append(draft.half, painter.finish());
}

} // namespace rw::content::cars
