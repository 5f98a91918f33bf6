// SPDX-License-Identifier: MIT
#pragma once
// The main window's watch over the mouse link: the presence probes and the
// link's tries at start-up, the mouse's arrival and removal with their tries,
// the watch over an expected restart and the settling after a transfer. What
// to do is decided by LinkWatch (app/model/link_watch.h); this class runs its
// pauses as the window's timers and tells the window what it has to show.

#include "app/model/link_watch.h"
#include "framework/win32.h"

#include <atomic>
#include <cstdint>

namespace k47 {

class CUSBDriver;
class IHidHost;
class IDeviceEvents;

// What the window does for the watch.
class ILinkWatchOwner {
public:
    virtual ~ILinkWatchOwner() = default;
    // The start-up's tries have ended; found: the window may show.
    virtual void OnStartupEnded(bool found) = 0;
    // The link is open again after an arrival: what is read from the mouse
    // and the hooks come first.
    virtual void OnLinkBack() = 0;
    // An arrival nobody waited for.
    virtual void OnMouseFound() = 0;
    // The mouse is gone for good.
    virtual void OnMouseLost() = 0;
};

class CMouseLinkWatch {
public:
    static constexpr UINT_PTR kBusPollTimer = 0x4B47;
    static constexpr UINT_PTR kStartupRetryTimer = 0x4B48;
    static constexpr UINT_PTR kArrivalRetryTimer = 0x4B49;
    static constexpr UINT_PTR kReconnectWatchTimer = 0x4B4A;
    static constexpr UINT_PTR kPresenceProbeTimer = 0x4B4C;

    CMouseLinkWatch(CUSBDriver& link, IHidHost& host, IDeviceEvents& events,
                    ILinkWatchOwner& owner);
    // The device events stop reaching a watch that goes.
    ~CMouseLinkWatch();
    CMouseLinkWatch(const CMouseLinkWatch&) = delete;
    CMouseLinkWatch& operator=(const CMouseLinkWatch&) = delete;

    // The first look for the mouse, early in the window's start-up.
    void ProbeAtStart(HWND window);
    // The mouse's arrival and removal reach the watch from now on.
    void Listen();
    // The link's tries from timers: the hooks are in place and must not wait.
    void BeginTries();
    // True when id was one of the watch's timers.
    bool OnTimer(UINT_PTR id);

    // Between the end of the start-up and the lost mouse or the end.
    bool Running() const { return m_watch.Running(); }
    // The lost mouse has been announced; the program is on its way out.
    bool Leaving() const { return m_watch.Phase() == LinkPhase::Leaving; }
    // The lost mouse is to be announced now; false when it has been already.
    bool Leave();
    // The end: no timer, no device news any more.
    void Stop();

    // Set by the transfer while the mouse restarts after a report-rate command.
    std::atomic<std::uint32_t>& ExpectReconnect() { return m_expectReconnect; }
    // A failed transfer whose mouse has left unexpectedly.
    bool MouseGoneUnexpectedly() const;

    // From a successful transfer until the mouse has been back for the
    // settle pause, the apply button and the PC actions rest.
    void TransferStarting();
    void TransferDone();
    bool Settling() const;
    // While settling the pointer stays where it was; true when it was held.
    bool HoldPointer();

private:
    void Run(LinkStep step);
    void StartTimer(LinkTimer timer);
    void KillTimer(LinkTimer timer);
    void PollDeviceEvents();

    CUSBDriver& m_link;
    IHidHost& m_host;
    IDeviceEvents& m_events;
    ILinkWatchOwner& m_owner;
    HWND m_hWnd = nullptr;
    LinkWatch m_watch;
    LinkStep m_firstStep = LinkStep::None;
    std::atomic<std::uint32_t> m_expectReconnect{0};
    bool m_bPolling = false;
    bool m_bListening = false;
};

} // namespace k47
