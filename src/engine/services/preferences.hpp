#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace rw {

/// The player's settings and progress: ints, floats and strings by key. A value of another type reads as missing.
///
/// A thread of its own saves changes within half a second, by writing aside, syncing and renaming, so the file is
/// whole at every instant and no frame waits for the disk.
class Preferences {
public:
    using Value = std::variant<int, float, std::string>;

    /// With an empty path nothing is saved. A damaged file is set aside and the store starts empty.
    explicit Preferences(std::filesystem::path file = {});
    ~Preferences();

    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string fallback = {}) const;
    std::optional<Value> get(std::string_view key) const;

    void setInt(std::string_view key, int value) { set(key, value); }
    void setFloat(std::string_view key, float value) { set(key, value); }
    void setString(std::string_view key, std::string value) { set(key, std::move(value)); }
    void set(std::string_view key, Value value);

    /// Returns once every change is on disk; false if it could not be written.
    bool flush();

private:
    using Values = std::map<std::string, Value, std::less<>>;
    class Saver;

    template <class T>
    T read(std::string_view key, T fallback) const;

    Values values_;
    std::unique_ptr<Saver> saver_;
};

} // namespace rw
