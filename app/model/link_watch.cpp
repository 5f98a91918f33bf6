// SPDX-License-Identifier: MIT
#include "app/model/link_watch.h"

#include "app/model/device_change.h"

namespace k47 {

// Gives the period of the timer last recorded by After or Removed; the final 0 is reached only by
// a value outside the four enumerators.
std::uint32_t LinkWatch::TimerMs() const
{
    switch (m_timer) {
    case LinkTimer::PresenceProbe:
        return kPresenceProbeMs;
    case LinkTimer::StartupRetry:
        return kStartupRetryMs;
    case LinkTimer::ArrivalRetry:
        return kArrivalRetryMs;
    case LinkTimer::ReconnectWatch:
        return kReconnectWatchMs;
    }
    return 0;
}

// Records the pause so that the window, on the StartTimer step, reads it back through Timer() and
// TimerMs().
LinkStep LinkWatch::After(LinkTimer timer)
{
    m_timer = timer;
    return LinkStep::StartTimer;
}

// Every counter and the pending try start over, so the first Probed counts as probe 1 and the
// tries get their full number.
LinkStep LinkWatch::Start()
{
    m_phase = LinkPhase::Starting;
    m_trying = Trying::Nothing;
    m_nPresenceProbes = 0;
    m_nStartupTries = 0;
    m_nArrivalRetries = 0;
    return LinkStep::Probe;
}

// The probe count and otherMode are kept in any phase; the last otherMode decides StartupFound or
// StartupLost once the start-up's tries run out.
LinkStep LinkWatch::Probed(bool present, bool otherMode)
{
    ++m_nPresenceProbes;
    m_bOtherMode = otherMode;
    if (m_phase != LinkPhase::Starting)
        return LinkStep::None;
    // A pause follows a look that finds nothing, the second one too.
    if (!present)
        return After(LinkTimer::PresenceProbe);
    // A present mouse skips the pause: TimerDue is called at once, so the first open try follows
    // the probe without waiting.
    m_trying = Trying::Startup;
    return TimerDue(LinkTimer::StartupRetry);
}

LinkStep LinkWatch::Opened(bool opened)
{
    // The pending try is taken and cleared first, so one result is used once; an Opened with no
    // try pending gives None.
    const Trying trying = m_trying;
    m_trying = Trying::Nothing;
    if (m_phase == LinkPhase::Stopped)
        return LinkStep::None;
    if (trying == Trying::Startup && m_phase == LinkPhase::Starting) {
        if (!opened)
            return After(LinkTimer::StartupRetry);
        m_phase = LinkPhase::Running;
        return LinkStep::StartupFound;
    }
    if (trying == Trying::Arrival && m_phase == LinkPhase::Running) {
        if (opened)
            return LinkStep::LinkBack;
        // The counter was reset by Arrived and the first failure counts 1, so GiveUp comes on
        // failure kArrivalRetries + 1, after the first try and kArrivalRetries retries.
        if (++m_nArrivalRetries > kArrivalRetries)
            return LinkStep::GiveUp;
        return After(LinkTimer::ArrivalRetry);
    }
    return LinkStep::None;
}

LinkStep LinkWatch::TimerDue(LinkTimer timer)
{
    switch (timer) {
    case LinkTimer::PresenceProbe:
        if (m_phase != LinkPhase::Starting)
            return LinkStep::None;
        // Example: probe 1 finds nothing, 500 ms, count 1 < 2 gives Probe; probe 2 finds nothing,
        // 500 ms, count 2 falls through to the link tries anyway.
        if (m_nPresenceProbes < kPresenceProbes)
            return LinkStep::Probe;
        return TimerDue(LinkTimer::StartupRetry);
    case LinkTimer::StartupRetry:
        if (m_phase != LinkPhase::Starting)
            return LinkStep::None;
        // Each failed try starts the 750 ms pause; at the tenth failure the count is 10 and the
        // start-up ends.
        if (m_nStartupTries < kStartupTries) {
            ++m_nStartupTries;
            m_trying = Trying::Startup;
            return LinkStep::OpenLink;
        }
        // The start-up ends in Running either way; a device in the other mode counts as found.
        m_phase = LinkPhase::Running;
        return m_bOtherMode ? LinkStep::StartupFound : LinkStep::StartupLost;
    case LinkTimer::ArrivalRetry:
        if (m_phase != LinkPhase::Running)
            return LinkStep::None;
        m_trying = Trying::Arrival;
        return LinkStep::OpenLink;
    case LinkTimer::ReconnectWatch:
        // Only ReconnectWatchDue knows whether the restart was awaited.
        return LinkStep::None;
    }
    return LinkStep::None;
}

LinkStep LinkWatch::Arrived()
{
    // The start-up's own tries find the mouse; a leaving program meets no one.
    if (m_phase != LinkPhase::Running)
        return LinkStep::None;
    // Each arrival gets the full number of retries, whatever an earlier one used.
    m_nArrivalRetries = 0;
    m_trying = Trying::Arrival;
    return LinkStep::OpenLink;
}

LinkStep LinkWatch::Removed(std::uint32_t expectReconnect)
{
    if (m_phase != LinkPhase::Running)
        return LinkStep::None;
    if (DecideRemoval(expectReconnect) == RemovalStep::CloseLink) {
        // A restart that never ends is a mouse gone for good.
        m_timer = LinkTimer::ReconnectWatch;
        return LinkStep::CloseLink;
    }
    return LinkStep::AnnounceLost;
}

LinkStep LinkWatch::ReconnectWatchDue(std::uint32_t expectReconnect)
{
    // A 0 means the awaited return already came and cleared the word, so the watch ends silently.
    if (m_phase != LinkPhase::Running || expectReconnect == 0)
        return LinkStep::None;
    return LinkStep::AnnounceLost;
}

// Gives true once, from Starting or Running; later calls change nothing.
bool LinkWatch::Leave()
{
    if (m_phase == LinkPhase::Leaving || m_phase == LinkPhase::Stopped)
        return false;
    m_phase = LinkPhase::Leaving;
    m_trying = Trying::Nothing;
    return true;
}

} // namespace k47
