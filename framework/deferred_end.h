// SPDX-License-Identifier: MIT
#pragma once
// The end of a window that hosts pages whose handlers run nested loops (a
// panel, a message, a file dialog, a menu): the request ends every loop, and
// the teardown runs only once none is left under it, so no page is destroyed
// while one of its handlers still runs.

#include "framework/win32.h"

#include <functional>

namespace k47 {

class CDeferredEnd {
public:
    static constexpr UINT_PTR kTimer = 0x4B4D;
    // How often the window looks whether every loop has returned.
    static constexpr UINT kCheckMs = 50;

    // Ends every loop of the thread and runs teardown: at once when the
    // caller runs under no loop, otherwise from window's timer once the last
    // loop has returned. Later requests do nothing.
    void Request(HWND window, std::function<void()> teardown);
    // For window's WM_TIMER; true when id is the end's timer.
    bool OnTimer(HWND window, UINT_PTR id);
    bool Requested() const { return m_bRequested; }

private:
    void TearDown(HWND window);

    bool m_bRequested = false;
    std::function<void()> m_teardown;
};

} // namespace k47
