// SPDX-License-Identifier: MIT
#include "pages/model/basic_functions.h"

#include "config/function_catalogue.h"

#include <gtest/gtest.h>

namespace k47 {
namespace {

TEST(BasicFunctions, ListOrderTextsAndTypes)
{
    const std::int32_t types[] = {64, 65, 66,  68,  69,  70,  71,  72, 67, 81, 82,
                                  84, 85, 123, 124, 126, 127, 125, 1,  2,  4,  8,
                                  16, 11, 22,  40,  32,  33,  34,  35, 38, 37, 39};
    ASSERT_EQ(std::size(types), kBasicFunctionCount);
    for (std::size_t i = 0; i < kBasicFunctionCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(kBasicFunctions[i].type, types[i]);
        // BasicFunctionResult maps a list position to its type, so position i must give types[i].
        // For example, position 1 gives 65, whose English text is "Copy".
        EXPECT_EQ(BasicFunctionResult(static_cast<int>(i)), types[i]);
        // Every type is one the catalogue names, so the button gets a name.
        EXPECT_FALSE(GetFunctionName(types[i]).empty());
    }
    // The texts are compared exactly as stored, spelling and spacing included, in both the English
    // and the Chinese list.
    EXPECT_EQ(BasicFunctionText(1, false), u"Copy");
    EXPECT_EQ(BasicFunctionText(1, true), u"复制");
    EXPECT_EQ(BasicFunctionText(15, false), u"sreen zoom in");
    EXPECT_EQ(BasicFunctionText(18, false), u"Mouse Left Button");
    EXPECT_EQ(BasicFunctionText(26, true), u"播放/暂停");
    EXPECT_EQ(BasicFunctionText(32, false), u"Mute");
    EXPECT_EQ(BasicFunctionText(32, true), u"静音");
    // Two entries share the Chinese "查找": Find and Search.
    EXPECT_EQ(BasicFunctionText(4, true), BasicFunctionText(17, true));
    // Index 33 is one past the last of the 33 entries, so it has no text.
    EXPECT_EQ(BasicFunctionText(33, false), u"");
}

TEST(BasicFunctions, NoSelectionGivesNothing)
{
    // Both -1 (no selection) and 33 (one past the end) give type 0, not a read outside the table.
    EXPECT_EQ(BasicFunctionResult(-1), 0);
    EXPECT_EQ(BasicFunctionResult(33), 0);
    // The last valid position, 32, still gives its own type, 39.
    EXPECT_EQ(BasicFunctionResult(32), 39);
    EXPECT_EQ(BasicFunctionResult(18), 1);
}

} // namespace
} // namespace k47
