// SPDX-License-Identifier: MIT
#include "app/tray_icon.h"

#include "controls/xp_menu.h"

#include <cwchar>

namespace k47 {
namespace {

// Icon resources of the tray menu's items.
constexpr std::uint32_t kTrayConfigIcon = 134;
constexpr std::uint32_t kTrayExitIcon = 133;
constexpr UINT kBalloonMs = 5000;

bool ShellNotify(DWORD action, const NOTIFYICONDATAW& data)
{
    NOTIFYICONDATAW copy = data;
    return ::Shell_NotifyIconW(action, &copy) != FALSE;
}

} // namespace

CTrayIcon::CTrayIcon() : CTrayIcon(ShellNotify) {}

CTrayIcon::CTrayIcon(Notify notify) : m_notify(std::move(notify))
{
    // A restarted shell tells every top-level window so.
    m_nRestartMessage = ::RegisterWindowMessageW(L"TaskbarCreated");
}

CTrayIcon::~CTrayIcon()
{
    Remove();
}

bool CTrayIcon::Add(HWND window, UINT callback, HICON icon, const wchar_t* title)
{
    m_nid = NOTIFYICONDATAW{};
    m_nid.cbSize = sizeof(m_nid);
    m_nid.hWnd = window;
    m_nid.uID = 0;
    m_nid.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP | NIF_INFO;
    m_nid.uCallbackMessage = callback;
    m_nid.hIcon = icon;
    wcsncpy(m_nid.szTip, title, ARRAYSIZE(m_nid.szTip) - 1);
    wcsncpy(m_nid.szInfo, title, ARRAYSIZE(m_nid.szInfo) - 1);
    wcsncpy(m_nid.szInfoTitle, L"Running", ARRAYSIZE(m_nid.szInfoTitle) - 1);
    m_nid.uTimeout = kBalloonMs;
    m_nid.dwInfoFlags = NIIF_INFO;
    // The utility runs elevated: the shell's word comes from a lower level
    // and would be filtered out.
    if (m_nRestartMessage)
        ::ChangeWindowMessageFilterEx(window, m_nRestartMessage, MSGFLT_ALLOW, nullptr);
    m_bWanted = true;
    m_bAdded = m_notify(NIM_ADD, m_nid);
    return m_bAdded;
}

void CTrayIcon::Remove()
{
    m_bWanted = false;
    if (m_bAdded)
        m_notify(NIM_DELETE, m_nid);
    m_bAdded = false;
}

bool CTrayIcon::OnShellRestarted(UINT msg)
{
    if (msg == 0 || msg != m_nRestartMessage)
        return false;
    if (!m_bWanted)
        return true;
    // The balloon announced the start; a new shell only needs the icon back.
    NOTIFYICONDATAW again = m_nid;
    again.uFlags &= ~UINT(NIF_INFO);
    m_bAdded = m_notify(NIM_ADD, again);
    return true;
}

LRESULT CTrayIcon::OnNotify(LPARAM lp, const std::function<bool()>& showWindow, bool ending)
{
    switch (static_cast<UINT>(lp)) {
    case WM_LBUTTONDBLCLK:
        return showWindow() ? 1 : 0;
    case WM_RBUTTONUP:
        if (!ending)
            ShowMenu();
        return 1;
    default:
        return 1;
    }
}

void CTrayIcon::ShowMenu()
{
    CXPMenu menu;
    if (!menu.CreatePopupMenu())
        return;
    const XPMenuItemData config{kTrayConfigIcon, kTrayConfigIcon, L"Config"};
    const XPMenuItemData exit{kTrayExitIcon, kTrayExitIcon, L"Exit"};
    menu.AppendItem(kCmdConfig, &config);
    menu.AppendItem(kCmdExit, &exit);
    POINT pt{};
    ::GetCursorPos(&pt);
    // A menu of a window in the background would not close when the user
    // clicks elsewhere.
    ::SetForegroundWindow(m_nid.hWnd);
    menu.TrackPopupMenu(TPM_RIGHTBUTTON, pt.x, pt.y, m_nid.hWnd);
    ::PostMessageW(m_nid.hWnd, WM_NULL, 0, 0);
}

} // namespace k47
