/*
 * Turns one line of text into an action on the driver and one JSON object in reply. The first word
 * selects a function from a table, which reads its arguments from the remaining words and adds its
 * results to the answer. Bad input is reported by throwing, and the entry point turns the
 * exception into an error answer. Nothing is kept here between lines: what lasts belongs to the
 * driver and its game.
 */
#include "playtest/commands.hpp"

#include <charconv>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/speech.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/window.hpp"
#include "engine/render/photographs.hpp"
#include "engine/services/display.hpp"
#include "engine/services/preferences.hpp"
#include "playtest/game_state.hpp"
#include "playtest/pilot.hpp"
#include "world/navigator/map_screen_camera.hpp"

namespace rw::playtest {
namespace {

/// Numbers with a fraction are floats, so that 0.6f prints as 0.6.
using Json =
    nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

// Marked noreturn so that a function with a result, such as choose, may end with a call to it.
[[noreturn]] void reject(const std::string& why) {
    throw std::runtime_error(why);
}

/// The words of a command. A name may hold spaces, so what follows one is taken from the end.
class Words {
public:
    // Holds a view, as do the words it hands out, so the line must outlive them all.
    explicit Words(std::string_view text) : text_(text) { trim(); }

    // The text is trimmed at the start and after each word taken, so a line with nothing but
    // blanks left counts as empty.
    bool empty() const { return text_.empty(); }
    std::string_view first() { return take(0, std::min(text_.find_first_of(kSpace), text_.size())); }
    // Without a space the search gives npos, and npos + 1 wraps to 0, so the whole text is taken.
    // From "Red Car 1 0 2 90" four calls give 90, 2, 0 and 1, and leave "Red Car".
    std::string_view last() { return take(text_.find_last_of(kSpace) + 1, text_.size()); }
    std::string_view rest() { return take(0, text_.size()); }

private:
    static constexpr std::string_view kSpace = " \t\r";

    // Cuts a word from one end: a word that starts at 0 leaves what follows it, any other leaves
    // what stands before it. It rejects a missing argument, so the commands need no check of their
    // own.
    std::string_view take(std::size_t from, std::size_t to) {
        if (empty())
            reject("an argument is missing");
        const std::string_view word = text_.substr(from, to - from);
        text_ = from == 0 ? text_.substr(to) : text_.substr(0, from);
        trim();
        return word;
    }
    void trim() {
        // For blank text the search gives npos, and removing more than the size is undefined,
        // hence the minimum.
        text_.remove_prefix(std::min(text_.find_first_not_of(kSpace), text_.size()));
        text_ = text_.substr(0, text_.find_last_not_of(kSpace) + 1);
    }

