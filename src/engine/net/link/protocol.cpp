/*
 * Turns requests and notices into bytes and back with one walk over their fields for both
 * directions, so that writing and reading cannot disagree on the layout. Walker follows the order
 * of fields() down to numbers, texts, lists, tables and variants, and hands these to transfer() of
 * the Writer or the Reader. The bytes carry no field names, so a new order in fields() or in a
 * variant changes the protocol. The Reader does not stop at a fault but records it, and
 * decodeMessage looks at the outcome once, at the end.
 */
#include "engine/net/link/protocol.hpp"

#include <bit>
#include <cstring>
#include <utility>

namespace rw::net {
namespace {

static_assert(std::endian::native == std::endian::little, "numbers are copied to the wire as they lie in memory");

template <class T>
concept Record = requires(T& value) {
    value.fields();
};
template <class T>
concept Number = std::is_arithmetic_v<T> || std::is_enum_v<T>;

// The most items that a list may announce when it is read. Without a specialization, the limit for
// the values of a call or stream holds.
template <class T>
constexpr std::size_t kMaxItems = kMaxValues;
template <>
constexpr std::size_t kMaxItems<Player> = kMaxPlayers;
template <>
constexpr std::size_t kMaxItems<RoomSummary> = kMaxRooms;

/// Well-formed UTF-8 without control characters: safe to show and to log.
bool isPlainText(std::string_view text) {
    // Indexed by the leading one bits of the first byte. Besides control characters, this turns
    // away forms longer than needed: C0 AF would give 0x2f, which is below the 0xa0 required of
    // two bytes.
    constexpr char32_t kLeastOfLength[] = {0x20, 0, 0xa0, 0x800, 0x10000};
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = std::uint8_t(text[i++]);
        const int length = std::countl_one(lead);
        if (length == 1 || length > 4)
            return false;
        // The shift binds tighter than the &, so the mask keeps just the payload of the first
        // byte. C3 A9 has length 2: C3 & 1f is 3, and 3 << 6 | 29 gives 0xe9.
        char32_t point = lead & 0x7fu >> length;
        for (int more = length - 1; more > 0; --more) {
            if (i == text.size() || std::countl_one(std::uint8_t(text[i])) != 1)
                return false;
            point = point << 6 | (text[i++] & 0x3f);
        }
        if (point < kLeastOfLength[length] || point == 0x7f || point > 0x10ffff || (point >= 0xd800 && point < 0xe000))
            return false;
    }
    return true;
}

/// What writing and reading have in common: the order in which a compound is taken apart.
template <class Side>
class Walker {
public:
    template <class... Ts>
    void all(Ts&... values) {
        (walk(values), ...);
    }

private:
    void walk(Vec3& v) { all(v.x, v.y, v.z); }
    void walk(Quat& q) { all(q.x, q.y, q.z, q.w); }
    template <class T>
    void walk(T& value) {
        // An empty type, such as JoinLobby or std::monostate, takes no bytes: the index of the
        // variant around it says everything.
        if constexpr (Record<T>)
            std::apply([this](auto&... field) { all(field...); }, value.fields());
        else if constexpr (!std::is_empty_v<T>)
            static_cast<Side*>(this)->transfer(value);
    }
};

class Writer : public Walker<Writer> {
public:
    Bytes bytes;

    void transfer(Number auto value) {
        const auto* first = reinterpret_cast<const std::uint8_t*>(&value);
        std::copy_n(first, sizeof value, std::back_inserter(bytes));
    }
    /// A text that is too long is cut between two characters.
    void transfer(const std::string& text) {
        std::size_t size = std::min(text.size(), kMaxTextBytes);
        // While the first byte left out continues a character, the cut moves back. With a two-byte
        // character at 199 and 200, size goes from 200 to 199. For a short text, text[size] is the
        // terminating zero, which ends the loop at once.
        while (size > 0 && std::countl_one(std::uint8_t(text[size])) == 1)
            --size;
        transfer(std::uint8_t(size));
        std::copy_n(text.begin(), size, std::back_inserter(bytes));
    }
    template <class T>
    void transfer(std::vector<T>& items) {
        transfer(std::uint8_t(items.size()));
        for (T& item : items)
            all(item);
    }
    void transfer(Properties& table) {
        transfer(std::uint8_t(table.size()));
        for (auto& [key, value] : table)
            all(key, value);
    }
    template <class... Ts>
    void transfer(std::variant<Ts...>& choice) {
        // The index tells the reader which type follows. As a Value, the integer 5 becomes 01 05
        // 00 00 00.
        transfer(std::uint8_t(choice.index()));
        std::visit([this](auto& held) { all(held); }, choice);
    }
};

/// After the first fault it reads only zeros, so every loop ends at once.
class Reader : public Walker<Reader> {
public:
    explicit Reader(ByteView bytes) : rest_(bytes) {}

