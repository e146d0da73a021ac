// The named letter sets: each "all but" set is its set's complement, and
// no two sets are alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "puzzle/named_sets.h"

namespace vowlix {
namespace {

// In ascending order, as std::set_difference needs of both its ranges.
const std::string kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

TEST(NamedSets, ComplementsAreOfTheSetsTheyName)
{
    std::set<std::string_view> letters;
    for (const NamedSet& set : NamedSets()) {
        EXPECT_TRUE(std::is_sorted(set.letters.begin(), set.letters.end())) << set.name;
        // insert gives false for letters already met under another name; views compare by their
        // text, not by address.
        EXPECT_TRUE(letters.insert(set.letters).second) << set.name << " repeats a set";
        if (!set.name.starts_with("all but ")) continue;
        // The 8 is the length of "all but ", so "all but X" looks for the set named "X".
        const auto named = std::find_if(NamedSets().begin(), NamedSets().end(),
                                        [&](const NamedSet& s) { return s.name == set.name.substr(8); });
        // Ends the test before named is dereferenced when no set has that name.
        ASSERT_NE(named, NamedSets().end()) << set.name;
        std::string complement;
        std::set_difference(kAlphabet.begin(), kAlphabet.end(), named->letters.begin(), named->letters.end(),
                            std::back_inserter(complement));
        EXPECT_EQ(set.letters, complement) << set.name;
    }
    EXPECT_EQ(NamedSets().size(), 31u);
    EXPECT_EQ(NamedSets().back().letters, kAlphabet);
}

}  // namespace
}  // namespace vowlix
