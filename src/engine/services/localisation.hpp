#pragma once

#include <map>
#include <string>
#include <string_view>

namespace rw {

/// Every text that a player reads or hears, by term. Each language is a folder assets/text/<code>/ of JSON files
/// that map terms to texts.
class Localisation {
public:
    using Terms = std::map<std::string, std::string, std::less<>>;
    static constexpr std::string_view kDefaultLanguage = "en";

    Localisation();

    /// Takes a code or a culture name ("ko", "ko-KR"). One without texts gives the default language.
    void setLanguage(std::string_view culture);
    const std::string& language() const { return language_; }
    /// Changes whenever the language does.
    int revision() const { return revision_; }

    bool has(std::string_view term) const { return terms_->contains(term); }
    /// Throws an AssetError for an unknown term.
    const std::string& translate(std::string_view term) const;

    /// All terms of one language.
    static const Terms& termsOf(std::string_view language);

private:
    std::string language_;
    const Terms* terms_;
    int revision_ = 0;
};

} // namespace rw
