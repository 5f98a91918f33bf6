// SPDX-License-Identifier: MIT
#include "app/mouse_link_watch.h"

#include "app/model/device_change.h"
#include "device/device_events.h"
#include "device/usb_driver.h"

namespace k47 {
namespace {

// Maps each pause to its window timer id; 0 only for a value outside the four enumerators.
UINT_PTR TimerId(LinkTimer timer)
{
    switch (timer) {
    case LinkTimer::PresenceProbe:
        return CMouseLinkWatch::kPresenceProbeTimer;
    case LinkTimer::StartupRetry:
        return CMouseLinkWatch::kStartupRetryTimer;
    case LinkTimer::ArrivalRetry:
        return CMouseLinkWatch::kArrivalRetryTimer;
    case LinkTimer::ReconnectWatch:
        return CMouseLinkWatch::kReconnectWatchTimer;
    }
    return 0;
}

} // namespace

CMouseLinkWatch::CMouseLinkWatch(CUSBDriver& link, IHidHost& host, IDeviceEvents& events,
                                 ILinkWatchOwner& owner)
    : m_link(link), m_host(host), m_events(events), m_owner(owner)
{
    // Settling() and HoldPointer report nothing until a settle begins.
    g_Settle.settling = 0;
}

CMouseLinkWatch::~CMouseLinkWatch()
{
    // Only a handler that Listen installed is removed, so the lambda holding this never outlives
    // the object.
    if (m_bListening)
        m_events.SetEventHandler(nullptr);
}

void CMouseLinkWatch::ProbeAtStart(HWND window)
{
    // The window is kept for every timer and post that follows.
    m_hWnd = window;
    m_watch.Start();
    // The step that follows waits for the rest of the start-up.
    m_firstStep = m_watch.Probed(IsUsbDevicePresent(m_host, kK47HardwareId),
                                 IsUsbDevicePresent(m_host, kK47OtherModeHardwareId));
}

void CMouseLinkWatch::Listen()
{
    m_bListening = true;
    // Removals pass the expect word without clearing it; only the reconnect watch and
    // DecideArrival change it.
    m_events.SetEventHandler([this](DeviceEvent event, TextView name) {
        if (!IsK47DeviceName(name))
            return;
        if (event == DeviceEvent::Arrived) {
            const LinkStep step = m_watch.Arrived();
            // A return ends the watch over the restart and the tries of an
            // earlier arrival.
            if (step != LinkStep::None) {
                // Killed only while Running, when the arrival starts new tries.
                KillTimer(LinkTimer::ReconnectWatch);
                KillTimer(LinkTimer::ArrivalRetry);
            }
            Run(step);
        } else {
            Run(m_watch.Removed(m_expectReconnect.load()));
        }
    });
}

void CMouseLinkWatch::BeginTries()
{
    // Cleared before running, so a second call runs nothing.
    const LinkStep step = m_firstStep;
    m_firstStep = LinkStep::None;
    Run(step);
}

// Each step either asks m_watch for the next one or ends the loop. Example: Probe finds the mouse,
// OpenLink succeeds, StartupFound starts the bus poll and tells the owner, all in one call.
void CMouseLinkWatch::Run(LinkStep step)
{
    while (step != LinkStep::None) {
        switch (step) {
        case LinkStep::Probe:
            step = m_watch.Probed(IsUsbDevicePresent(m_host, kK47HardwareId),
                                  IsUsbDevicePresent(m_host, kK47OtherModeHardwareId));
            break;
        case LinkStep::OpenLink:
            step = m_watch.Opened(m_link.OpenDevice());
            break;
        case LinkStep::StartTimer:
            StartTimer(m_watch.Timer());
            step = LinkStep::None;
            break;
        case LinkStep::StartupFound:
        case LinkStep::StartupLost:
            // The bus poll timer runs only when the event source gives a nonzero interval.
            if (const std::uint32_t interval = m_events.PollIntervalMs())
                ::SetTimer(m_hWnd, kBusPollTimer, interval, nullptr);
            m_owner.OnStartupEnded(step == LinkStep::StartupFound);
            step = LinkStep::None;
            break;
        case LinkStep::LinkBack: {
            m_owner.OnLinkBack();
            // DecideArrival takes the word by reference; the value it leaves is stored back for
            // later removals and the watch.
            std::uint32_t expect = m_expectReconnect.load();
            const ArrivalStep arrival = DecideArrival(expect);
            m_expectReconnect.store(expect);
            if (arrival == ArrivalStep::Settle) {
                // The settle timer starts only when SettleOnMouseBack gives true.
                if (SettleOnMouseBack())
                    ::SetTimer(m_hWnd, kSettleTimer, kSettlePauseMs, nullptr);
            } else {
                m_owner.OnMouseFound();
            }
            step = LinkStep::None;
            break;
        }
        case LinkStep::CloseLink:
            // Arrival retries stop before the link closes, so none opens it again; the timer
            // started below is the reconnect watch that Removed recorded.
            KillTimer(LinkTimer::ArrivalRetry);
            m_link.CloseDevice();
            StartTimer(m_watch.Timer());
            step = LinkStep::None;
            break;
        case LinkStep::AnnounceLost:
            m_owner.OnMouseLost();
            step = LinkStep::None;
            break;
        case LinkStep::GiveUp:
            ::PostMessageW(m_hWnd, WM_CLOSE, 0, 0);
            step = LinkStep::None;
            break;
        default:
            step = LinkStep::None;
            break;
        }
    }
}

void CMouseLinkWatch::StartTimer(LinkTimer timer)
{
    ::SetTimer(m_hWnd, TimerId(timer), m_watch.TimerMs(), nullptr);
}

void CMouseLinkWatch::KillTimer(LinkTimer timer)
{
    ::KillTimer(m_hWnd, TimerId(timer));
}

// True for the ids handled here; false leaves the timer to the window.
bool CMouseLinkWatch::OnTimer(UINT_PTR id)
{
    for (LinkTimer timer : {LinkTimer::PresenceProbe, LinkTimer::StartupRetry,
                            LinkTimer::ArrivalRetry, LinkTimer::ReconnectWatch}) {
        if (id != TimerId(timer))
            continue;
        // Each pause is a single one.
        KillTimer(timer);
        // exchange takes and clears the word: a restart still awaited after the watch is announced
        // lost, and a later removal is not taken for a restart.
        if (timer == LinkTimer::ReconnectWatch)
            Run(m_watch.ReconnectWatchDue(m_expectReconnect.exchange(0)));
        else
            Run(m_watch.TimerDue(timer));
        return true;
    }
    if (id == kSettleTimer) {
        ::KillTimer(m_hWnd, kSettleTimer);
        EndSettling();
        return true;
    }
    if (id == kBusPollTimer) {
        PollDeviceEvents();
        return true;
    }
    return false;
}

// Timers are killed only the first time, when the loss is newly to be announced.
bool CMouseLinkWatch::Leave()
{
    if (!m_watch.Leave())
        return false;
    KillTimer(LinkTimer::ReconnectWatch);
    KillTimer(LinkTimer::ArrivalRetry);
    return true;
}

void CMouseLinkWatch::Stop()
{
    m_watch.Stop();
    if (m_hWnd) {
        // All six timers are killed, and only when ProbeAtStart gave a window.
        for (UINT_PTR timer : {kBusPollTimer, kPresenceProbeTimer, kStartupRetryTimer,
                               kArrivalRetryTimer, kReconnectWatchTimer, UINT_PTR(kSettleTimer)})
            ::KillTimer(m_hWnd, timer);
    }
    m_events.SetEventHandler(nullptr);
    m_bListening = false;
}

bool CMouseLinkWatch::MouseGoneUnexpectedly() const
{
    // True only with no restart awaited, no other-mode device seen, and the mouse absent from USB.
    return m_expectReconnect.load() == 0 && !m_watch.OtherMode() &&
           !IsUsbDevicePresent(m_host, kK47HardwareId);
}

void CMouseLinkWatch::TransferStarting()
{
    SettleOnTransferStart();
}

void CMouseLinkWatch::TransferDone()
{
    POINT pt{};
    // pt stays at 0, 0 when the cursor position cannot be read; hasCursor tells BeginSettling so.
    const bool hasCursor = ::GetCursorPos(&pt) != FALSE;
    if (BeginSettling(hasCursor, pt.x, pt.y))
        ::SetTimer(m_hWnd, kSettleTimer, kSettlePauseMs, nullptr);
}

bool CMouseLinkWatch::Settling() const
{
    return g_Settle.settling != 0;
}

bool CMouseLinkWatch::HoldPointer()
{
    // False leaves the pointer free; while settling it is pinned at the point the settle stored.
    if (!Settling())
        return false;
    ::SetCursorPos(g_Settle.x, g_Settle.y);
    return true;
}

void CMouseLinkWatch::PollDeviceEvents()
{
    // Arrival and removal show dialogs whose loops run this timer again.
    if (m_bPolling || m_watch.Phase() == LinkPhase::Stopped)
        return;
    // The flag stops a nested poll from the dialogs' message loops.
    m_bPolling = true;
    m_events.Poll();
    m_bPolling = false;
}

} // namespace k47
