/*
 * Checks in both directions that a term known to one of the two languages is known to the other as
 * well.
 */
#include <gmock/gmock.h>

#include "engine/services/localisation.hpp"

namespace rw {
namespace {

TEST(Texts, EveryTermHasBothLanguages) {
    for (const auto& [one, other] : {std::pair{"en", "ko"}, std::pair{"ko", "en"}})
        for (const auto& [term, text] : Localisation::termsOf(one))
            EXPECT_TRUE(Localisation::termsOf(other).contains(term)) << term << " is missing in " << other;
}

} // namespace
} // namespace rw
