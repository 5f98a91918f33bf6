// SPDX-License-Identifier: MIT
#include "app/model/device_change.h"

#include "device/usb_driver.h"

namespace k47 {

SettleState g_Settle;

bool IsK47DeviceName(TextView deviceName)
{
    return ContainsNoCase(deviceName, kK47HardwareId);
}

ArrivalStep DecideArrival(std::uint32_t& expectReconnect)
{
    // A nonzero expectReconnect marks this arrival as the awaited return; clearing it makes the
    // next arrival an announced one.
    if (expectReconnect != 0) {
        expectReconnect = 0;
        return ArrivalStep::Settle;
    }
    return ArrivalStep::AnnounceFound;
}

RemovalStep DecideRemoval(std::uint32_t expectReconnect)
{
    // Removal leaves expectReconnect set, so the arrival that follows is still recognised as the
    // return.
    return expectReconnect != 0 ? RemovalStep::CloseLink : RemovalStep::AnnounceEnd;
}

void SettleOnTransferStart()
{
    g_Settle.mouseBack = 0;
}

bool BeginSettling(bool hasCursor, std::int32_t x, std::int32_t y)
{
    if (!hasCursor)
        return false;
    g_Settle.x = x;
    g_Settle.y = y;
    g_Settle.settling = 1;
    // Completion first: false here, and SettleOnMouseBack later returns true. Mouse first:
    // mouseBack is already 1, so true here.
    return g_Settle.mouseBack != 0;
}

bool SettleOnMouseBack()
{
    g_Settle.mouseBack = 1;
    return g_Settle.settling != 0;
}

void EndSettling()
{
    // Both flags drop, so the next transfer starts from nothing.
    g_Settle.settling = 0;
    g_Settle.mouseBack = 0;
}

} // namespace k47
