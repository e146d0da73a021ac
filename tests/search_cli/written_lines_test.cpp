// The table of written lines keeps each line's number and the top half of
// its hash alone: lines whose halves agree are told apart by their texts.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/search/written_lines.h"

namespace vowlix::search {
namespace {

// Inserts `texts` in turn under the hashes `hash` gives, each numbered by
// its place; the numbers the table took as new.
template <class HashOf>
std::vector<std::size_t> Inserted(WrittenLines& table, const std::vector<std::string>& texts, HashOf&& hash)
{
    std::vector<std::size_t> taken;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const auto same = [&](std::size_t other) { return texts[other] == texts[i]; };
        if (table.Insert(hash(i), i, same)) taken.push_back(i);
    }
    return taken;
}

TEST(WrittenLines, LinesWhoseHashesAgreeAreToldApartByTheirTexts)
{
    WrittenLines table;
    const std::vector<std::string> texts{"ab", "ba", "ab", "ca", "ba"};
    // The same top half for every text, and bottom halves that differ.
    const std::vector<std::size_t> taken =
        Inserted(table, texts, [](std::size_t i) { return (std::uint64_t{0x1234} << 32) | i; });
    EXPECT_EQ(taken, (std::vector<std::size_t>{0, 1, 3}));
}

TEST(WrittenLines, GrowingKeepsEveryLineAndItsNumber)
{
    // Far more lines than the first slots hold, every second one a repeat
    // of the one before, and one shared top half for every eighth line.
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < 200'000; ++i) texts.push_back("line " + std::to_string(i / 2));
    const auto hash = [&](std::size_t i) { return i % 16 < 2 ? std::uint64_t{7} << 32 : WrittenLines::Hash(texts[i]); };
    for (const bool reserved : {false, true}) {
        WrittenLines table;
        if (reserved) table.Reserve(texts.size() / 2);
        const std::vector<std::size_t> taken = Inserted(table, texts, hash);
        ASSERT_EQ(taken.size(), texts.size() / 2) << reserved;
        for (std::size_t k = 0; k < taken.size(); ++k) EXPECT_EQ(taken[k], 2 * k) << reserved;
    }
}

}  // namespace
}  // namespace vowlix::search
