// SPDX-License-Identifier: MIT
#include "config/save_schedule.h"

#include <algorithm>

namespace k47 {

namespace {

std::uint32_t Left(std::uint32_t span, std::uint32_t since, std::uint32_t now)
{
    // Unsigned subtraction stays correct across the wrap: with since 0xFFFFFF00 and now 0x100,
    // elapsed is 0x200, which is 512.
    const std::uint32_t elapsed = now - since; // wraps with the tick count
    return elapsed >= span ? 0 : span - elapsed;
}

} // namespace

void SaveSchedule::Changed(std::uint32_t now)
{
    // m_first is set only by the first edit after a write, so the maximum delay counts from that
    // edit.
    if (!m_pending)
        m_first = now;
    m_pending = true;
    m_last = now;
}

std::uint32_t SaveSchedule::DueIn(std::uint32_t now) const
{
    // The write is due when either span runs out. With 400/2000, an edit every 300 ms is still
    // written 2000 ms after the first one.
    return std::min(Left(m_timing.quietMs, m_last, now), Left(m_timing.maxDelayMs, m_first, now));
}

} // namespace k47
