/*
 * Reads a car's record from JSON into a CarShape, once for each record name, and hands out the
 * cached result. loadShape builds the shape from the parts a record must have, then passes it to
 * readers that add panels, fittings and marks. Values fetched directly have no default here, while
 * those fetched through `read` keep the default of their struct when the key is absent. Profiles,
 * sections and wheel styles may be given as names, which are looked up in a presets file shared by
 * the cars.
 */
#include "content/cars/car_shape.hpp"

#include "engine/core/assets.hpp"
#include "engine/core/data.hpp"

namespace rw::content::cars {
namespace {

// Indexed by the slot's number, so the order must follow CarSlot. A surplus name does not compile,
// but a missing one would leave an empty name at the end. Two slots are both "razor" and so share
// one record and one shape.
constexpr std::array<std::string_view, kCarSlotCount> kRecordNames{
    "lumo",    "packhorse", "metroliner", "monarch", "pip",    "talon",     "voyage",  "halberd", "vesper",
    "consul",  "scarlet",   "aria",       "patrol",  "fenrir", "ridgeway",  "razor",   "razor",   "meridian",
    "bruiser", "zephyr",    "ion",        "apogee",  "pulse",  "retrowave", "maverick"};

// Matches the whole word exactly. An unknown word ends in `fail`, which must not return, as there
// is no value to give after it.
template <class T>
T choose(const Data& word, std::initializer_list<std::pair<std::string_view, T>> choices) {
    const auto text = word.as<std::string>();
    for (const auto& [name, value] : choices)
        if (name == text)
            return value;
    word.fail("is not a word that is known here");
}

// Turns a flat list into points: 1, 2, 3, 4 becomes (1, 2) and (3, 4). An empty list is refused
// too, so callers may take the first and last point without a check.
Outline readPairs(const Data& data) {
    const auto numbers = data.asList<float>();
    if (numbers.empty() || numbers.size() % 2 != 0)
        data.fail("must hold pairs of numbers");
    Outline pairs;
    for (std::size_t i = 0; i < numbers.size(); i += 2)
        pairs.emplace_back(numbers[i], numbers[i + 1]);
    return pairs;
}

// The named finishes are tried first; any other text is read as a colour and given a gloss coat.
Finish readFinish(const Data& data) {
    const std::optional<Finish> named = finishNamed(data.as<std::string>());
    return named ? *named : Finish{Coat::Gloss, data.as<Color>()};
}

/// Overwrites a field if the record has it.
template <class T>
void read(const Data& data, std::string_view key, T& field) {
    if (!data.has(key))
        return;
    // Chosen at compile time, so a type with a reader of its own need not be convertible by Data.
    // A type that falls through to the last branch must be.
    if constexpr (std::is_same_v<T, Curve>)
        field = Curve(readPairs(data[key]));
    else if constexpr (std::is_same_v<T, Finish>)
        field = readFinish(data[key]);
    else if constexpr (std::is_same_v<T, std::vector<float>>)
        field = data[key].asList<float>();
    else
        field = data[key].as<T>();
}

// The key is tested before emplace, so that an absent one leaves the field empty rather than
// holding a default value. The call inside picks the overload above, because emplace returns a
// plain reference.
template <class T>
void read(const Data& data, std::string_view key, std::optional<T>& field) {
    if (data.has(key))
        read(data, key, field.emplace());
}

/// A part of the record that may instead be the name of a preset.
Data orPreset(const Data& data, const Data& presets) {
    // Text is taken as a key into `presets`; anything else is the value itself.
    return data.isText() ? presets[data.as<std::string>()] : data;
}

// The position and the profile are required. The profile is either a list of pairs or the name of
// one under "ends".
EndShape readEnd(const Data& data, const Data& presets) {
    EndShape end{.z = data["z"].as<float>(), .profile = Curve(readPairs(orPreset(data["profile"], presets["ends"])))};
    read(data, "sweep", end.sweep);
    read(data, "power", end.power);
    read(data, "corner", end.corner);
    read(data, "plate", end.plate);
    return end;
}

// Both ends and the five curves are required; the section may name a preset. The values read
// afterwards only refine the shape and may be left out.
BodyShape readBody(const Data& data, const Data& presets) {
    BodyShape body{.nose = readEnd(data["nose"], presets),
                   .tail = readEnd(data["tail"], presets),
                   .halfWidth = Curve(readPairs(data["halfWidth"])),
                   .sill = Curve(readPairs(data["sill"])),
                   .belt = Curve(readPairs(data["belt"])),
                   .spine = Curve(readPairs(data["spine"])),
                   .section = Curve(readPairs(orPreset(data["section"], presets["sections"])))};
    read(data, "shoulder", body.shoulder);
    read(data, "fenders", body.fenders);
    read(data, "dome", body.dome);
    read(data, "flare", body.flare);
    read(data, "archLip", body.archLip);
    return body;
}

// The five measures in the initialiser place the canopy on the body and are required. The rest
// adjust it and keep their defaults when absent.
CanopyShape readCanopy(const Data& data) {
    CanopyShape canopy{.cowl = data["cowl"].as<float>(),
                       .foot = data["foot"].as<float>(),
                       .header = data["header"].as<Vec2>(),
                       .roofEnd = data["roofEnd"].as<Vec2>(),
                       .quarter = data["quarter"].as<Vec2>()};
    read(data, "bulge", canopy.bulge);
    read(data, "blend", canopy.blend);
    read(data, "sweep", canopy.sweep);
    read(data, "ledge", canopy.ledge);
    read(data, "taper", canopy.taper);
    read(data, "lean", canopy.lean);
    read(data, "crown", canopy.crown);
    read(data, "pillar", canopy.pillar);
    read(data, "posts", canopy.posts);
    read(data, "windscreen", canopy.windscreen);
    read(data, "rearWindow", canopy.rearWindow);
    read(data, "frame", canopy.frame);
    read(data, "roof", canopy.roof);
    read(data, "surround", canopy.surround);
    return canopy;
}

WheelShape readWheels(const Data& data, const Data& presets) {
    WheelShape wheels{.axles = data["axles"].as<Vec2>(), .finish = *finishNamed("silver"), .caliper = finishes::kSteel};
    // The style is read first and the car's own record second, so the record wins: a style with
    // radius 0.33 under a record with 0.35 gives 0.35, while a width given by the style alone
    // stays.
    for (const Data& source : {orPreset(data["style"], presets["rims"]), data}) {
        read(source, "radius", wheels.radius);
        read(source, "width", wheels.width);
        read(source, "rim", wheels.rim);
        read(source, "gap", wheels.gap);
        read(source, "spokes", wheels.spokes);
        read(source, "spokeWidth", wheels.spokeWidth);
        read(source, "fork", wheels.fork);
        read(source, "twist", wheels.twist);
        read(source, "dish", wheels.dish);
        read(source, "cover", wheels.cover);
    }
    // Finishes come from the car's record and not from the style, so one style can serve in
    // several colours.
    read(data, "finish", wheels.finish);
    // The lip follows the finish unless it has its own. This has to stand between the two reads,
    // or it would copy the default or overwrite the record's lip.
    wheels.lip = wheels.finish;
    read(data, "lip", wheels.lip);
    read(data, "caliper", wheels.caliper);
    return wheels;
}

/// The outlines of [finish, kind, numbers, options].
std::vector<Outline> readOutlines(const Data& item, const Data& options) {
    enum class Kind { Polygon, Box, Line, Oval, Ring };
    const auto kind = choose<Kind>(item.at(1), {{"poly", Kind::Polygon},
                                                {"box", Kind::Box},
                                                {"line", Kind::Line},
                                                {"oval", Kind::Oval},
                                                {"ring", Kind::Ring}});
    Outline outline = readPairs(item.at(2));
    // Two points are enough for the other kinds, which build their outline from them; a polygon
    // needs three to have an area.
    if (outline.size() < (kind == Kind::Polygon ? 3 : 2))
        item.fail("has too few points");
    const Vec2 a = outline[0], b = outline[1];
    // The two points are opposite corners: (0, 0) and (2, 1) give (0, 0), (2, 0), (2, 1), (0, 1).
    if (kind == Kind::Box)
        outline = {a, {b.x, a.y}, b, {a.x, b.y}};
    // Unless the record says otherwise, a larger oval gets 14 sides and a small one 10, which
    // saves faces where they would hardly show.
    if (kind == Kind::Oval || kind == Kind::Ring)
        outline = oval(a, b, options.get("sides", b.x > 0.04f ? 14 : 10));
    if (options.has("round"))
        outline = rounded(outline, options["round"].as<float>());
    // Repeats the first two points, not just one, so that the stroke has a neighbour on both sides
    // where the ring closes and joins without a notch. Ten points become twelve, and the last
    // segment lies over the first.
    if (kind == Kind::Ring)
        outline.insert(outline.end(), {outline[0], outline[1]});

    std::vector<Outline> outlines{outline};
    if (kind == Kind::Line || kind == Kind::Ring) {
        // One quadrilateral for each segment cuts more cheaply than the whole line.
        const Outline edge = stroked(outline, options.get("width", 0.016f));
        outlines.clear();
        for (std::size_t i = 0, last = edge.size() - 1; i + 1 < outline.size(); ++i)
            outlines.push_back({edge[i], edge[i + 1], edge[last - i - 1], edge[last - i]});
    }
    // Holds the total number of copies, then the step between them in the view's two directions.
    // The default of one copy adds nothing.
    const Vec3 repeat = options.get("repeat", Vec3(1, 0, 0));
    // The count is fixed before the list grows, and i runs on into the copies, so that the steps
    // add up. Two outlines repeated three times give count = 4: the first two copies shift by one
    // step, the next two copy those and lie two steps away.
    for (std::size_t i = 0, count = outlines.size() * std::size_t(repeat.x - 1); i < count; ++i) {
        outlines.push_back(outlines[i]);
        for (Vec2& point : outlines.back())
            point += Vec2(repeat.y, repeat.z);
    }
    return outlines;
}

void readMarks(const Data& data, CarShape& shape) {
    // Stands in for the options of an item that has just three entries, so that the lookups below
    // need no special case.
    const Data none = Data::parse("{}", shape.name);
    // Marks are stored view by view in this order and, within a view, in the order of the record.
    for (const auto& [key, view] :
         {std::pair{"top", kTopView}, {"side", kSideView}, {"front", kFrontView}, {"rear", kRearView}}) {
        for (const Data& item : data.has(key) ? data[key].items() : std::vector<Data>()) {
            const Data options = item.size() > 3 ? item.at(3) : none;
            Mark mark{.view = view, .finish = readFinish(item.at(0)), .outlines = readOutlines(item, options)};
            read(options, "fine", mark.fine);
            // A solid item becomes blocks, one for each outline, and no mark at all. `sink` and
            // `canopy` are therefore not read for it.
            if (options.has("solid")) {
                for (const Outline& outline : mark.outlines)
                    shape.blocks.push_back({view, mark.finish, outline, options["solid"].as<Vec2>(), mark.fine});
                continue;
            }
            read(options, "sink", mark.sink);

            read(options, "canopy", mark.onCanopy);

            shape.marks.push_back(std::move(mark));
        }
    }
}

// Where the wing stands is required; its measures and finish fall back to the defaults of
// WingShape.
WingShape readWing(const Data& data) {
    WingShape wing{.at = data["at"].as<Vec2>()};
    read(data, "halfSpan", wing.halfSpan);
    read(data, "chord", wing.chord);
    read(data, "sweep", wing.sweep);
    read(data, "droop", wing.droop);
    read(data, "strut", wing.strut);
    read(data, "endPlate", wing.endPlate);
    read(data, "rise", wing.rise);
    read(data, "finish", wing.finish);
    return wing;
}

// The order within the span matters: the hinged end comes first, and the lid opens about it.
LidShape readLid(const Data& data) {
    LidShape lid{.span = data["span"].as<Vec2>()};
    read(data, "halfWidth", lid.halfWidth);
    read(data, "opens", lid.opens);
    read(data, "engine", lid.engine);
    return lid;
}

void readPanels(const Data& data, CarShape& shape) {
    using enum DoorStyle;
    const Data doors = data["doors"];
    shape.doors.edges = doors["edges"].asList<float>();
    // The loops over doors take the edges in pairs and the gullwing reads the second one directly,
    // so fewer than two would leave no door. They are listed from front to rear.
    if (shape.doors.edges.size() < 2)
        doors.fail("needs a front and a rear edge");
    read(doors, "windowsWind", shape.doors.windowsWind);
    // Without a style the default of the struct stands. Fixed has no word in this list, so a
    // record cannot ask for it by name.
    if (doors.has("style"))
        shape.doors.style = choose<DoorStyle>(doors["style"], {{"swing", Swing},
                                                               {"rearward", Rearward},
                                                               {"scissor", Scissor},
                                                               {"butterfly", Butterfly},
                                                               {"gullwing", Gullwing}});
    if (data.has("roof"))
        shape.roof = choose<RoofStyle>(
            data["roof"],
            {{"sunroof", RoofStyle::Sunroof}, {"targa", RoofStyle::Targa}, {"folding", RoofStyle::Folding}});
    // The lid is created only when the key exists, and its presence is what makes draftPanels cut
    // one.
    if (data.has("trunk"))
        shape.trunk = readLid(data["trunk"]);
    if (data.has("bonnet"))
        shape.bonnet = readLid(data["bonnet"]);
    for (const std::string& part : data.has("paths") ? data["paths"].keys() : std::vector<std::string>()) {
        const Data path = data["paths"][part];
        // A path is either plain text or a list of text and a number; the plain form leaves the
        // number at its default.
        shape.paths[part] = path.isText() ? PartPath{path.as<std::string>()}
                                          : PartPath{path.at(0).as<std::string>(), std::size_t(path.at(1).as<int>())};
    }
}

void readFittings(const Data& data, CarShape& shape) {
    if (data.has("wing"))
        shape.wing = readWing(data["wing"]);
    read(data, "roofRails", shape.roofRails);
    read(data, "mirror", shape.mirror);
    read(data, "splitter", shape.splitter);
    read(data, "diffuserFins", shape.diffuserFins);
    for (const Data& exhaust : data.has("exhausts") ? data["exhausts"].items() : std::vector<Data>()) {
        const Outline pairs = readPairs(exhaust);
        // Takes the first and the last pair. A record with a single pair gives the same one twice,
        // and pairs in between are ignored.
        shape.exhausts.emplace_back(pairs.front(), pairs.back());
    }
}

InteriorShape readInterior(const Data& data, float ground) {
    // Takes the ground height off the eye's, leaving x and z alone: an eye at 1.2 with the ground
    // at 0.5 ends at 0.7.
    InteriorShape interior{.eye = data["eye"].as<Vec3>() - kUp * ground};
    read(data, "seats", interior.seats);
    read(data, "trim", interior.trim);
    read(data, "rows", interior.rows);
    read(data, "floor", interior.floor);
    return interior;
}

// The parts in the initialiser have no fallback here, so a record must supply them.
CarShape loadShape(std::string_view name) {
    const Data data = Data::load(fmt::format("cars/{}.json", name)), presets = Data::load("cars/presets.json");
    CarShape shape{.name = std::string(name),
                   .paint = data["paint"].as<Color>(),
                   .ground = data["ground"].as<float>(),
                   .body = readBody(data["body"], presets),
                   .canopy = readCanopy(data["canopy"]),
                   .wheels = readWheels(data["wheels"], presets)};
    // Filled in after the shape exists, because it needs the ground height read just above.
    shape.interior = readInterior(data["interior"], shape.ground);
    readPanels(data, shape);
    readFittings(data, shape);
    readMarks(data, shape);
    return shape;
}

} // namespace

// The slot indexes the table unchecked, so it must be one of the kCarSlotCount slots. The record
// is read when its name is not yet in the cache, so the first request for a car bears the cost of
// loading and any error in its record.
const CarShape& carShape(CarSlot slot) {
    const std::string_view name = kRecordNames[number(slot)];
    return *cached<CarShape>(name, [&] { return loadShape(name); });
}

} // namespace rw::content::cars
