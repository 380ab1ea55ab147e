/*
 * Holds the terms of the current language and swaps them when another is set. The files of a
 * language folder are read into one map, obtained through termsOf, and translate looks terms up in
 * the map that terms_ points to.
 */
#include "engine/services/localisation.hpp"

#include "engine/core/assets.hpp"
#include "engine/core/data.hpp"
#include "engine/core/log.hpp"

namespace rw {
namespace {

std::string folderOf(std::string_view language) {
    return format("text/{}", language);
}

/// The name comes from the preferences, so it must be a plain code before it goes into a path.
bool hasTexts(std::string_view language) {
    // The letters are checked before any path is built; "../x" fails there.
    return !language.empty() && std::ranges::all_of(language, [](char c) { return c >= 'a' && c <= 'z'; }) &&
           language.size() <= 3 && std::filesystem::is_directory(assetPath(folderOf(language)));
}

Localisation::Terms readTerms(std::string_view language) {
    Localisation::Terms terms;
    for (const std::string& asset : listAssets(folderOf(language))) {
        const Data file = Data::load(asset);
        // Terms must be unique across the folder's files; a second definition is reported and does
        // not replace the first.
        for (const std::string& term : file.keys())
            if (!terms.emplace(term, file[term].as<std::string>()).second)
                file[term].fail("is defined in another file too");
    }
    return terms;
}

} // namespace

Localisation::Localisation() : language_(kDefaultLanguage), terms_(&termsOf(language_)) {}

void Localisation::setLanguage(std::string_view culture) {
    // "ko-KR" gives "ko"; without a hyphen the whole name is taken.
    const std::string_view code = culture.substr(0, culture.find('-'));
    const std::string_view language = hasTexts(code) ? code : kDefaultLanguage;
    if (language == language_)
        return;
    // Loaded first, so that a failure to read leaves language and terms as they were.
    terms_ = &termsOf(language);
    language_ = language;
    ++revision_;
}

const std::string& Localisation::translate(std::string_view term) const {
    const auto found = terms_->find(term);
    if (found == terms_->end())
        throw AssetError(folderOf(language_), format("no text for the term \"{}\"", term));
    return found->second;
}

const Localisation::Terms& Localisation::termsOf(std::string_view language) {
    return *cached<Terms>(language, [&] { return readTerms(language); });
}

} // namespace rw
