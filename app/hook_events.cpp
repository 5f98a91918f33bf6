// SPDX-License-Identifier: MIT
#include "app/hook_events.h"

#include "app/input_hooks.h"
#include "app/model/input_hooks.h"
#include "app/model/pc_action.h"
#include "app/mouse_link_watch.h"
#include "config/hook_switches.h"
#include "config/services.h"
#include "config/shell.h"
#include "pages/common/page_host.h"
#include "pages/model/statistics_book.h"

namespace k47 {

CHookEvents::CHookEvents(StatisticsBook& statistics, CPageHost& pages, const CMouseLinkWatch& watch,
                         const Services& services)
    : m_statistics(statistics), m_pages(pages), m_watch(watch), m_services(services)
{
}

void CHookEvents::Install(HWND window)
{
    m_hWnd = window;
    InstallHooks(m_hWnd);
    StopForwarding();
    // The watch measures from now, so the first tick does not take the time before Install for a
    // stall.
    m_dwLastWatch = ::GetTickCount();
    ::SetTimer(m_hWnd, kHookWatchTimer, kHookWatchMs, nullptr);
}

void CHookEvents::Reinstall()
{
    RemoveHooks();
    InstallHooks(m_hWnd);
}

void CHookEvents::StopWatch()
{
    // Before Install m_hWnd is null and there is no timer to kill.
    if (m_hWnd)
        ::KillTimer(m_hWnd, kHookWatchTimer);
}

void CHookEvents::Remove()
{
    StopWatch();
    StopForwarding();
    RemoveHooks();
}

bool CHookEvents::OnTimer(UINT_PTR id)
{
    if (id != kHookWatchTimer)
        return false;
    // Windows drops a low-level hook whose call waited too long; after any
    // such stall the hooks go in again.
    const DWORD now = ::GetTickCount();
    // The timer ticks about every 200 ms, so a gap over 500 ms means this thread was held up: last
    // 1000, now 1700 gives 700 and a reinstall. Unsigned subtraction keeps the gap right across
    // the tick counter's wrap.
    if (now - m_dwLastWatch > kHookStallMs)
        Reinstall();
    m_dwLastWatch = now;
    return true;
}

LRESULT CHookEvents::OnButton(WPARAM filterCode)
{
    // While the link watch settles, presses are dropped: neither counted nor acted on.
    if (m_watch.Settling())
        return 1;
    // Counted first, then turned into a PC action; any other action kind does nothing here.
    m_statistics.Count(static_cast<std::uint32_t>(filterCode));
    const PcAction action = DecidePcAction(static_cast<std::uint32_t>(filterCode));
    if (action.kind == PcAction::Kind::PlaySound)
        Need(m_services.shell).PlaySoundFile(action.path);
    else if (action.kind == PcAction::Kind::Open)
        Need(m_services.shell).Open(action.path);
    return 1;
}

LRESULT CHookEvents::OnBounce(WPARAM pressMessage)
{
    if (m_watch.Settling())
        return 1;
    m_statistics.CountBounce(static_cast<std::uint32_t>(pressMessage));
    return 1;
}

LRESULT CHookEvents::OnInput(WPARAM wp, LPARAM lp)
{
    // Forwarded input reaches the pages even while the link settles.
    m_pages.RouteHookInput(wp, lp);
    return 1;
}

} // namespace k47
