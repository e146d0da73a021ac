// The dictionary unit's start-up and end steps.
#include <gtest/gtest.h>

#include <string>

#include "dict/udict.h"
#include "tests/platform/test_files.h"

namespace vowlix {
namespace {

// Runs the unit's start step against a prepared folder, then its end step, and reads the two
// global objects after both. The pointers must still be null on entry, so no earlier test in the
// same process may have called UDictStart.
TEST(UDict, StartCreatesTwoObjectsThatOutliveTheEndStep)
{
    test::TempFolder folder;
    test::WriteFile(folder.path() / "Full.Dic", "words");
    test::WriteFile(folder.path() / "Dic.ini", "[Files]\nSmall Dictionary=\n");
    const test::FakeApplication application(folder.Name("vowlix"));
    ASSERT_EQ(Dic1, nullptr);
    ASSERT_EQ(Dic2, nullptr);

    UDictStart();
    ASSERT_NE(Dic1, nullptr);
    ASSERT_NE(Dic2, nullptr);
    EXPECT_NE(Dic1, Dic2);
    for (const TDic* dic : {Dic1, Dic2}) {
        EXPECT_EQ(dic->FOption, 0);
        // Small has an empty value, medium falls back to a General.Dic that is not there, and
        // large finds the default Full.Dic.
        EXPECT_EQ(dic->FSmallDicName, "");
        EXPECT_EQ(dic->FMediumDicName, "");
        EXPECT_EQ(dic->FLargeDicName, folder.Name("Full.Dic"));
    }

    // The objects were read at start-up: a later Dic.ini changes nothing.
    test::WriteFile(folder.path() / "Small.Dic", "words");
    test::WriteFile(folder.path() / "Dic.ini", "[Files]\n");
    UDictEnd();
    EXPECT_EQ(Dic1->FSmallDicName, "");
    EXPECT_EQ(Dic2->FLargeDicName, folder.Name("Full.Dic"));
}

}  // namespace
}  // namespace vowlix
