// The game's data files, and the cache of what is generated from them.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace rw {

/// A data file is missing or malformed. The message names it.
class AssetError : public std::runtime_error {
public:
    AssetError(std::string_view asset, std::string_view problem);
};

/// Where an asset such as "icons/horn.svg" lies on disk.
std::filesystem::path assetPath(std::string_view asset);
std::string readAsset(std::string_view asset);
/// The assets directly inside a folder, sorted, as names that readAsset takes.
std::vector<std::string> listAssets(std::string_view folder);

namespace detail {
std::shared_ptr<const void> cachedValue(std::type_index type, std::string_view key,
                                        const std::function<std::shared_ptr<const void>()>& make);
}

/// Makes a value on first use and shares it from then on, for the life of the process and between games:
///     MeshPtr cone = cached<Mesh>("props/cone", buildCone);
/// `make` returns a T or a shared pointer to one.
template <class T, class Make>
std::shared_ptr<const T> cached(std::string_view key, Make&& make) {
    return std::static_pointer_cast<const T>(detail::cachedValue(typeid(T), key, [&]() -> std::shared_ptr<const void> {
        if constexpr (std::is_convertible_v<decltype(make()), std::shared_ptr<const T>>)
            return std::shared_ptr<const T>(make());
        else
            return std::make_shared<const T>(make());
    }));
}

} // namespace rw
