// SPDX-License-Identifier: MIT
#include "app/model/second_start.h"

#include <gtest/gtest.h>

namespace k47 {
namespace {

// With the first field false, the start runs as first whatever the rest holds. A Shown answer ends
// it, even at the limit. Otherwise it waits, and gives up when the time reaches
// kSecondStartLimitMs. It also gives up at once when the third field is false and the answer is
// NoWindow, yet a NotNow answer with the third field false still waits.
TEST(SecondStartTest, WakesALiveFirstOrWaitsForItToGo)
{
    using S = SecondStartStep;
    using W = WakeAnswer;
    struct Case {
        const char* name;
        SecondStartLook look;
        SecondStartStep want;
    };
    const Case cases[] = {
        {"alone", {false, W::NoWindow, false, 0}, S::RunAsFirst},
        {"alone, late", {false, W::NoWindow, true, kSecondStartLimitMs}, S::RunAsFirst},
        {"live first shows itself", {true, W::Shown, true, 0}, S::EndWoken},
        {"shown just at the limit", {true, W::Shown, true, kSecondStartLimitMs}, S::EndWoken},
        {"first ending", {true, W::NotNow, true, 1000}, S::WaitForFirst},
        {"first starting, no title yet", {true, W::NoWindow, true, 1000}, S::WaitForFirst},
        {"first busy", {true, W::NoAnswer, true, 1000}, S::WaitForFirst},
        {"first's window gone, process not yet", {true, W::NoWindow, true, 0}, S::WaitForFirst},
        {"first hangs past the limit", {true, W::NotNow, true, kSecondStartLimitMs}, S::GiveUp},
        {"mutex of someone else", {true, W::NoWindow, false, 0}, S::GiveUp},
        {"window answers, process list missed it", {true, W::NotNow, false, 0}, S::WaitForFirst},
    };
    for (const Case& c : cases) {
        // The case name is traced so a failure shows which look went wrong.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DecideSecondStart(c.look), c.want);
    }
}

} // namespace
} // namespace k47
