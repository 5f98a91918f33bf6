// SPDX-License-Identifier: MIT
#include "app/model/firmware_query.h"

#include "device/device_commands.h"

namespace k47 {

bool FirmwareQuery::Begin(CUSBDriver& usb)
{
    // m_sentAt is taken even when sending fails; RemainingMs ignores it while nothing is pending.
    m_pending = AskFirmwareVersion(usb);
    m_sentAt = usb.Clock().TickCount();
    return m_pending;
}

std::uint32_t FirmwareQuery::RemainingMs(CUSBDriver& usb) const
{
    if (!m_pending)
        return 0;
    // Unsigned: a tick count that wraps still gives the time passed.
    const std::uint32_t passed = usb.Clock().TickCount() - m_sentAt;
    // A start at 0xFFFFFF00 and a tick of 0x100 give 0x200 passed, 512 ms.
    return passed >= kQueryPauseMs ? 0 : kQueryPauseMs - passed;
}

FirmwareAnswer FirmwareQuery::Finish(CUSBDriver& usb)
{
    FirmwareAnswer answer;
    if (!m_pending)
        return answer;
    // Only the rest of the pause is slept.
    if (const std::uint32_t left = RemainingMs(usb))
        usb.Clock().Sleep(left);
    // Pending ends before the read, so a failed read still clears the query.
    m_pending = false;
    answer.answered = ReadFirmwareVersionAnswer(usb, answer.version);
    return answer;
}

} // namespace k47
