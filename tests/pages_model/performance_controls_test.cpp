// SPDX-License-Identifier: MIT
#include "pages/model/performance_controls.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace k47 {
namespace {

// Ticks exactly the listed boxes out of the seven; all other boxes stay unticked.
DpiMarks MarksOf(std::initializer_list<int> boxes)
{
    DpiMarks marks{};
    for (int b : boxes)
        marks[static_cast<std::size_t>(b)] = true;
    return marks;
}

// Every slot is first set to -5, so a slot RebuildDpiLevels left unwritten would show up in the
// result.
std::vector<std::int32_t> LevelsOf(const DpiMarks& marks)
{
    std::int32_t levels[kDpiLevelCount];
    for (std::int32_t& l : levels)
        l = -5;
    RebuildDpiLevels(marks, levels);
    return std::vector<std::int32_t>(std::begin(levels), std::end(levels));
}

// ClickDpiBox keeps between one and three boxes ticked. A click on a ticked box unticks it unless
// it is the only one. A fourth tick is refused. An index outside 0..6 changes nothing.
TEST(PerformanceControls, DpiBoxClicks)
{
    struct Case {
        const char* what;
        DpiMarks before;
        int box;
        DpiMarks after;
    };
    const Case cases[] = {
        {"an unticked box is ticked", MarksOf({0}), 2, MarksOf({0, 2})},
        {"a third one too", MarksOf({0, 2}), 5, MarksOf({0, 2, 5})},
        {"no fourth level", MarksOf({0, 2, 5}), 6, MarksOf({0, 2, 5})},
        {"with three, a ticked box is unticked", MarksOf({0, 2, 5}), 2, MarksOf({0, 5})},
        {"with two, a ticked box is unticked", MarksOf({0, 5}), 0, MarksOf({5})},
        {"the last ticked box stays", MarksOf({1}), 1, MarksOf({1})},
        {"with none ticked any box is ticked", MarksOf({}), 4, MarksOf({4})},
        {"a box outside the seven changes nothing", MarksOf({1}), 7, MarksOf({1})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClickDpiBox(c.before, c.box), c.after) << c.what;
}

TEST(PerformanceControls, DpiLevelsFollowTheClicksInAscendingOrder)
{
    // 500, then 1250, then 2000 (1000 was the only level before).
    DpiMarks marks = MarksOf({1});
    marks = ClickDpiBox(marks, 0);
    marks = ClickDpiBox(marks, 1);
    EXPECT_EQ(marks, MarksOf({0}));
    marks = ClickDpiBox(ClickDpiBox(marks, 5), 2);
    // The levels come out in box order, not click order: box 5 (2000) was clicked before box 2
    // (1250). Unused slots are 0.
    EXPECT_EQ(LevelsOf(marks), (std::vector<std::int32_t>{500, 1250, 2000, 0, 0, 0, 0}));
    marks = ClickDpiBox(marks, 6);
    EXPECT_EQ(LevelsOf(marks), (std::vector<std::int32_t>{500, 1250, 2000, 0, 0, 0, 0}));
    marks = ClickDpiBox(marks, 2);
    EXPECT_EQ(LevelsOf(marks), (std::vector<std::int32_t>{500, 2000, 0, 0, 0, 0, 0}));
    // With no box ticked, all seven levels are 0.
    EXPECT_EQ(LevelsOf(MarksOf({})), (std::vector<std::int32_t>(7, 0)));
}

// DpiMarksOfLevels reads only the first three levels and ticks the box whose value matches each
// one. Here 500, 1000, 1250, 1500, 2000 and 3000 map to boxes 0, 1, 2, 3, 5 and 6.
TEST(PerformanceControls, DpiMarksOfTheFirstThreeLevels)
{
    struct Case {
        const char* what;
        std::int32_t levels[kDpiLevelCount];
        DpiMarks marks;
    };
    const Case cases[] = {
        {"three levels", {1000, 1500, 2000, 0, 0, 0, 0}, MarksOf({1, 3, 5})},
        {"unsorted", {3000, 500, 0, 0, 0, 0, 0}, MarksOf({0, 6})},
        {"values outside the table tick nothing", {800, 1600, 0, 0, 0, 0, 0}, MarksOf({})},
        {"entries after the third are not looked at", {500, 0, 0, 1000, 1250, 0, 0}, MarksOf({0})},
        {"a repeated level ticks its box once", {1250, 1250, 1250, 0, 0, 0, 0}, MarksOf({2})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DpiMarksOfLevels(c.levels), c.marks) << c.what;
}

TEST(PerformanceControls, ReportRates)
{
    // A rate button index of 0, 1 or 2 maps to code 8, 2 or 1 in that order.
    EXPECT_EQ(ReportRateCode(0), 8);
    EXPECT_EQ(ReportRateCode(1), 2);
    EXPECT_EQ(ReportRateCode(2), 1);
    struct Case {
        std::int32_t rate;
        RateMarks byCode;
        RateMarks byHertz;
    };
    // The same number can be read as a code or as hertz. Codes 8, 2 and 1 and rates 125, 500 and
    // 1000 each tick one of the three marks, and 4 matches neither.
    const Case cases[] = {
        {8, {true, false, false}, {false, false, false}},
        {2, {false, true, false}, {false, false, false}},
        {1, {false, false, true}, {false, false, false}},
        {125, {false, false, false}, {true, false, false}},
        {500, {false, false, false}, {false, true, false}},
        {1000, {false, false, false}, {false, false, true}},
        {4, {false, false, false}, {false, false, false}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RateMarksOfCode(c.rate), c.byCode) << c.rate;
        EXPECT_EQ(RateMarksOfHertz(c.rate), c.byHertz) << c.rate;
    }
}

TEST(PerformanceControls, WheelLines)
{
    struct Case {
        std::uint32_t lines, up, down, clamped;
    };
    // SpinUp adds one up to a cap of 30, and SpinDown subtracts one but not below 1. Their inputs
    // are not clamped first: 45 goes down to 44, while 0 gives 1 both ways. ClampWheelLines keeps
    // the value within 1..30.
    const Case cases[] = {
        {1, 2, 1, 1},     {3, 4, 2, 3}, {29, 30, 28, 29},
        {30, 30, 29, 30}, {0, 1, 1, 1}, {45, 30, 44, 30},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SpinUp(c.lines), c.up) << c.lines;
        EXPECT_EQ(SpinDown(c.lines), c.down) << c.lines;
        EXPECT_EQ(ClampWheelLines(c.lines), c.clamped) << c.lines;
    }
    // kOneScreen is reported as the one-screen mode, with the line count shown as 1.
    const WheelView screen = WheelViewOf(kOneScreen);
    EXPECT_TRUE(screen.oneScreen);
    EXPECT_EQ(screen.lines, 1u);
    const WheelView seven = WheelViewOf(7);
    EXPECT_FALSE(seven.oneScreen);
    EXPECT_EQ(seven.lines, 7u);
}

TEST(PerformanceControls, SlidersWriteTheirSetting)
{
    SettingsImage settings{};
    // Each slider id writes its own field with the given position and returns true.
    EXPECT_TRUE(ApplySliderPos(settings, kPointerSpeedSliderId, 17));
    EXPECT_TRUE(ApplySliderPos(settings, kLiftOffSliderId, 99));
    // An unknown slider id returns false.
    EXPECT_FALSE(ApplySliderPos(settings, 2561, 5));
    EXPECT_EQ(settings.PointerSpeed, 17);
    EXPECT_EQ(settings.LiftOffHeight, 99);
}

} // namespace
} // namespace k47
