// SPDX-License-Identifier: MIT
// The watch over the mouse link on a real window, with the virtual K47 on its
// bus: the start-up's tries, the news of the bus through the window's poll
// timer, and what the window is told.
#include "app/mouse_link_watch.h"

#include "app/model/device_change.h"
#include "device/usb_driver.h"
#include "emu/virtual_bus.h"
#include "fakes/fake_clock.h"
#include "framework/window_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace k47 {
namespace {

// A window whose timers reach the watch, as the main window's do.
class CWatchWindow : public CTestParent {
public:
    CMouseLinkWatch* watch = nullptr;

protected:
    LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override
    {
        if (msg == WM_TIMER && watch && watch->OnTimer(wp))
            return 0;
        return CTestParent::WndProc(msg, wp, lp);
    }
};

struct Owner : ILinkWatchOwner {
    std::vector<std::string> told;
    void OnStartupEnded(bool found) override { told.push_back(found ? "found" : "not found"); }
    void OnLinkBack() override { told.push_back("back"); }
    void OnMouseFound() override { told.push_back("found again"); }
    void OnMouseLost() override { told.push_back("lost"); }
};

class MouseLinkWatchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_Settle = SettleState{};
        ASSERT_TRUE(window.Create(200, 100));
        window.watch = &watch;
    }
    void TearDown() override
    {
        watch.Stop();
        window.watch = nullptr;
        window.DestroyWindow();
        g_Settle = SettleState{};
    }
    void Start()
    {
        watch.ProbeAtStart(window);
        watch.Listen();
        watch.BeginTries();
    }
    bool Told(const std::vector<std::string>& what)
    {
        return PumpUntil([&] { return owner.told == what; });
    }

    test::FakeClock clock;
    VirtualBusOptions options;
    VirtualBus bus{options, clock};
    CUSBDriver link{bus, clock};
    Owner owner;
    CMouseLinkWatch watch{link, bus, bus, owner};
    CWatchWindow window;
};

TEST_F(MouseLinkWatchTest, AnUnexpectedRemovalIsTheLostMouse)
{
    Start();
    EXPECT_EQ(owner.told, (std::vector<std::string>{"found"}));
    EXPECT_TRUE(link.IsOpen());
    EXPECT_TRUE(watch.Running());

    bus.Unplug();
    EXPECT_TRUE(Told({"found", "lost"}));
    EXPECT_TRUE(watch.MouseGoneUnexpectedly());
    EXPECT_TRUE(watch.Leave());
    EXPECT_FALSE(watch.Leave());
    EXPECT_TRUE(watch.Leaving());
    // A leaving program meets no one.
    bus.Plug();
    PumpUntil([] { return false; }, 300);
    EXPECT_EQ(owner.told, (std::vector<std::string>{"found", "lost"}));
}

TEST_F(MouseLinkWatchTest, AnExpectedRestartClosesTheLinkAndItsReturnSettles)
{
    Start();
    watch.ExpectReconnect() = 1;
    watch.TransferStarting();
    bus.Unplug();
    EXPECT_TRUE(PumpUntil([this] { return !link.IsOpen(); }));
    EXPECT_FALSE(watch.MouseGoneUnexpectedly());

    // The transfer ends before the mouse is back: the pointer rests from now.
    watch.TransferDone();
    EXPECT_TRUE(watch.Settling());
    bus.Plug();
    EXPECT_TRUE(Told({"found", "back"}));
    EXPECT_TRUE(link.IsOpen());
    EXPECT_EQ(watch.ExpectReconnect().load(), 0u);
    EXPECT_EQ(g_Settle.mouseBack, 1u);
    EXPECT_TRUE(watch.Settling());

    // A removal nobody waited for is the lost mouse; an arrival nobody
    // waited for is told.
    bus.Unplug();
    EXPECT_TRUE(Told({"found", "back", "lost"}));
    bus.Plug();
    EXPECT_TRUE(Told({"found", "back", "lost", "back", "found again"}));
}

TEST_F(MouseLinkWatchTest, TheEndStopsTheNewsOfTheBus)
{
    Start();
    watch.Stop();
    EXPECT_FALSE(watch.Leave());
    bus.Unplug();
    PumpUntil([] { return false; }, 300);
    EXPECT_EQ(owner.told, (std::vector<std::string>{"found"}));
}

} // namespace
} // namespace k47
