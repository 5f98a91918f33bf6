// SPDX-License-Identifier: MIT
#include "app/model/switch_bounce.h"

#include <gtest/gtest.h>

#include <vector>

namespace k47 {
namespace {

constexpr BounceEvent Press(BounceButton b = BounceButton::Left)
{
    return BounceEvent{b, true};
}
constexpr BounceEvent Release(BounceButton b = BounceButton::Left)
{
    return BounceEvent{b, false};
}

// One step of a run of events: what happens at which time and what the rule
// must answer.
struct Step {
    BounceEvent event;
    std::uint32_t time;
    bool bounce;
    bool swallow;
    BounceSettings settings = {};
};

void Play(const std::vector<Step>& steps, SwitchBounceState state = {})
{
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "step " << i);
        const Step& s = steps[i];
        const BounceVerdict v = DecideBounce(state, s.event, s.time, s.settings);
        EXPECT_EQ(v.bounce, s.bounce);
        EXPECT_EQ(v.swallow, s.swallow);
    }
}

TEST(SwitchBounce, APressWithinTheWindowAfterTheReleaseIsABounce)
{
    struct Case {
        std::uint32_t gap, window;
        bool bounce;
    } cases[] = {
        {5, 30, true},
        {29, 30, true},
        {30, 30, true},
        {31, 30, false},
        {80, 30, false},
        {0, 30, true},
        // The window's limits, and values outside them, which count as 30.
        {10, 10, true},
        {11, 10, false},
        {80, 80, true},
        {81, 80, false},
        {29, 9, true},
        {31, 9, false},
        {31, 81, false},
        {30, 0, true},
    };
    for (const Case& c : cases) {
        for (bool guard : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.gap << " ms after the release, window " << c.window
                                            << (guard ? ", guard on" : ", guard off"));
            const BounceSettings settings{guard, c.window};
            const std::uint32_t down = 1000, up = 1060;
            Play({{Press(), down, false, false, settings},
                  {Release(), up, false, false, settings},
                  {Press(), up + c.gap, c.bounce, c.bounce && guard, settings},
                  {Release(), up + c.gap + 4, false, c.bounce && guard, settings}});
        }
    }
}

TEST(SwitchBounce, TheWindowOfAStoredValue)
{
    for (std::uint32_t ms : {10u, 30u, 55u, 80u})
        EXPECT_EQ(BounceWindowOf(ms), ms);
    for (std::uint32_t ms : {0u, 9u, 81u, 0xFFFFFFFFu})
        EXPECT_EQ(BounceWindowOf(ms), kBounceWindowDefault);
}

TEST(SwitchBounce, LongPressesAndDragsAreNeverCut)
{
    const BounceSettings on{true, 30};
    Play({
        // A first press has no release before it.
        {Press(), 0, false, false, on},
        // A long press: two seconds held, its release passes.
        {Release(), 2000, false, false, on},
        // A drag that starts 40 ms later passes, and so does its end.
        {Press(), 2040, false, false, on},
        {Release(), 4040, false, false, on},
        // The switch chatters as the drag ends: the bounce and its release
        // go, the drag's own release went through already.
        {Press(), 4045, true, true, on},
        {Release(), 4047, false, true, on},
        // The chatter goes on from the swallowed release.
        {Press(), 4050, true, true, on},
        {Release(), 4052, false, true, on},
        // The next real click, well after.
        {Press(), 4300, false, false, on},
        {Release(), 4380, false, false, on},
    });
}

TEST(SwitchBounce, TheGuardPairsEachPressWithItsRelease)
{
    const BounceSettings on{true, 30};
    const BounceSettings off{false, 30};
    // A swallowed press keeps its release swallowed when the guard goes off
    // before the release...
    Play({{Press(), 0, false, false, on},
          {Release(), 50, false, false, on},
          {Press(), 55, true, true, on},
          {Release(), 60, false, true, off},
          {Press(), 500, false, false, off},
          {Release(), 550, false, false, off}});
    // ...and a press that passed gets its release when the guard comes on.
    Play({{Press(), 0, false, false, off},
          {Release(), 50, false, false, off},
          {Press(), 55, true, false, off},
          {Release(), 60, false, false, on}});
    // A release that never came (a press follows a press) does not take the
    // next passing press's release with it.
    Play({{Press(), 0, false, false, on},
          {Release(), 50, false, false, on},
          {Press(), 55, true, true, on},
          {Press(), 900, false, false, on},
          {Release(), 950, false, false, on}});
}

TEST(SwitchBounce, ButtonsAreWatchedApart)
{
    const BounceSettings on{true, 30};
    Play({{Press(BounceButton::Left), 0, false, false, on},
          {Release(BounceButton::Left), 50, false, false, on},
          // Another button's press right after is no bounce.
          {Press(BounceButton::Right), 55, false, false, on},
          {Press(BounceButton::Left), 58, true, true, on},
          {Release(BounceButton::Right), 70, false, false, on},
          {Release(BounceButton::Left), 72, false, true, on},
          {Press(BounceButton::Middle), 75, false, false, on},
          {Release(BounceButton::Middle), 100, false, false, on},
          {Press(BounceButton::Middle), 108, true, true, on},
          {Release(BounceButton::Middle), 110, false, true, on}});
}

TEST(SwitchBounce, TheTickCountWrapsBetweenReleaseAndPress)
{
    Play({{Press(), 0xFFFFFF00u, false, false},
          {Release(), 0xFFFFFFFCu, false, false},
          {Press(), 4, true, false},
          {Release(), 50, false, false},
          {Press(), 0x80000000u, false, false}});
}

TEST(SwitchBounce, MessagesOfTheThreeButtons)
{
    struct Case {
        std::uint32_t message;
        BounceButton button;
        bool press;
    } cases[] = {
        {0x201, BounceButton::Left, true},   {0x202, BounceButton::Left, false},
        {0x204, BounceButton::Right, true},  {0x205, BounceButton::Right, false},
        {0x207, BounceButton::Middle, true}, {0x208, BounceButton::Middle, false},
    };
    for (const Case& c : cases) {
        BounceEvent e;
        ASSERT_TRUE(BounceEventOf(c.message, e));
        EXPECT_EQ(e.button, c.button);
        EXPECT_EQ(e.press, c.press);
    }
    BounceEvent e;
    for (std::uint32_t other : {0x200u, 0x203u, 0x20Au, 0x20Bu, 0x20Cu})
        EXPECT_FALSE(BounceEventOf(other, e));
}

} // namespace
} // namespace k47