    // Bytes left over after the message count as a fault too.
    bool wellFormed() const { return !broken_ && rest_.empty(); }
    bool finite() const { return finite_; }

    template <Number T>
    void transfer(T& value) {
        value = {};
        if (const ByteView bytes = take(sizeof value); !bytes.empty())
            std::memcpy(&value, bytes.data(), sizeof value);
        // Kept apart from broken_, since such a number loses the message but does not make it
        // malformed.
        if constexpr (std::is_floating_point_v<T>)
            finite_ &= std::isfinite(value);
        if constexpr (std::is_enum_v<T>)
            broken_ |= value >= T::Count;
    }
    void transfer(std::string& text) {
        const ByteView bytes = take(count(kMaxTextBytes));
        text.assign(bytes.begin(), bytes.end());
        broken_ |= !isPlainText(text);
    }
    template <class T>
    void transfer(std::vector<T>& items) {
        items.resize(count(kMaxItems<T>));
        for (T& item : items)
            all(item);
    }
    void transfer(Properties& table) {
        // The player's number comes on top of their own properties.
        for (std::size_t left = count(kMaxProperties + 1); left > 0; --left) {
            std::string key;
            all(key);
            broken_ |= key.size() > kMaxNameBytes;
            // If a key comes twice, its last value stays.
            all(table[key]);
        }
    }
    template <class... Ts>
    void transfer(std::variant<Ts...>& choice) {
        const std::size_t wanted = count(sizeof...(Ts) - 1);
        // The type must be known at compile time but the index is not, so the fold passes over all
        // alternatives and fills the one whose position matches.
        std::size_t index = 0;
        ((index++ == wanted ? all(choice.template emplace<Ts>()) : void()), ...);
    }

private:
    ByteView take(std::size_t size) {
        broken_ |= size > rest_.size();
        // Once broken_ is set, nothing more is taken, even if a later, smaller read would still
        // fit.
        return broken_ ? ByteView() : std::exchange(rest_, rest_.subspan(size)).first(size);
    }
    std::size_t count(std::size_t most) {
        std::uint8_t value = 0;
        transfer(value);
        broken_ |= value > most;
        return broken_ ? 0 : value;
    }

    ByteView rest_;
    bool broken_ = false;
    bool finite_ = true;
};

Bytes encodeMessage(auto& message) {
    Writer writer;
    writer.bytes.reserve(96);
    writer.all(message);
    // A member of a local object is not moved by a plain return, which would copy the bytes.
    return std::move(writer.bytes);
}

template <class Message>
Decoded<Message> decodeMessage(ByteView bytes, std::size_t maxBytes) {
    if (bytes.size() > maxBytes)
        return {.malformed = true};
    Reader reader(bytes);
    Message message;
    reader.all(message);
    if (!reader.wellFormed() || !reader.finite())
        return {.malformed = !reader.wellFormed()};
    return {std::move(message)};
}

} // namespace

void merge(Properties& table, const Properties& changes) {
    for (const auto& [key, value] : changes) {
        if (std::holds_alternative<std::monostate>(value))
            table.erase(key);
        else
            table[key] = value;
    }
}

int Player::number() const {
    const int stored = get<int>(kPlayerNumberKey).value_or(-1);
    return stored >= 0 && stored < int(kMaxPlayers) ? stored : -1;
}

// Taken by value, because fields() ties references to members that are not const.
Bytes encode(Request request) {
    return encodeMessage(request);
}

Bytes encode(Notice notice) {
    return encodeMessage(notice);
}

Decoded<Request> decodeRequest(ByteView bytes) {
    return decodeMessage<Request>(bytes, kMaxRequestBytes);
}

Decoded<Notice> decodeNotice(ByteView bytes) {
    return decodeMessage<Notice>(bytes, kMaxNoticeBytes);
}

} // namespace rw::net
