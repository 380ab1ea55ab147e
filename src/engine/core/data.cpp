/*
 * Parses JSON into a Document and hands out Data views of its nodes. Each view shares ownership of
 * the whole Document, so its bare node pointer stays valid after the view it came from is gone.
 * Going down by key or index extends the path, which fail() joins with the document's name in the
 * error. The as() functions check a node before they convert it, so a wrong type ends in that
 * error and not in one from the JSON library.
 */
#include "engine/core/data.hpp"

#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/core/assets.hpp"
#include "engine/core/log.hpp"

namespace rw {
namespace {

using Json = nlohmann::json;

// The cast holds because node_ is only ever set to the address of a Json inside a Document.
const Json& json(const void* node) {
    return *static_cast<const Json*>(node);
}

} // namespace

struct Data::Document {
    std::string name;
    Json root;
};

Data::Data(std::shared_ptr<const Document> document, const void* node, std::string path)
    : document_(std::move(document)), node_(node), path_(std::move(path)) {}

Data Data::load(std::string_view asset) {
    return parse(readAsset(asset), asset);
}

Data Data::parse(std::string_view text, std::string_view name) {
    try {
        constexpr bool kThrow = true, kAllowComments = true;
        const auto document =
            std::make_shared<Document>(Document{std::string(name), Json::parse(text, nullptr, kThrow, kAllowComments)});
        // Points into the shared Document, which stays where it is. The root's path is empty, so a
        // child's path begins with a slash.
        return {document, &document->root, ""};
    } catch (const Json::exception& error) {
        throw AssetError(name, error.what());
    }
}

bool Data::has(std::string_view key) const {
    return json(node_).contains(key);
}

Data Data::operator[](std::string_view key) const {
    // On a node that is not an object, find() gives end(), so asking a number or a list for a key
    // also reports it as missing.
    const auto found = json(node_).find(key);
    if (found == json(node_).end())
        throw AssetError(document_->name, format("{}/{} is missing", path_, key));
    return {document_, &*found, format("{}/{}", path_, key)};
}

Data Data::at(std::size_t index) const {
    // The type is checked too, because size() also counts the entries of an object and is 1 for a
    // single number.
    if (!isArray() || index >= size())
        fail(format("must be a list of at least {}", index + 1));
    return {document_, &json(node_)[index], format("{}/{}", path_, index)};
}

std::size_t Data::size() const {
    return json(node_).size();
}

std::vector<Data> Data::items() const {
    if (!isArray())
        fail("must be a list");
    std::vector<Data> all;
    all.reserve(size());
    for (std::size_t i = 0; i < size(); ++i)
        all.push_back(at(i));
    return all;
}

std::vector<std::string> Data::keys() const {
    if (!json(node_).is_object())
        fail("must be an object");
    std::vector<std::string> all;
    for (const auto& entry : json(node_).items())
        all.push_back(entry.key());
    return all;
}

bool Data::isNumber() const {
    return json(node_).is_number();
}

bool Data::isText() const {
    return json(node_).is_string();
}

bool Data::isArray() const {
    return json(node_).is_array();
}

void Data::fail(std::string_view problem) const {
    throw AssetError(document_->name, format("{} {}", path_.empty() ? "the content" : path_, problem));
}

template <>
bool Data::as() const {
    if (!json(node_).is_boolean())
        fail("must be true or false");
    return json(node_).get<bool>();
}

template <>
int Data::as() const {
    // Goes by how the number is written: 3 passes, 3.0 does not.
    if (!json(node_).is_number_integer())
        fail("must be a whole number");
    return json(node_).get<int>();
}

template <>
float Data::as() const {
    if (!isNumber())
        fail("must be a number");
    return json(node_).get<float>();
}

template <>
std::string Data::as() const {
    if (!isText())
        fail("must be a text");
    return json(node_).get<std::string>();
}

template <>
Vec2 Data::as() const {
    // Tests only the count. An object with two entries gets past this and is rejected by at().
    if (size() != 2)
        fail("must be a list of 2 numbers");
    return {at(0).as<float>(), at(1).as<float>()};
}

template <>
Vec3 Data::as() const {
    if (size() != 3)
        fail("must be a list of 3 numbers");
    return {at(0).as<float>(), at(1).as<float>(), at(2).as<float>()};
}

template <>
Color Data::as() const {
    const auto text = as<std::string>();
    const char* end = text.data() + text.size();
    const bool hasAlpha = text.size() == 9;
    std::uint32_t value = 0;
    // The length is checked first, so text[0] and text[1] exist when they are read. Parsing must
    // reach the end, which rejects "#80c0fg".
    if (!(hasAlpha || text.size() == 7) || text[0] != '#' || std::from_chars(&text[1], end, value, 16).ptr != end)
        fail("must be a colour such as \"#80c0ff\"");
    // For "#80c0ff80" the shift leaves 80c0ff as the colour, and the low byte, 128, gives an alpha
    // of about 0.5.
    return hasAlpha ? Color::hex(value >> 8, float(value & 255) / 255) : Color::hex(value);
}

} // namespace rw
