// SPDX-License-Identifier: MIT
#pragma once
// When the main window looks for the mouse and tries its link: the presence
// probes and the link's tries at start-up, the tries after an arrival, the
// reaction to a removal and the watch over an expected restart. The window
// does what a step names and reports the result back; the pauses are its
// timers, so nothing here waits.

#include <cstdint>

namespace k47 {

// The start-up looks for the mouse at most twice, 500 ms apart (it may still
// be starting), before it tries the link.
constexpr int kPresenceProbes = 2;
constexpr std::uint32_t kPresenceProbeMs = 500;
// The start-up's tries to open the link, 750 ms apart.
constexpr int kStartupTries = 10;
constexpr std::uint32_t kStartupRetryMs = 750;
// How long an expected restart may keep the mouse away.
constexpr std::uint32_t kReconnectWatchMs = 15000;

enum class LinkPhase {
    Starting, // from the window's creation until the start-up's tries end
    Running,
    Leaving, // the lost mouse has been announced
    Stopped, // the application ends
};

// The pauses the window runs as timers.
enum class LinkTimer { PresenceProbe, StartupRetry, ArrivalRetry, ReconnectWatch };

enum class LinkStep {
    None,         // nothing more now
    Probe,        // look for the mouse on USB; report with Probed
    OpenLink,     // try to open the link; report with Opened
    StartTimer,   // start Timer(); its end comes back as TimerDue
    StartupFound, // the start-up ends with the link open (or the other mode present)
    StartupLost,  // the start-up ends without the mouse
    LinkBack,     // the link is open again after an arrival
    CloseLink,    // an expected removal: close the link and start Timer(), the watch
                  // over the restart
    AnnounceLost, // the mouse is gone: tell the user, then the end
    GiveUp,       // the mouse did not come back after its arrival: the end, no message
};

class LinkWatch {
public:
    LinkPhase Phase() const { return m_phase; }
    bool Running() const { return m_phase == LinkPhase::Running; }
    // The timer a StartTimer step asks for, and its period.
    LinkTimer Timer() const { return m_timer; }
    std::uint32_t TimerMs() const;

    // The window has been created: the first presence probe.
    LinkStep Start();
    // The result of a Probe step; otherMode: a product 0x6B01 device is present.
    LinkStep Probed(bool present, bool otherMode);
    // The result of an OpenLink step.
    LinkStep Opened(bool opened);
    LinkStep TimerDue(LinkTimer timer);

    // The mouse's arrival and removal; expectReconnect is the transfer's word
    // that a restart is under way, cleared here where the return is awaited.
    LinkStep Arrived();
    LinkStep Removed(std::uint32_t expectReconnect);
    // The reconnect watch ran out; expectReconnect as it was taken (and cleared).
    LinkStep ReconnectWatchDue(std::uint32_t expectReconnect);

    // The lost mouse is to be announced; false when it has been, or the end
    // has begun.
    bool Leave();
    // The application ends; nothing is tried any more.
    void Stop() { m_phase = LinkPhase::Stopped; }

    bool OtherMode() const { return m_bOtherMode; }

private:
    LinkStep After(LinkTimer timer);
    enum class Trying { Nothing, Startup, Arrival };

    LinkPhase m_phase = LinkPhase::Starting;
    Trying m_trying = Trying::Nothing;
    LinkTimer m_timer = LinkTimer::PresenceProbe;
    int m_nPresenceProbes = 0;
    bool m_bOtherMode = false;
    int m_nStartupTries = 0;
    std::uint32_t m_nArrivalRetries = 0;
};

} // namespace k47
