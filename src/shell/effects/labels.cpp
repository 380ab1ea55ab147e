/*
 * Builds a label for each announced part and arranges the labels on screen every frame while they
 * show. Events bring in the targets and the wish to show or hide; each label then fades and slides
 * by itself. The arranging projects parts and obstacles to canvas units, tries a ranked list of
 * places for each plate, and hands the chosen stem and shift to the label. Rectangles are measured
 * from the bottom left throughout.
 */
#include "shell/effects/labels.hpp"

#include "engine/scene/tween.hpp"
#include "engine/services/display.hpp"
#include "engine/services/localisation.hpp"
#include "engine/ui/layout.hpp"
#include "shell/effects/event_center.hpp"
#include "shell/effects/services.hpp"

namespace rw {
namespace {

/// Canvas units between a plate and whatever it keeps clear of.
constexpr float kClearance = 6;
/// Canvas units that the stem and its dot take up across.
constexpr float kStemWidth = 16;

/// Where a plate may go: a stem's length, negative below the part, and a shift aside.
struct Place {
    float stem, shift;
};

/// In order of preference: up before down, straight before aside, short before long.
std::vector<Place> placesFor(Vec2 plate) {
    struct Ranked {
        Place place;
        float cost;
    };
    std::vector<Ranked> ranked;
    // A plate 200 wide shifts by 100 - 16 = 84, so its near edge lies 16 beyond the foot and the
    // stem, 8 to either side, stays under the plate.
    const float aside = plate.x / 2 - kStemWidth;
    for (int step = 0; step <= BillBoard::kMostSteps; ++step)
        for (const float shift : {0.0f, -aside, aside}) {
            // A step costs 1, moving aside 0.5 and hanging below 1.5. So a plate goes straight up,
            // then aside, then one step higher, and only then below.
            const float cost = float(step) + (shift == 0 ? 0 : 0.5f);
            ranked.push_back({{BillBoard::kStemLength + BillBoard::kStemStep * float(step), shift}, cost});
            ranked.push_back({{-BillBoard::kLowStemLength - BillBoard::kStemStep * float(step), shift}, cost + 1.5f});
        }
    // The sort must be stable: places of equal cost keep the order they were added in, such as the
    // left shift before the right one.
    std::ranges::stable_sort(ranked, {}, &Ranked::cost);
    std::vector<Place> places;
    for (const Ranked& each : ranked)
        places.push_back(each.place);
    return places;
}

// A negative amount shrinks the rectangle.
Rect inflated(const Rect& rect, float by) {
    return {rect.x - by, rect.y - by, rect.width + 2 * by, rect.height + 2 * by};
}

float overlapArea(const Rect& a, const Rect& b) {
    // Rectangles that merely touch count as not overlapping.
    const Vec2 low = glm::max(a.min(), b.min()), high = glm::min(a.max(), b.max());
    return high.x > low.x && high.y > low.y ? (high.x - low.x) * (high.y - low.y) : 0;
}

/// How much of the area outside `inside` the rectangle covers.
float outsideArea(const Rect& rect, const Rect& inside) {
    return rect.width * rect.height - overlapArea(rect, inside);
}

std::string partName(std::string name) {
    constexpr std::string_view kMarker = "Billboard_";
    for (std::size_t at; (at = name.find(kMarker)) != std::string::npos;)
        name.erase(at, kMarker.size());
    return name;
}

} // namespace

// Leaves the label as a finished fade-out would: transparent, raised and hidden, ready for
// TweenAnim to bring it in.
void BillBoardItem::onStart() {
    if (!rearrangeTransform)
        rearrangeTransform = object().children().front();
    canvasGroup->alpha = 0;
    rearrangeTransform->setLocalPosition({0, locaPositonY, 0});
    object().hide();
}

// Fade and slide share one random delay, so they stay together while the labels differ among
// themselves. The object is shown at once but hidden only after the fade, or it would vanish
// before fading.
void BillBoardItem::TweenAnim(bool forward) {
    const float delay = random().range(0, delayRange);
    const auto alpha = [this] { return canvasGroup->alpha; };
    const auto setAlpha = [this](float value) { canvasGroup->alpha = value; };
    Tween& fade = tweenValue(*this, alpha, setAlpha, forward ? 1.0f : 0.0f, duration).delay(delay);
    if (forward)
        object().show();
    else
        fade.onComplete([this] { object().hide(); });
    tweenLocalPosition(*this, *rearrangeTransform, {0, forward ? 0 : locaPositonY, 0}, duration).delay(delay);
}

void BillBoardItem::setStem(float length, float shift) {
    // A box cannot have a negative height, so a stem of -90 becomes a box 90 high that starts 90
    // below the part. The plate is placed by its bottom edge and so goes down by its own height as
    // well.
    stem->placement.size.y = std::abs(length);
    stem->placement.position.y = std::min(length, 0.0f);
    plate->placement.position = {shift, length >= 0 ? length : length - plate->placement.size.y};
}

void BillBoard::onCreate() {
    auto& events = scene().shared<EventCenter::BillBoardEvent>();
    events.ShowBillBoardEvent.subscribe(*this, &BillBoard::ShowBillBoard);
    events.SetBillBoardTargetEvent.subscribe(*this, &BillBoard::SetBillBoardTarget);
}

void BillBoard::SetBillBoardTarget(std::span<const Ref<Object>> targets) {
    for (const Label& old : std::exchange(labels_, {}))
        old.item->object().destroy();
    for (const Ref<Object>& target : targets) {
        Object& label = scene().instantiate(itemObject, {}, &object());
        const auto item = label.get<BillBoardItem>();
        const std::string name = partName(target->name()), term = "part." + name;
        if (game().localisation().has(term))
            item->uiText->setTerm(term);
        else
            item->uiText->setText(name);
        labels_.push_back({target, item, label.get<ui::Box>()});
    }
}

void BillBoard::ShowBillBoard(bool show) {
    showBillBoard = show;
    for (const Label& label : labels_)
        label.item->TweenAnim(show);
}

// Collects the screen rectangles that plates and stems must avoid. A world box is projected by its
// corners, and the rectangle round those eight points stands for it; interface elements bring
// their own rectangle.
std::vector<Rect> BillBoard::obstacles(const Camera& camera, float unitsPerPixel) const {
    std::vector<Rect> found;
    for (const auto& [thing, box] : keepClear) {
        if (!thing || !thing->active())
            continue;
        const Mat4& matrix = thing->matrix();
        Vec2 least(kInfinity), greatest(-kInfinity);
        bool inFront = true;
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of the corner's number pick the sides: 5, or binary 101, takes the
            // greatest x, the least y and the greatest z.
            const Vec3 local{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                             corner & 4 ? box.max.z : box.min.z};
            const Vec3 onScreen = camera.worldToScreen(Vec3(matrix * Vec4(local, 1)));
            // A point behind the camera has no usable place on screen, so one such corner rules
            // out the whole box.
            inFront = inFront && onScreen.z > 0;
            least = glm::min(least, Vec2(onScreen));
            greatest = glm::max(greatest, Vec2(onScreen));
        }
        const Vec2 size = (greatest - least) * unitsPerPixel;
        if (inFront && size.x >= 1 && size.y >= 1) // A shrunken one is out of sight.
            found.push_back({least.x * unitsPerPixel, least.y * unitsPerPixel, size.x, size.y});
    }
    for (const Ref<Object>& element : keepClearOf)
        if (element && element->active()) {
            const Rect shown = ui::frameOf(*element).screenRect();
            found.push_back({shown.x * unitsPerPixel, shown.y * unitsPerPixel, shown.width * unitsPerPixel,
                             shown.height * unitsPerPixel});
        }
    return found;
}

