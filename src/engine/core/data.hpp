#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.hpp"

namespace rw {

/// A read-only view of a JSON asset (comments allowed). Every mistake in the file throws an AssetError that names
/// the file and the place in it: "cars/van.json: /wheels/radius is missing".
class Data {
public:
    static Data load(std::string_view asset);
    /// `name` stands for the file in errors.
    static Data parse(std::string_view text, std::string_view name);

    bool has(std::string_view key) const;
    Data operator[](std::string_view key) const;
    Data at(std::size_t index) const;
    std::size_t size() const;
    /// The elements of an array.
    std::vector<Data> items() const;
    /// The keys of an object, sorted.
    std::vector<std::string> keys() const;

    bool isNumber() const;
    bool isText() const;
    bool isArray() const;

    /// T is bool, int, float, std::string, Vec2 or Vec3 (arrays of numbers) or Color ("#rrggbb" or "#rrggbbaa").
    template <class T>
    T as() const;
    template <class T>
    std::vector<T> asList() const {
        std::vector<T> list;
        for (const Data& item : items())
            list.push_back(item.as<T>());
        return list;
    }
    /// The value under an optional key.
    template <class T>
    T get(std::string_view key, T fallback) const {
        return has(key) ? (*this)[key].as<T>() : fallback;
    }

    /// Rejects this value: fail("must be above 0").
    [[noreturn]] void fail(std::string_view problem) const;

private:
    struct Document;
    Data(std::shared_ptr<const Document> document, const void* node, std::string path);

    std::shared_ptr<const Document> document_;
    const void* node_;
    std::string path_;
};

template <>
bool Data::as() const;
template <>
int Data::as() const;
template <>
float Data::as() const;
template <>
std::string Data::as() const;
template <>
Vec2 Data::as() const;
template <>
Vec3 Data::as() const;
template <>
Color Data::as() const;

} // namespace rw
