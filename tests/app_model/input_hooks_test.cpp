// SPDX-License-Identifier: MIT
#include "app/model/input_hooks.h"

#include <gtest/gtest.h>

#include <vector>

#include "config/hook_switches.h"
#include "config/message_box.h"
#include "config/seams.h"
#include "config/window_messages.h"

namespace k47 {
namespace {

// Stands in for the message boxes so the filter test can see what would be shown. Each platform
// message is kept as a pair, in the order its two arguments arrive, and the info box always
// answers 1.
struct RecordingMessages : IMessageBox {
    std::vector<std::pair<Text, Text>> boxes;
    int ShowInfoMessage(TextView, int) override { return 1; }
    void ShowPlatformMessage(TextView text, TextView caption) override
    {
        boxes.emplace_back(Text(text), Text(caption));
    }
};

class InputHooksTest : public ::testing::Test {
protected:
    // The hooks keep their state in globals, so each test starts from an empty filter, no release
    // pending to swallow, no forwarding, the guard off at the default window and a fresh
    // switch-bounce state.
    void SetUp() override
    {
        ClearMouseFilter();
        g_SwallowUp = 0;
        StopForwarding();
        g_BounceGuard = 0;
        g_BounceWindow = kBounceWindowDefault;
        g_SwitchBounce = SwitchBounceState{};
    }
    // Clearing again on the way out keeps one test's filter or guard from reaching the next.
    void TearDown() override { SetUp(); }
};

// Wheel data for the two notch directions. Only kWheelTowards has its top bit set, and the tests
// see it reported as 0x20A00, against 0x20A01 for the other.
constexpr std::uint32_t kWheelAway = 0x00780000;
constexpr std::uint32_t kWheelTowards = 0xFF880000;

TEST_F(InputHooksTest, AFilteredSideButtonIsSwallowedWithItsRelease)
{
    // Per the press below, 0x1020B is the code a side-button press with data 0x10000 is reported
    // under, so filtering it swallows that press.
    ASSERT_TRUE(AddMouseFilter(0x1020B));
    HookVerdict press = DecideMouseEvent(mouse_msg::kXButtonDown, 0x10000);
    EXPECT_TRUE(press.swallow);
    ASSERT_EQ(press.postCount, 1u);
    EXPECT_EQ(press.posts[0].message, WM_HOOK_BUTTON);
    EXPECT_EQ(press.posts[0].wParam, 0x1020Bu);
    // The swallowed press leaves its release message pending, so the release that follows is
    // swallowed too. Otherwise other programs would see a release with no press.
    EXPECT_EQ(g_SwallowUp, mouse_msg::kXButtonUp);

    EXPECT_TRUE(DecideMouseEvent(mouse_msg::kXButtonUp, 0x10000).swallow);
    // Swallowing the release clears the pending one, so later releases pass again.
    EXPECT_EQ(g_SwallowUp, 0u);

    // The next press of another button passes.
    HookVerdict left = DecideMouseEvent(mouse_msg::kLButtonDown, 0);
    EXPECT_FALSE(left.swallow);
    // kLButtonDown + 1 is the left release; its press passed, so it passes too.
    EXPECT_FALSE(DecideMouseEvent(mouse_msg::kLButtonDown + 1, 0).swallow);
    // The other side button is not in the filter.
    EXPECT_FALSE(DecideMouseEvent(mouse_msg::kXButtonDown, 0x20000).swallow);
}

// With nothing filtered, each press and each notch passes and posts exactly one WM_HOOK_BUTTON
// with its code and an lParam of 0. A wheel event with data 0 counts as the 0x20A01 direction.
TEST_F(InputHooksTest, EveryPressAndNotchIsReported)
{
    struct Case {
        std::uint32_t m, data, code;
    } cases[] = {
        {mouse_msg::kLButtonDown, 0, 0x201},      {mouse_msg::kRButtonDown, 0, 0x204},
        {mouse_msg::kMButtonDown, 0, 0x207},      {mouse_msg::kXButtonDown, 0x20000, 0x2020B},
        {mouse_msg::kWheel, kWheelAway, 0x20A01}, {mouse_msg::kWheel, kWheelTowards, 0x20A00},
        {mouse_msg::kWheel, 0, 0x20A01},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        HookVerdict v = DecideMouseEvent(c.m, c.data);
        EXPECT_FALSE(v.swallow);
        ASSERT_EQ(v.postCount, 1u);
        EXPECT_EQ(v.posts[0].message, WM_HOOK_BUTTON);
        EXPECT_EQ(v.posts[0].wParam, c.code);
        EXPECT_EQ(v.posts[0].lParam, 0u);
    }
    EXPECT_EQ(DecideMouseEvent(mouse_msg::kMove, 0).postCount, 0u);
}

// A notch has no release, so swallowing one leaves nothing pending. The other direction has a
// different code and passes.
TEST_F(InputHooksTest, AFilteredWheelNotchIsSwallowedAlone)
{
    AddMouseFilter(0x20A00);
    EXPECT_TRUE(DecideMouseEvent(mouse_msg::kWheel, kWheelTowards).swallow);
    EXPECT_EQ(g_SwallowUp, 0u);
    EXPECT_FALSE(DecideMouseEvent(mouse_msg::kWheel, kWheelAway).swallow);
}

// Forwarding reports releases as well as presses (0x202, 0x2020C), which button reports do not.
// The forwarded post is always the last one, after any button report.
TEST_F(InputHooksTest, ForwardedMouseCodesCarryTheSideButton)
{
    StartForwarding(false, true);
    struct Case {
        std::uint32_t m, data, forwarded;
    } cases[] = {
        {mouse_msg::kLButtonDown, 0, 0x201},
        {mouse_msg::kLButtonDown + 1, 0, 0x202},
        {mouse_msg::kXButtonUp, 0x20000, 0x2020C},
        {mouse_msg::kWheel, kWheelTowards, 0x20A00},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.forwarded);
        HookVerdict v = DecideMouseEvent(c.m, c.data);
        const HookPost& last = v.posts[v.postCount - 1];
        EXPECT_EQ(last.message, WM_HOOK_INPUT);
        EXPECT_EQ(last.wParam, c.forwarded);
    }
    EXPECT_EQ(DecideMouseEvent(mouse_msg::kMove, 0).postCount, 0u);

