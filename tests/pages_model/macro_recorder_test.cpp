// SPDX-License-Identifier: MIT
#include "pages/model/macro_recorder.h"

#include <gtest/gtest.h>

namespace k47 {
namespace {

constexpr std::uint32_t kA = 0x41, kB = 0x42, kUp = kHookReleaseFlag;

class MacroRecorderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_LastHookKey = 0;
        g_LastHookFlags = 0;
        recorder.Start();
    }
    // Feeds events and appends what the recorder takes.
    void Feed(std::uint32_t key, std::uint32_t flags, std::uint32_t tick, bool delayBox = false)
    {
        for (const EventEntry& e : recorder.Take(key, flags, tick, delayBox, list.size()))
            list.push_back(e);
    }
    MacroRecorder recorder;
    std::vector<EventEntry> list;
};

TEST_F(MacroRecorderTest, PausesBetweenKeysUnlessTheDelayBoxIsSet)
{
    Feed(kA, 0, 1000);
    Feed(kA, kUp, 1120);
    Feed(kB, 0, 1300);
    Feed(kB, kUp, 1350);
    const std::vector<EventEntry> timed = {PressEntry(kA),  PauseEntry(120), ReleaseEntry(kA),
                                           PauseEntry(180), PressEntry(kB),  PauseEntry(50),
                                           ReleaseEntry(kB)};
    EXPECT_EQ(list, timed);
    EXPECT_EQ(recorder.RecordedKeys(), 4u);
    EXPECT_EQ(g_LastHookKey, kB);
    EXPECT_EQ(g_LastHookFlags, kUp);

    // Release of B was the last event taken: a fresh recording keeps that.
    list.clear();
    recorder.Start();
    Feed(kA, 0, 5000, true);
    Feed(kA, kUp, 5100, true);
    Feed(kB, 0, 5200, true);
    Feed(kB, kUp, 5300, true);
    const std::vector<EventEntry> untimed = {PressEntry(kA), ReleaseEntry(kA), PressEntry(kB),
                                             ReleaseEntry(kB)};
    EXPECT_EQ(list, untimed);
}

TEST_F(MacroRecorderTest, RepeatsAndSecondReleasesAreIgnored)
{
    Feed(kA, 0, 100);
    Feed(kA, 0, 600); // auto-repeat
    Feed(kA, 0, 630);
    Feed(kA, kUp, 700);
    Feed(kA, kUp, 710); // a second release
    const std::vector<EventEntry> want = {PressEntry(kA), PauseEntry(600), ReleaseEntry(kA)};
    EXPECT_EQ(list, want);
    EXPECT_TRUE(IsRepeatedHookInput(kA, kUp | 0x01));
    EXPECT_FALSE(IsRepeatedHookInput(kA, 0));
    EXPECT_FALSE(IsRepeatedHookInput(kB, kUp));
}

TEST_F(MacroRecorderTest, PausesWrapAt24BitsAndTickCountWrap)
{
    Feed(kA, 0, 0xFFFFFFF0u);
    Feed(kA, kUp, 0x20); // the tick count wrapped: 0x30 ms later
    Feed(kB, 0, 0x20 + 0x01000005);
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list[1], PauseEntry(0x30));
    EXPECT_EQ(list[3], PauseEntry(5));
    EXPECT_EQ(EntryText(list[1]), u"48  ms");
}

TEST_F(MacroRecorderTest, StopsAt999KeyEventsWithoutLeavingAKeyDown)
{
    // Delay box set: only key events count; the 999th would be a press whose
    // release has no room, so it is dropped, and a later release still fits.
    std::uint32_t taken = 0;
    for (std::uint32_t i = 0; i < 1200; ++i) {
        const std::uint32_t key = 0x41 + (i / 2) % 26;
        const std::size_t before = list.size();
        Feed(key, (i % 2) ? kUp : 0, i, true);
        taken += list.size() > before ? 1 : 0;
    }
    EXPECT_EQ(taken, 998u);
    EXPECT_EQ(recorder.RecordedKeys(), 998u);
    EXPECT_EQ(list.back().kind, kEntryRelease);
}

TEST_F(MacroRecorderTest, StopsAtTheEventsAMacroHolds)
{
    // With pauses the list fills before the key count: each key costs two
    // entries, so a recording ends at most at 1000 entries, closing on a
    // release of every key pressed.
    for (std::uint32_t i = 0; i < 1200; ++i)
        Feed(0x41 + (i / 2) % 26, (i % 2) ? kUp : 0, 10 * i);
    EXPECT_LE(list.size(), kEventListMax);
    EXPECT_GE(list.size(), kEventListMax - 3);
    EXPECT_EQ(list.back().kind, kEntryRelease);
    int down = 0;
    for (const EventEntry& e : list)
        down += e.kind == kEntryPress ? 1 : e.kind == kEntryRelease ? -1 : 0;
    EXPECT_EQ(down, 0);
}

TEST_F(MacroRecorderTest, HeldKeysKeepRoomForTheirReleases)
{
    // The list is nearly full: a press is only taken when the releases of all
    // keys held down still fit behind it.
    std::vector<EventEntry> filler(kEventListMax - 6, PauseEntry(1));
    list = filler;
    Feed(kA, 0, 10); // 1 entry (+2 for its release) -> 995 of 1000
    Feed(kB, 0, 20); // pause, press (+2 +2 kept) -> 997 + 4 > 1000: dropped
    EXPECT_EQ(list.size(), kEventListMax - 5);
    Feed(kA, kUp, 30);
    EXPECT_EQ(list.size(), kEventListMax - 3);
    EXPECT_EQ(list.back(), ReleaseEntry(kA));
}

} // namespace
} // namespace k47