    std::string_view text_;
};

// The whole word must be a number of the wanted type: "12x" is rejected, and so is "1.5" for an
// int. For floats from_chars also reads "inf" and "nan", which the last test turns away.
template <class T = float>
T toNumber(std::string_view word) {
    T value{};
    const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
    if (error != std::errc() || end != word.end() || !std::isfinite(float(value)))
        reject(format("\"{}\" is not a number", word));
    return value;
}

float toSeconds(std::string_view word) {
    const float seconds = toNumber(word);
    // The 0 is never reached. It gives the second branch a type, as reject returns nothing.
    return seconds >= 0 ? seconds : (reject("a time cannot be negative"), 0);
}

template <class T>
T choose(std::string_view word, std::initializer_list<std::pair<std::string_view, T>> choices) {
    for (const auto& [name, value] : choices)
        if (name == word)
            return value;
    reject(format("\"{}\" is not one of the choices", word));
}

Json toJson(Vec3 v) {
    return {v.x, v.y, v.z};
}

Json toJson(const FrameStats::Spread& spread) {
    return {{"median", spread.median}, {"p99", spread.p99}, {"max", spread.max}, {"mean", spread.mean}};
}

// A missing value becomes null, so the key still appears in the answer.
template <class T>
Json toJson(const std::optional<T>& value) {
    return value ? Json(*value) : Json();
}

// The game measures y from the bottom and the protocol from the top. On a screen 720 high, a
// rectangle at y 100 with height 40 gets 720 - 100 - 40 = 580.
Json fromTopLeft(Rect rect, Driver& driver) {
    return {rect.x, float(driver.game().display().size.y) - rect.y - rect.height, rect.width, rect.height};
}

// Writes a 44-byte header and then the samples.
void writeWav(const std::string& path, std::span<const std::int16_t> stereo) {
    std::ofstream file(path, std::ios::binary);
    // Writes the values as they lie in memory, so the type of each sets the width of its field,
    // and the machine must be little-endian as the format is.
    const auto put = [&](auto... values) { (file.write(reinterpret_cast<const char*>(&values), sizeof values), ...); };
    const auto bytes = std::uint32_t(stereo.size_bytes());
    constexpr std::uint16_t kPcm = 1, kChannels = 2, kBytesPerFrame = 4, kBits = 16;
    constexpr std::uint32_t kRate = AudioMixer::kCaptureRate;
    file << "RIFF";
    // The size counts what follows this field: 4 bytes for WAVE, 24 for the format chunk and 8 for
    // the data chunk's head, 36 in all, plus the samples.
    put(bytes + 36);
    file << "WAVEfmt ";
    put(std::uint32_t(16), kPcm, kChannels, kRate, kRate * kBytesPerFrame, kBytesPerFrame, kBits);
    file << "data";
    put(bytes);
    // A file that did not open fails here as well, since the stream keeps its error. The flush
    // brings out a failed write now, while it can still be reported.
    if (!file.write(reinterpret_cast<const char*>(stereo.data()), bytes).flush())
        reject(format("{} cannot be written", path));
}

// With a key alone it reads, with a value it writes first and then answers with what is stored.
// The value is JSON, so its spelling sets the type: 5 is an int, 5.0 a float and "5" in quotes a
// string.
void pref(Driver& driver, Words& words, Json& answer) {
    const std::string_view key = words.first();
    if (!words.empty()) {
        const Json value = Json::parse(words.rest());
        if (value.is_string())
            driver.prefs().setString(key, value.get<std::string>());
        else if (value.is_number_float())
            driver.prefs().setFloat(key, value.get<float>());
        else if (value.is_number_integer() && value.get<double>() == value.get<int>())
            driver.prefs().setInt(key, value.get<int>());
        else
            reject("a preference is an int, a float or a string");
    }
    const std::optional<Preferences::Value> stored = driver.prefs().get(key);
    answer["value"] = stored ? std::visit([](const auto& value) { return Json(value); }, *stored) : Json();
}

void scenes(Driver& driver, Words&, Json& answer) {
    for (const SceneDefinition& scene : driver.game().settings().scenes)
        answer["names"].push_back(scene.name);
}

// The time includes the scene's first frame, which the driver runs as part of loading.
void load(Driver& driver, Words& words, Json& answer) {
    const auto start = std::chrono::steady_clock::now();
    driver.load(words.rest());
    answer["ms"] = std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// A PNG, or a JPEG if the name ends in .jpg.
void shot(Driver& driver, Words& words, Json&) {
    const std::filesystem::path file(words.rest());
    if (file.extension() == ".jpg")
        driver.screenshot().saveJpeg(file);
    else
        driver.screenshot().savePng(file);
}

// Adds a camera for this one picture. The scale is read first, so a bad number is rejected before
// the scene is touched.
void mapshot(Driver& driver, Words& words, Json&) {
    using Orlandex::Wayloom::MapScreenCamera;
    const int scale = toNumber<int>(words.rest());
    Object& holder = driver.scene().addObject("MapScreenCamera");
    auto& camera = holder.add<MapScreenCamera>();
    camera.resolutionScale = scale;
    camera.TakeShot();
    // An order left by the shot is the sign that there is a map. It is looked for before the
    // drawing, and the holder is destroyed before the error is thrown, so a refused command leaves
    // no object behind.
    const bool ordered = !driver.scene().shared<Photographs>().orders.empty();
    // Called for the drawing it causes; the picture it returns is dropped.
    driver.screenshot();
    holder.destroy();
    if (!ordered)
        reject("this scene has no map");
}

// The direction is taken from the end, because the name of a key may hold spaces.
void key(Driver& driver, Words& words, Json&) {
    const bool down = choose<bool>(words.last(), {{"down", true}, {"up", false}});
    const std::string_view name = words.rest();
    // A name that belongs to a keyboard but has no Key in the game is accepted and does nothing.
    // Other unknown names are errors.
    if (const std::optional<Key> named = keyNamed(name))
        driver.key(*named, down);
    else if (!isKeyboardKey(std::string(name)))
        reject(format("there is no key \"{}\"", name));
}

// Reads its words in separate statements, since the order in which a call's arguments are
// evaluated is not fixed. The y counts from the top and is turned over: 50 on a screen 720 high
// becomes 670.
void touch(Driver& driver, Words& words, Json&) {
    using enum TouchPhase;
    const int finger = toNumber<int>(words.first());
    const auto phase = choose<TouchPhase>(words.first(), {{"down", Began}, {"move", Moved}, {"up", Ended}});
    const float x = toNumber(words.first());
    const float y = toNumber(words.rest());
    driver.touch(finger, phase, {x, float(driver.game().display().size.y) - y});
}

void describeInterface(Driver& driver, Words&, Json& answer) {
    // Both start as arrays, so a screen without controls or texts answers with empty lists and not
    // with null.
    answer["controls"] = answer["texts"] = Json::array();
    for (const ui::Interface::Item& item : driver.controls())
        answer["controls"].push_back(
            {{"name", item.name}, {"rect", fromTopLeft(item.rect, driver)}, {"reachable", item.reachable}});
    for (const ui::Interface::Item& item : driver.texts())
        answer["texts"].push_back({{"name", item.name}, {"text", item.text}, {"rect", fromTopLeft(item.rect, driver)}});
}

void find(Driver& driver, Words& words, Json& answer) {
    answer["objects"] = Json::array();
    for (const Ref<Object>& object : driver.find(words.rest()))
        answer["objects"].push_back({{"path", object->path()},
                                     {"active", object->active()},
                                     {"tag", object->tag()},
                                     {"position", toJson(object->position())},
                                     {"euler", toJson(object->eulerAngles())}});
}

// The name comes first and may hold spaces, so the numbers are read backwards: yaw, then z, y and
// x.
void place(Driver& driver, Words& words, Json&) {
    const float yaw = toNumber(words.last());
    Vec3 position;
    for (const int axis : {2, 1, 0})
        position[axis] = toNumber(words.last());
    driver.place(words.rest(), position, yaw);
}

// Works without a scene too: the scene's name is then null and the rest of its state has default
// values.
void state(Driver& driver, Words&, Json& answer) {
    Game& game = driver.game();
    const GameState read = game.scene() ? readGameState(*game.scene()) : GameState();
    answer["scene"] = game.scene() ? Json(game.scene()->name()) : Json();
    answer["time"] = game.clock().time();
    answer["timeScale"] = game.clock().timeScale;
    answer["car"] = nullptr;
    if (const auto& car = read.car)
        answer["car"] = {{"slot", car->slot},
                         {"speed", car->speed},
                         {"position", toJson(car->position)},
                         {"yaw", car->yaw},
                         {"gear", car->gear},
                         {"engine", car->engine},
                         {"belt", car->belt},
                         {"parkingBrake", car->parkingBrake},
                         {"fuel", car->fuel}};
    answer["step"] = toJson(read.step);
    answer["score"] = toJson(read.score);
    answer["faults"] = Json::array();
    for (const GameState::Fault& fault : read.faults)
        answer["faults"].push_back({{"referee", fault.referee}, {"code", fault.code}});
    answer["spoken"] = game.speech().transcript();
    answer["pilot"] = driver.pilotStatus();
    answer["errors"] = game.errors();
    answer["quit"] = game.quitRequested();
}

// "off" passes no pilot, which makes the driver release the current one.
void pilot(Driver& driver, Words& words, Json&) {
    const std::string_view name = words.rest();
    driver.setPilot(name == "off" ? nullptr : makePilot(name));
}

void render(Driver& driver, Words& words, Json&) {
    driver.setRendering(choose<bool>(words.rest(), {{"on", true}, {"off", false}}));
}

// Moves the game on by the given time, as the sound is recorded while it runs.
void listen(Driver& driver, Words& words, Json&) {
    const float seconds = toSeconds(words.last());
    const std::string file(words.rest());
    writeWav(file, driver.listen(seconds));
}

// Taking the figures empties the driver's samples, so an answer covers the frames since the
// previous one.
void stats(Driver& driver, Words&, Json& answer) {
    const FrameStats taken = driver.takeStats();
    answer["frames"] = taken.frames;
    answer["simMs"] = toJson(taken.simulation);
    answer["renderMs"] = toJson(taken.drawing);
    answer["drawCalls"] = taken.drawCalls;
    answer["triangles"] = taken.triangles;
}

// A plain function pointer is enough, because the lambdas in the table capture nothing.
struct Command {
    std::string_view name;
    void (*run)(Driver& driver, Words& words, Json& answer);
};

constexpr Command kCommands[] = {
    {"pref", pref},
    {"scenes", scenes},
    {"load", load},
    {"mapshot", mapshot},
    {"run", [](Driver& driver, Words& words, Json&) { driver.run(toSeconds(words.rest())); }},
    {"key", key},
    {"touch", touch},
    {"tap", [](Driver& driver, Words& words, Json&) { driver.tap(words.rest()); }},
    {"type", [](Driver& driver, Words& words, Json&) { driver.type(words.rest()); }},
    {"tilt", [](Driver& driver, Words& words, Json&) { driver.tilt(toNumber(words.rest())); }},
    {"ui", describeInterface},
    {"find", find},
    {"place", place},
    {"scripts", [](Driver& driver, Words&, Json& answer) { answer["classes"] = driver.scriptClasses(); }},
    {"state", state},
    {"hash",
     [](Driver& driver, Words&, Json& answer) { answer["hash"] = format("{:016x}", driver.scene().stateHash()); }},
    {"pilot", pilot},
    {"render", render},
    {"shot", shot},
    {"listen", listen},
    {"stats", stats},
};

} // namespace

// An exception derived from std::exception becomes an answer with "ok" false, so a bad line does
// not end the session.
std::string execute(Driver& driver, std::string_view line) {
    Json answer = {{"ok", true}};
    try {
        Words words(line);
        const std::string_view name = words.first();
        const auto* command = std::ranges::find(kCommands, name, &Command::name);
        if (command == std::end(kCommands))
            reject(format("there is no command \"{}\"", name));
        command->run(driver, words, answer);
    } catch (const std::exception& error) {
        // Replaces the whole answer, so results gathered before the failure are not sent. What the
        // command had already done to the game stays done.
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // Indent -1 keeps the answer on one line. This runs outside the try, so bytes that are not
    // valid UTF-8 are replaced and do not throw.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace rw::playtest
