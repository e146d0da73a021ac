// TStringList: its defaults, and what Sorted and Duplicates do to Add.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/string_list.h"

namespace vowlix {
namespace {

// The tests fill lists through Add, check indexes it returns, and compare the contents in order,
// which Texts copies out by index. SetSorted changes where Add places a text, and SetDuplicates
// decides whether a sorted list takes an equal one.
std::vector<std::string> Texts(const TStringList& list)
{
    std::vector<std::string> texts;
    for (int i = 0; i < list.Count(); ++i) texts.push_back(list[i]);
    return texts;
}

TEST(StringList, StartsEmptyUnsortedAndIgnoringDuplicates)
{
    const TStringList list;
    EXPECT_EQ(list.Count(), 0);
    EXPECT_FALSE(list.Sorted());
    EXPECT_EQ(list.Duplicates(), dupIgnore);
}

TEST(StringList, UnsortedKeepsOrderAndDuplicates)
{
    TStringList list;
    EXPECT_EQ(list.Add("pear"), 0);
    EXPECT_EQ(list.Add("apple"), 1);
    EXPECT_EQ(list.Add("pear"), 2);
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"pear", "apple", "pear"}));
}

TEST(StringList, SortedIgnoresTextsItHolds)
{
    TStringList list;
    list.SetSorted(true);
    EXPECT_EQ(list.Add("pear"), 0);
    EXPECT_EQ(list.Add("Apple"), 0);
    EXPECT_EQ(list.Add("fig"), 1);
    // Equal without regard to case: the held text stays, its index comes back.
    EXPECT_EQ(list.Add("APPLE"), 0);
    // Apple and fig went in before pear, so pear has moved from index 0 to 2, and the list still
    // holds three texts.
    EXPECT_EQ(list.Add("pear"), 2);
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"Apple", "fig", "pear"}));
}

TEST(StringList, SortedAcceptsDuplicatesWhenAsked)
{
    TStringList list;
    list.SetDuplicates(dupAccept);
    list.SetSorted(true);
    list.Add("b");
    list.Add("a");
    // B equals b without regard to case and goes in after it, behind a at 0 and b at 1.
    EXPECT_EQ(list.Add("B"), 2);
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"a", "b", "B"}));
}

TEST(StringList, SortingSortsWhatIsHeld)
{
    TStringList list;
    list.Add("pear");
    list.Add("Fig");
    list.Add("apple");
    list.SetSorted(true);
    // A comparison by byte values would put Fig first, since capitals come before small letters in
    // ASCII.
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"apple", "Fig", "pear"}));
    EXPECT_EQ(list.Add("banana"), 1);
}

}  // namespace
}  // namespace vowlix
