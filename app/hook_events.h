// SPDX-License-Identifier: MIT
#pragma once
// What the global hooks report to the main window: presses and notches,
// counted in the application's statistics and run as actions on the PC;
// bounces, counted; forwarded input, passed to the shown page. And the
// hooks' own watch: after a stall of this thread, which may have cost them,
// they go in again.

#include "framework/win32.h"

namespace k47 {

class CMouseLinkWatch;
class CPageHost;
class StatisticsBook;
struct Services;

class CHookEvents {
public:
    static constexpr UINT_PTR kHookWatchTimer = 0x4B4B;
    static constexpr UINT kHookWatchMs = 200;
    static constexpr DWORD kHookStallMs = 500;

    // Everything given stays with the caller for the object's life.
    CHookEvents(StatisticsBook& statistics, CPageHost& pages, const CMouseLinkWatch& watch,
                const Services& services);

    // Installs the hooks for window, with both forwarding switches off, and
    // starts their watch.
    void Install(HWND window);
    void Reinstall();
    // The end has begun: no more reinstalling.
    void StopWatch();
    // Switches the forwarding off and removes the hooks.
    void Remove();
    // True when id was the watch's timer.
    bool OnTimer(UINT_PTR id);

    // WM_HOOK_BUTTON, WM_HOOK_BOUNCE and WM_HOOK_INPUT.
    LRESULT OnButton(WPARAM filterCode);
    LRESULT OnBounce(WPARAM pressMessage);
    LRESULT OnInput(WPARAM wp, LPARAM lp);

private:
    StatisticsBook& m_statistics;
    CPageHost& m_pages;
    const CMouseLinkWatch& m_watch;
    const Services& m_services;
    HWND m_hWnd = nullptr;
    DWORD m_dwLastWatch = 0;
};

} // namespace k47
