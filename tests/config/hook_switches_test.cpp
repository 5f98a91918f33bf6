// SPDX-License-Identifier: MIT
#include "config/hook_switches.h"

#include <gtest/gtest.h>

namespace k47 {
namespace {

struct Switches {
    bool keys;
    bool mouse;
};

Switches Now()
{
    return Switches{ForwardsKeys(), ForwardsMouse()};
}

class HookSwitchesTest : public ::testing::Test {
protected:
    // TearDown calls StopForwarding because the switches are shared state: without it, a test that
    // ends with forwarding on would make NothingIsForwardedAtStart fail when it runs later.
    void TearDown() override { StopForwarding(); }
};

TEST_F(HookSwitchesTest, NothingIsForwardedAtStart)
{
    EXPECT_FALSE(ForwardsKeys());
    EXPECT_FALSE(ForwardsMouse());
}

// Every operation from every starting state: an operation sets both
// switches, whatever they held before.
TEST_F(HookSwitchesTest, EachOperationLeavesItsOwnState)
{
    struct Operation {
        const char* name;
        void (*run)();
        Switches after;
    };
    const Operation operations[] = {
        {"KeyCaptureOn", [] { KeyCaptureOn(); }, {true, false}},
        {"KeyCaptureOff", [] { KeyCaptureOff(); }, {false, false}},
        {"StopForwarding", [] { StopForwarding(); }, {false, false}},
        {"StartForwarding(mouse)", [] { StartForwarding(false, true); }, {false, true}},
        {"StartForwarding(both)", [] { StartForwarding(true, true); }, {true, true}},
        {"StartForwarding(none)", [] { StartForwarding(false, false); }, {false, false}},
    };
    // The four starts cover every combination of the two switches, so each operation is checked
    // against every prior state.
    const Switches starts[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const Operation& op : operations) {
        for (const Switches& start : starts) {
            SCOPED_TRACE(testing::Message()
                         << op.name << " from keys " << start.keys << " mouse " << start.mouse);
            // StartForwarding sets the starting state directly, and the rows for StartForwarding
            // check that it does set both switches.
            StartForwarding(start.keys, start.mouse);
            op.run();
            // Each field is read through a fresh Now(), so the check sees the switches as they
            // stand after op.run().
            EXPECT_EQ(Now().keys, op.after.keys);
            EXPECT_EQ(Now().mouse, op.after.mouse);
        }
    }
}

} // namespace
} // namespace k47