void BillBoard::onLateFrame() {
    if (!showBillBoard || labels_.empty())
        return;
    const Camera& camera = *Global::Instance(scene()).mainCamera;
    // A display 3840 pixels wide gives 0.5 canvas units per pixel. Height uses the same factor, so
    // only the width is fixed at 1920.
    const float unitsPerPixel = kCanvasWidth / float(display().size.x);
    const Rect screen = inflated({0, 0, kCanvasWidth, float(display().size.y) * unitsPerPixel}, -kClearance);
    // One list serves all the labels, with its shift taken from the first plate, so the plates are
    // expected to be equally wide.
    const std::vector<Place> places = placesFor(labels_.front().item->plate->placement.size);

    // Labels are placed in order, each where it covers nothing placed before it, nor anything that it must keep clear
    // of, nor leaves the screen; failing that, where it covers least.
    std::vector<Rect> taken = obstacles(camera, unitsPerPixel);
    // Obstacles grow here and a plate grows again when tested, so plates keep 12 units from
    // obstacles but 6 from each other.
    for (Rect& each : taken)
        each = inflated(each, kClearance);
    for (Label& label : labels_) {
        const Vec2 foot = Vec2(camera.worldToScreen(label.target->position())) * unitsPerPixel;
        label.box->placement.position = foot;
        const Vec2 size = label.item->plate->placement.size;
        const auto plateAt = [&](const Place& place) {
            const float bottom = place.stem >= 0 ? foot.y + place.stem : foot.y + place.stem - size.y;
            return Rect{foot.x + place.shift - size.x / 2, bottom, size.x, size.y};
        };
        const auto stemAt = [&](const Place& place) { // With the dot at its foot.
            const float dot = kStemWidth / 2;
            // A stem of 120 covers from 8 below the foot to 120 above it; one of -90 covers from
            // 90 below to 8 above.
            return Rect{foot.x - dot, std::min(foot.y, foot.y + place.stem) - (place.stem < 0 ? 0 : dot), kStemWidth,
                        std::abs(place.stem) + dot};
        };
        // Adds up the area beyond the screen's margin and the areas shared with whatever is
        // already taken, for plate and stem alike. Zero means that the place is free.
        const auto badness = [&](const Place& place) {
            const Rect plate = plateAt(place), stem = stemAt(place), spaced = inflated(plate, kClearance);
            float covered = outsideArea(plate, screen);
            for (const Rect& other : taken)
                covered += overlapArea(spaced, other) + overlapArea(stem, other);
            return covered;
        };

        // The search runs only when the old place is no longer free. It stops at the first free
        // place, and since only a smaller area replaces the best so far, a tie goes to the
        // preferred one.
        if (label.place >= places.size() || badness(places[label.place]) > 0) {
            float least = kInfinity;
            for (std::size_t i = 0; i < places.size() && least > 0; ++i)
                if (const float covered = badness(places[i]); covered < least) {
                    least = covered;
                    label.place = i;
                }
        }
        const Place& place = places[label.place];
        label.item->setStem(place.stem, place.shift);
        taken.push_back(plateAt(place));
        taken.push_back(stemAt(place));
    }
}

// BillBoard subscribes in onCreate, so it is already listening when this is raised at the start.
void BillBoardEngine::onStart() {
    scene().shared<EventCenter::BillBoardEvent>().RaiseSetBillBoardTarget(billBoardTfs);
}

} // namespace rw
