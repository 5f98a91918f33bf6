// SPDX-License-Identifier: MIT
// The version query in two halves against the virtual K47: the pause is kept
// in full whenever the answer is read, and a link that is gone gives a
// failed answer.
#include <gtest/gtest.h>

#include <memory>

#include "app/model/firmware_query.h"
#include "device/device_commands.h"
#include "emu/virtual_bus.h"
#include "fakes/fake_clock.h"

namespace k47 {
namespace {

class FirmwareQueryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        options.firmware.firmwareVersion = 109;
        bus = std::make_unique<VirtualBus>(options, clock);
        link = std::make_unique<CUSBDriver>(*bus, clock);
        ASSERT_TRUE(link->OpenDevice());
        clock.ClearSleeps();
    }

    test::FakeClock clock;
    VirtualBusOptions options;
    std::unique_ptr<VirtualBus> bus;
    std::unique_ptr<CUSBDriver> link;
};

TEST_F(FirmwareQueryTest, TheAnswerIsReadOnceThePauseHasPassedWhateverTheThreadDidMeanwhile)
{
    struct Case {
        std::uint32_t startTick; // the clock when the query goes out
        std::uint32_t elsewhere; // time spent on other work before the answer
        std::uint32_t slept;     // what the read still waits
    };
    const Case cases[] = {
        {100000, 0, 50}, // read at once: the whole pause
        {100000, 20, 30}, {100000, 50, 0},
        {100000, 400, 0}, {0xFFFFFFF0u, 30, 20}, // the tick count wraps in the pause
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.elsewhere);
        clock.Advance(c.startTick - clock.TickCount());
        clock.ClearSleeps();
        FirmwareQuery query;
        ASSERT_TRUE(query.Begin(*link));
        EXPECT_TRUE(query.Pending());
        clock.Advance(c.elsewhere);
        EXPECT_EQ(query.RemainingMs(*link), c.slept);
        const FirmwareAnswer answer = query.Finish(*link);
        EXPECT_TRUE(answer.answered);
        EXPECT_EQ(answer.version, 109);
        EXPECT_EQ(clock.TotalSlept(), c.slept);
        EXPECT_FALSE(query.Pending());
        EXPECT_EQ(query.RemainingMs(*link), 0u);
    }
    EXPECT_TRUE(bus->Misuse().empty());
}

TEST_F(FirmwareQueryTest, ALinkThatIsGoneGivesAFailedAnswerWithoutAWait)
{
    // Closed before the query: nothing goes out, nothing is pending.
    link->CloseDevice();
    FirmwareQuery query;
    EXPECT_FALSE(query.Begin(*link));
    EXPECT_FALSE(query.Pending());
    EXPECT_FALSE(query.Finish(*link).answered);
    EXPECT_EQ(clock.TotalSlept(), 0u);

    // Gone between the query and its answer (the mouse pulled out).
    ASSERT_TRUE(link->OpenDevice());
    ASSERT_TRUE(query.Begin(*link));
    link->CloseDevice();
    clock.Advance(60);
    EXPECT_FALSE(query.Finish(*link).answered);
    EXPECT_FALSE(query.Pending());
    EXPECT_TRUE(bus->Misuse().empty());
}

} // namespace
} // namespace k47
