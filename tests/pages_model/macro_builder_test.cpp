// SPDX-License-Identifier: MIT
#include "pages/model/macro_builder.h"

#include <gtest/gtest.h>

namespace k47 {
namespace {

// Two distinct key codes; the expected lists below use them as press and release targets.
constexpr std::uint32_t kA = 0x41, kB = 0x42;

// Press, Release and Pause build the packed words through MacroEvent itself, so the expectations
// match BuildMacro's encoding rather than hand-written numbers.
std::uint32_t Press(std::uint32_t k)
{
    return MacroEvent(kMacroEventPress, k);
}
std::uint32_t Release(std::uint32_t k)
{
    return MacroEvent(kMacroEventRelease, k);
}
std::uint32_t Pause(std::uint32_t ms)
{
    return MacroEvent(kMacroEventPause, ms);
}

// MergeAdjacentPauses joins each run of neighbouring pauses into one entry whose sum is capped at
// kPauseSumMax. It returns the index of the last joined entry, or -1 when no two pauses touch. In
// the second case, 1+2+3 gives 6 at index 0 and 4+5 gives 9 at index 2, so the result is 2. In the
// third case, 300000+30000 is above the cap and becomes kPauseSumMax.
TEST(MacroBuilder, MergesRunsOfPausesUpToTheLimit)
{
    struct Case {
        std::vector<EventEntry> in;
        std::vector<EventEntry> out;
        // The index, in the merged list, of the last run that was joined, or -1 when nothing was
        // joined.
        int last;
    };
    const Case cases[] = {
        {{PressEntry(kA), PauseEntry(200), PauseEntry(300), ReleaseEntry(kA)},
         {PressEntry(kA), PauseEntry(500), ReleaseEntry(kA)},
         1},
        {{PauseEntry(1), PauseEntry(2), PauseEntry(3), PressEntry(kA), PauseEntry(4),
          PauseEntry(5)},
         {PauseEntry(6), PressEntry(kA), PauseEntry(9)},
         2},
        {{PauseEntry(300000), PauseEntry(30000)}, {PauseEntry(kPauseSumMax)}, 0},
        {{PauseEntry(200000), PauseEntry(200000), PauseEntry(5)}, {PauseEntry(kPauseSumMax)}, 0},
        {{PressEntry(kA), ReleaseEntry(kA)}, {PressEntry(kA), ReleaseEntry(kA)}, -1},
        {{}, {}, -1},
    };
    for (const Case& c : cases) {
        std::vector<EventEntry> list = c.in;
        // The list is merged in place, so the result is compared with the list after the call.
        EXPECT_EQ(MergeAdjacentPauses(list), c.last);
        EXPECT_EQ(list, c.out);
    }
}

TEST(MacroBuilder, BuildsEventsSizeAndRepeat)
{
    std::vector<EventEntry> list = {PauseEntry(40),  PauseEntry(2),    PressEntry(kA),
                                    PauseEntry(120), ReleaseEntry(kA), PressEntry(kB),
                                    PauseEntry(20),  PauseEntry(30),   ReleaseEntry(kB)};
    // BuildMacro merges the list in place: 40+2 becomes one leading pause and 20+30 becomes 50,
    // which leaves 7 entries. The box text "3" becomes the repeat count.
    const auto built = BuildMacro(list, u"3");
    ASSERT_TRUE(built);
    // Size counts the merged list with its leading pause; the pause is not kept.
    EXPECT_EQ(list.size(), 7u);
    // 104 plus 4 for each of the 7 merged entries, which is 132. EventCount is 6 because the
    // leading pause is dropped from the events.
    EXPECT_EQ(built->head.Size, 104u + 4 * 7);
    EXPECT_EQ(built->head.Tag, kMacroTag);
    EXPECT_EQ(built->head.Reserved, 0u);
    EXPECT_EQ(built->head.Repeat, 3u);
    const std::vector<std::uint32_t> want = {Press(kA), Pause(120), Release(kA),
                                             Press(kB), Pause(50),  Release(kB)};
    EXPECT_EQ(built->events, want);
    EXPECT_EQ(built->head.EventCount, 6u);
}

// A list that ends in a lone press, with at most a pause before it, gets kMacroSinglePress
// whatever the box says. Otherwise the box gives the count: "0", empty or non-numeric text gives
// 1, and anything above 65533 is capped at 65533.
TEST(MacroBuilder, RepeatOfTheBoxAndOfASinglePress)
{
    struct Case {
        std::vector<EventEntry> list;
        const char16_t* box;
        std::uint32_t repeat;
    };
    const Case cases[] = {
        {{PressEntry(kA)}, u"7", kMacroSinglePress},
        {{PauseEntry(5), PressEntry(kA)}, u"7", kMacroSinglePress},
        {{ReleaseEntry(kA)}, u"7", 7},
        {{PressEntry(kA), PauseEntry(5)}, u"7", 7},
        {{PressEntry(kA), ReleaseEntry(kA)}, u"0", 1},
        {{PressEntry(kA), ReleaseEntry(kA)}, u"", 1},
        {{PressEntry(kA), ReleaseEntry(kA)}, u"12x", 1},
        {{PressEntry(kA), ReleaseEntry(kA)}, u"70000", 65533},
        {{PressEntry(kA), ReleaseEntry(kA)}, u"65533", 65533},
    };
    for (const Case& c : cases) {
        std::vector<EventEntry> list = c.list;
        const auto built = BuildMacro(list, c.box);
        ASSERT_TRUE(built);
        EXPECT_EQ(built->head.Repeat, c.repeat) << ToUtf8(c.box);
    }
}

// With no press or release there is no macro.
TEST(MacroBuilder, NothingWithoutAKeyEntry)
{
    std::vector<EventEntry> empty;
    EXPECT_FALSE(BuildMacro(empty, u"1"));
    // Pauses alone would store a macro of no events over the old one.
    std::vector<EventEntry> pauses = {PauseEntry(5), PauseEntry(6)};
    EXPECT_FALSE(BuildMacro(pauses, u"1"));
    // The pauses were still merged into one before the list was refused.
    EXPECT_EQ(pauses.size(), 1u);
}

} // namespace
} // namespace k47
