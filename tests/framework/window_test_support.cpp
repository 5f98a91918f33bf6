// SPDX-License-Identifier: MIT
#include "framework/window_test_support.h"

namespace k47 {

bool CTestParent::Create(int width, int height)
{
    // A visible popup at (10, 10) of the given size; clipping its children keeps the parent's own
    // painting off them.
    return CreateEx(0, nullptr, L"k47 test parent", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN,
                    RECT{10, 10, 10 + width, 10 + height}, nullptr, 0);
}

int CTestParent::Count(UINT msg) const
{
    int n = 0;
    for (const Posted& p : received)
        n += p.msg == msg ? 1 : 0;
    return n;
}

int CTestParent::CountCommands(UINT code) const
{
    int n = 0;
    // HIWORD of a WM_COMMAND's wParam is the notification code.
    for (const Posted& p : commands)
        n += HIWORD(p.wp) == code ? 1 : 0;
    return n;
}

LRESULT CTestParent::WndProc(UINT msg, WPARAM wp, LPARAM lp)
{
    // A non-zero lParam marks a control's notification; menus and accelerators send zero.
    if (msg == WM_COMMAND && lp)
        commands.push_back(Posted{msg, wp, lp});
    // Messages from WM_USER up to but not including WM_APP (0x8000) are recorded and answered 0
    // without default handling.
    if (msg >= WM_USER && msg < 0x8000) {
        received.push_back(Posted{msg, wp, lp});
        return 0;
    }
    return CWnd::WndProc(msg, wp, lp);
}

void PumpPending()
{
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}

bool PumpUntil(const std::function<bool()>& done, unsigned timeoutMs)
{
    const DWORD start = ::GetTickCount();
    while (!done()) {
        // Unsigned subtraction keeps the elapsed time right across a tick-count wrap.
        if (::GetTickCount() - start > timeoutMs)
            return false;
        PumpPending();
        // Sleeps up to 50 ms or until input arrives, so the loop does not spin while it waits.
        if (!done())
            ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    }
    return true;
}

} // namespace k47
