// SPDX-License-Identifier: MIT
#include "framework/message_wait.h"

#include "framework/wnd.h"

namespace k47 {

// Blocks until object is signalled or the wait fails, while dispatching this thread's messages so
// its windows keep working.
void WaitPumpingMessages(HANDLE object)
{
    bool quit = false;
    WPARAM quitCode = 0;
    for (;;) {
        const DWORD r =
            ::MsgWaitForMultipleObjectsEx(1, &object, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        if (r == WAIT_OBJECT_0 || r == WAIT_FAILED)
            break;
        MSG msg{};
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                quit = true;
                quitCode = msg.wParam;
                // WM_QUIT does not end the wait; its code is kept and posted again after the wait,
                // so the outer loop still ends.
                continue;
            }
            if (!CWnd::WalkPreTranslateTree(nullptr, msg)) {
                ::TranslateMessage(&msg);
                ::DispatchMessageW(&msg);
            }
        }
    }
    if (quit)
        ::PostQuitMessage(static_cast<int>(quitCode));
}

} // namespace k47
