// SPDX-License-Identifier: MIT
#pragma once
// The utility's icon in the notification area: added with its tip and the
// start-up balloon, removed at the end, added again when the desktop's shell
// restarts (a new shell knows no icon of the old one), and its menu.

#include "framework/win32.h"

#include <shellapi.h>

#include <functional>

namespace k47 {

class CTrayIcon {
public:
    // The tray menu's commands, sent to the window as WM_COMMAND.
    static constexpr UINT kCmdConfig = 24576;
    static constexpr UINT kCmdExit = 24577;

    // What the shell is asked; Shell_NotifyIconW in the program.
    using Notify = std::function<bool(DWORD action, const NOTIFYICONDATAW& data)>;

    CTrayIcon();
    explicit CTrayIcon(Notify notify);
    ~CTrayIcon();
    CTrayIcon(const CTrayIcon&) = delete;
    CTrayIcon& operator=(const CTrayIcon&) = delete;

    // Adds the icon of window, whose callback message is callback, with the
    // title as its tip and the "Running" balloon. The icon stays the caller's.
    bool Add(HWND window, UINT callback, HICON icon, const wchar_t* title);
    // Takes the icon out; nothing brings it back afterwards.
    void Remove();
    bool IsAdded() const { return m_bAdded; }

    // True for the shell's word that it has (re)started, after which the
    // icon, when it is wanted, is added again without the balloon.
    bool OnShellRestarted(UINT msg);

    // The icon's callback message, which a second start sends too: a double
    // click answers whether showWindow brought the window (1) or not (0);
    // the right button opens the menu, unless the application ends; 1 else.
    LRESULT OnNotify(LPARAM lp, const std::function<bool()>& showWindow, bool ending);

    // The "Config" and "Exit" menu at the cursor; the pick goes to the window.
    void ShowMenu();

private:
    Notify m_notify;
    NOTIFYICONDATAW m_nid{};
    // The icon is wanted from Add until Remove.
    bool m_bWanted = false;
    bool m_bAdded = false;
    UINT m_nRestartMessage = 0;
};

} // namespace k47
