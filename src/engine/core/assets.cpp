/*
 * Finds and reads data files and keeps a process-wide cache of made values. Files and folders that
 * cannot be opened are reported as an AssetError naming the asset. cachedValue() is the untyped
 * store behind the cached() template, which puts the type back on what it returns.
 */
#include "engine/core/assets.hpp"

#include <algorithm>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "engine/core/log.hpp"

namespace rw {
namespace fs = std::filesystem;

AssetError::AssetError(std::string_view asset, std::string_view problem)
    : std::runtime_error(format("assets/{}: {}", asset, problem)) {}

fs::path assetPath(std::string_view asset) {
    // Worked out once, from the executable and not the working directory: /game/bin/app leads to
    // /game/assets.
    static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
    return folder / asset;
}

std::string readAsset(std::string_view asset) {
    std::ifstream file(assetPath(asset), std::ios::binary);
    if (!file)
        throw AssetError(asset, "the file cannot be opened");
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

std::vector<std::string> listAssets(std::string_view folder) {
    std::error_code error;
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(assetPath(folder), error))
        if (entry.is_regular_file())
            names.push_back(fs::path(folder) / entry.path().filename());
    // With an error code the iterator does not throw on a folder it cannot open; the loop is
    // skipped and the failure shows here.
    if (error)
        throw AssetError(folder, "the folder cannot be opened");
    std::ranges::sort(names);
    return names;
}

std::shared_ptr<const void> detail::cachedValue(std::type_index type, std::string_view key,
                                                const std::function<std::shared_ptr<const void>()>& make) {
    // Recursive, because one asset is often made from others.
    static std::recursive_mutex mutex;
    static std::map<std::type_index, std::map<std::string, std::shared_ptr<const void>, std::less<>>> caches;

    const std::scoped_lock lock(mutex);
    // Stays valid when make() adds entries of its own, since a map does not move its elements.
    auto& cache = caches[type];
    if (const auto found = cache.find(key); found != cache.end())
        return found->second;
    // make() runs under the lock, so other threads wait instead of making the value twice. If it
    // throws, nothing is stored and the next call tries again.
    return cache.emplace(key, make()).first->second;
}

} // namespace rw