    // A swallowed press is not forwarded.
    AddMouseFilter(0x201);
    // The third argument is the event's time in ms. A press swallowed by the filter posts only its
    // button report and is not forwarded.
    HookVerdict v = DecideMouseEvent(mouse_msg::kLButtonDown, 0, 1000);
    EXPECT_TRUE(v.swallow);
    EXPECT_EQ(v.postCount, 1u);
}

constexpr std::uint32_t kLUp = mouse_msg::kLButtonDown + 1;

// Flattens a verdict's posts into message and wParam pairs so whole lists compare in one
// assertion.
std::vector<std::pair<std::uint32_t, std::uint32_t>> Posts(const HookVerdict& v)
{
    std::vector<std::pair<std::uint32_t, std::uint32_t>> posts;
    for (std::size_t i = 0; i < v.postCount; ++i)
        posts.emplace_back(v.posts[i].message, v.posts[i].wParam);
    return posts;
}

using PostList = std::vector<std::pair<std::uint32_t, std::uint32_t>>;

// A release at 180 and a press 8 ms later at 188 make the bounce. With the guard off, the press
// passes and posts both a bounce and a click. With it on, the press is swallowed and counted only
// as a bounce, and its release at 190 is swallowed too. Either way a release posts nothing.
TEST_F(InputHooksTest, ABounceIsReportedAndWithTheGuardOnlyReported)
{
    struct Case {
        std::uint32_t guard;
        bool swallowed;
        PostList bouncePosts;
    } cases[] = {
        // Off: other programs see both presses; the second is a click and a bounce.
        {0, false, {{WM_HOOK_BOUNCE, 0x201}, {WM_HOOK_BUTTON, 0x201}}},
        // On: the bounce is counted as one, not as a click, and goes no further.
        {1, true, {{WM_HOOK_BOUNCE, 0x201}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.guard);
        // SetUp again so the first case's press and release times cannot shape the second case.
        SetUp();
        g_BounceGuard = c.guard;
        EXPECT_EQ(Posts(DecideMouseEvent(mouse_msg::kLButtonDown, 0, 100)),
                  (PostList{{WM_HOOK_BUTTON, 0x201}}));
        EXPECT_FALSE(DecideMouseEvent(kLUp, 0, 180).swallow);
        HookVerdict bounce = DecideMouseEvent(mouse_msg::kLButtonDown, 0, 188);
        EXPECT_EQ(bounce.swallow, c.swallowed);
        EXPECT_EQ(Posts(bounce), c.bouncePosts);
        HookVerdict up = DecideMouseEvent(kLUp, 0, 190);
        EXPECT_EQ(up.swallow, c.swallowed);
        EXPECT_EQ(up.postCount, 0u);
    }
}

// Filter and guard together. The press at 100 is swallowed and posts the click. The release comes
// at 150. The press at 156, 6 ms later, posts only a bounce, so the action runs once. Its release
// is swallowed and clears the pending one. The press at 600, 442 ms after the last release, is a
// click again.
TEST_F(InputHooksTest, APcActionRunsOncePerRealClickWithTheGuard)
{
    g_BounceGuard = 1;
    ASSERT_TRUE(AddMouseFilter(0x204));
    const std::uint32_t rDown = mouse_msg::kRButtonDown, rUp = rDown + 1;
    HookVerdict press = DecideMouseEvent(rDown, 0, 100);
    EXPECT_TRUE(press.swallow);
    EXPECT_EQ(Posts(press), (PostList{{WM_HOOK_BUTTON, 0x204}}));
    EXPECT_TRUE(DecideMouseEvent(rUp, 0, 150).swallow);
    // The bounce: swallowed, counted, no second action.
    HookVerdict bounce = DecideMouseEvent(rDown, 0, 156);
    EXPECT_TRUE(bounce.swallow);
    EXPECT_EQ(Posts(bounce), (PostList{{WM_HOOK_BOUNCE, 0x204}}));
    EXPECT_TRUE(DecideMouseEvent(rUp, 0, 158).swallow);
    EXPECT_EQ(g_SwallowUp, 0u);
    // The next real click runs the action again.
    EXPECT_EQ(Posts(DecideMouseEvent(rDown, 0, 600)), (PostList{{WM_HOOK_BUTTON, 0x204}}));
}

// Presses with kInjectedFlag are never judged as bounces, even 3 ms after an injected release. The
// injected release at 112 opens no window, so the real press at 115 is a click. The real release
// at 200 does open one, yet the injected press at 205 still passes.
TEST_F(InputHooksTest, SoftwaresClicksAreNeitherBouncesNorHeldBack)
{
    g_BounceGuard = 1;
    // Injected presses 5 ms apart all pass and are clicks.
    for (std::uint32_t t : {100u, 105u, 110u}) {
        HookVerdict down = DecideMouseEvent(mouse_msg::kLButtonDown, 0, t, kInjectedFlag);
        EXPECT_FALSE(down.swallow);
        EXPECT_EQ(Posts(down), (PostList{{WM_HOOK_BUTTON, 0x201}}));
        EXPECT_FALSE(DecideMouseEvent(kLUp, 0, t + 2, kInjectedFlag).swallow);
    }
    // An injected release starts no window for the real press after it.
    EXPECT_EQ(Posts(DecideMouseEvent(mouse_msg::kLButtonDown, 0, 115)),
              (PostList{{WM_HOOK_BUTTON, 0x201}}));
    // A real release does, and an injected press in it still passes.
    EXPECT_FALSE(DecideMouseEvent(kLUp, 0, 200).swallow);
    EXPECT_FALSE(DecideMouseEvent(mouse_msg::kLButtonDown, 0, 205, kInjectedFlag).swallow);
}

// Without KeyCaptureOn no key posts anything. With it, each key event goes out as WM_HOOK_INPUT
// with the key in wParam. Per the asserts, the 0x80 bit of the second argument is kept in lParam,
// which tells a release from a press.
TEST_F(InputHooksTest, KeysAreForwardedOnlyWhenAskedAndNeverSwallowed)
{
    EXPECT_EQ(DecideKeyEvent(0x41, 0).postCount, 0u);
    KeyCaptureOn();
    HookVerdict down = DecideKeyEvent(0x41, 0x00);
    HookVerdict up = DecideKeyEvent(0x41, 0x80);
    EXPECT_FALSE(down.swallow || up.swallow);
    ASSERT_EQ(up.postCount, 1u);
    EXPECT_EQ(up.posts[0].message, WM_HOOK_INPUT);
    EXPECT_EQ(up.posts[0].wParam, 0x41u);
    EXPECT_EQ(up.posts[0].lParam & 0x80, 0x80u);
    EXPECT_EQ(down.posts[0].lParam & 0x80, 0u);
}

// A duplicate code returns true but takes no second slot, so 0x201 and eleven more fill all
// twelve. The thirteenth returns false, is not added and shows exactly one error message.
TEST_F(InputHooksTest, TheFilterHoldsTwelveDistinctCodes)
{
    RecordingMessages messages;
    // The seam swaps the recorder in for Seams::messages while the test runs.
    ScopedSeam<IMessageBox> seam(&Seams::messages, &messages);
    EXPECT_TRUE(AddMouseFilter(0x201));
    EXPECT_TRUE(AddMouseFilter(0x201));
    int used = 0;
    for (const auto& e : g_MouseFilter)
        used += e.load() != 0;
    EXPECT_EQ(used, 1);
    for (std::uint32_t code = 1; code < 12; ++code)
        EXPECT_TRUE(AddMouseFilter(0x1000 + code));
    EXPECT_FALSE(AddMouseFilter(0x2020B));
    EXPECT_FALSE(IsInMouseFilter(0x2020B));
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].first, u"Error");
    EXPECT_EQ(messages.boxes[0].second, u"Mouse filter buffer is full!");
}

} // namespace
} // namespace k47
