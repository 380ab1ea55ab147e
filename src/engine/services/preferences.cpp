/*
 * Keeps settings in memory and writes them to a JSON file from a background thread. The
 * constructor reads the file; set changes values_ and submits a snapshot, which the Saver's thread
 * writes after a short wait, while flush writes on the caller's thread without that wait. The file
 * is replaced by renaming, and one that cannot be parsed is moved aside.
 */
#include "engine/services/preferences.hpp"

#include <condition_variable>
#include <cstring>
#include <fstream>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"

namespace rw {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using namespace std::chrono_literals;

/// Changes are gathered for this long, so that a dragged slider costs a few writes a second and not sixty.
constexpr auto kSaveDelay = 250ms;

/// An open file. Every failure throws.
class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : fd_(check(::open(path.c_str(), flags | O_CLOEXEC, 0644))) {}
    ~Descriptor() { ::close(fd_); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    void lock() const { check(::flock(fd_, LOCK_EX)); }
    void sync() const { check(::fsync(fd_)); }
    void write(std::string_view bytes) const {
        while (!bytes.empty())
            bytes.remove_prefix(std::size_t(check(::write(fd_, bytes.data(), bytes.size()))));
    }

private:
    template <class Result>
    static Result check(Result result) {
        if (result < 0)
            throw std::system_error(errno, std::generic_category());
        return result;
    }

    int fd_;
};

/// The old file stays whole until the new one is complete and on the disk.
void replaceFile(const fs::path& file, std::string_view content) {
    const fs::path folder = fs::absolute(file).parent_path();
    fs::create_directories(folder);
    const Descriptor directory(folder, O_RDONLY | O_DIRECTORY);
    directory.lock(); // Two windows of the game may share the folder.

    // In the same folder, so that the rename below stays within one file system and swaps the file
    // in one step.
    const fs::path aside = fs::path(file) += ".new";
    const Descriptor out(aside, O_WRONLY | O_CREAT | O_TRUNC);
    out.write(content);
    // The content must reach the disk before the rename does; the folder's sync then makes the
    // rename itself last.
    out.sync();
    fs::rename(aside, file);
    directory.sync();
}

void setAside(const fs::path& file) {
    std::error_code error;
    fs::path target;
    int attempt = 0;
    do
        target = fs::path(file) += format(".damaged-{}", ++attempt);
    while (fs::exists(target, error));
    fs::rename(file, target, error);
    logWarning("The preferences in {} are damaged, so the game starts on defaults; {}", file.string(),
               error ? "the file could not be set aside: " + error.message() : "the file is now " + target.string());
}

Json readJson(const fs::path& file) {
    std::error_code error;
    if (!fs::exists(file, error))
        return Json::object();
    constexpr bool kThrow = false;
    // Parsing without exceptions marks bad syntax with a value that is not an object, so that and
    // a wrong top level both end in setAside.
    if (fs::is_regular_file(file, error))
        if (Json json = Json::parse(std::ifstream(file), nullptr, kThrow); json.is_object())
            return json;
    setAside(file);
    return Json::object();
}

std::optional<Preferences::Value> toValue(const Json& json) {
    if (json.is_string())
        return json.get<std::string>();
    if (json.is_number_float() && std::isfinite(json.get<float>()))
        return json.get<float>();
    // An integer outside int's range is dropped: 3000000000 does not survive the conversion.
    if (json.is_number_integer() && json.get<double>() == json.get<int>())
        return json.get<int>();
    // Other kinds, such as true, null or arrays, are left out, and so vanish from the file with
    // the next save.
    return {};
}

} // namespace

// Where both mutexes are needed, writeMutex_ is taken first and mutex_ only briefly, so submit
// does not wait for the disk.
class Preferences::Saver {
public:
    explicit Saver(fs::path file)
        : file_(std::move(file)), thread_([this](const std::stop_token& stop) { run(stop); }) {}

    // Each snapshot is complete, so a newer one simply replaces one still pending.
    void submit(Values values) {
        const std::scoped_lock lock(mutex_);
        pending_ = std::move(values);
        changed_.notify_one();
    }

    /// After a failure the values stay pending, for the next attempt.
    bool save() {
        // Held throughout, so a flush waits for a write in progress and older values cannot land
        // on newer ones.
        const std::scoped_lock writing(writeMutex_);
        std::unique_lock lock(mutex_);
        std::optional<Values> values = std::exchange(pending_, {});
        lock.unlock();
        if (!values || write(*values))
            return true;
        lock.lock();
        // Values submitted during the failed write are newer and win.
        if (!pending_)
            pending_ = std::move(values);
        // Wakes the thread for another try when it was a flush that failed.
        changed_.notify_one();
        return false;
    }

private:
    void run(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        while (changed_.wait(lock, stop, [this] { return pending_.has_value(); }) && !stop.stop_requested()) {
            // The condition is never true, so this waits the full delay unless a stop is
            // requested; further changes do not shorten it.
            changed_.wait_for(lock, stop, kSaveDelay, [] { return false; });
            lock.unlock();
            save();
            lock.lock();
        }
    }

    bool write(const Values& values) {
        Json json = Json::object();
        for (const auto& [key, value] : values)
            std::visit([&, &name = key](const auto& held) { json[name] = held; }, value);
        try {
            // Invalid UTF-8 is replaced, because dump would otherwise throw an exception that is
            // not caught here.
            replaceFile(file_, json.dump(2, ' ', false, Json::error_handler_t::replace));
            failing_ = false;
        } catch (const std::system_error& error) {
            if (!std::exchange(failing_, true))
                logWarning("The preferences cannot be saved to {}: {}", file_.string(), error.code().message());
        }
        return !failing_;
    }

    const fs::path file_;
    std::mutex writeMutex_; ///< Guards the file and failing_.
    bool failing_ = false;
    std::mutex mutex_; ///< Guards pending_; never held while writing.
    std::optional<Values> pending_;
    std::condition_variable_any changed_;
    // Last, so that it starts after the members it uses exist and is joined before they go.
    std::jthread thread_;
};

Preferences::Preferences(fs::path file) {
    // Without a file the values live only in memory, and flush reports success.
    if (file.empty())
        return;
    const Json stored = readJson(file);
    for (const auto& entry : stored.items())
        if (const std::optional<Value> value = toValue(entry.value()))
            values_.emplace(entry.key(), *value);
    saver_ = std::make_unique<Saver>(std::move(file));
}

Preferences::~Preferences() {
    // The thread may stop without writing what is pending, so it is written here first.
    flush();
}

template <class T>
T Preferences::read(std::string_view key, T fallback) const {
    const auto found = values_.find(key);
    // A value of another type gives the fallback: getFloat does not convert a stored int.
    const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

int Preferences::getInt(std::string_view key, int fallback) const {
    return read(key, fallback);
}

float Preferences::getFloat(std::string_view key, float fallback) const {
    return read(key, fallback);
}

std::string Preferences::getString(std::string_view key, std::string fallback) const {
    return read(key, std::move(fallback));
}

std::optional<Preferences::Value> Preferences::get(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::nullopt : std::optional(found->second);
}

void Preferences::set(std::string_view key, Value value) {
    if (get(key) == value)
        return;
    values_.insert_or_assign(std::string(key), std::move(value));
    if (saver_)
        saver_->submit(values_);
}

bool Preferences::flush() {
    return !saver_ || saver_->save();
}

} // namespace rw
