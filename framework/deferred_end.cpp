// SPDX-License-Identifier: MIT
#include "framework/deferred_end.h"

#include "framework/modal_loop.h"

namespace k47 {

void CDeferredEnd::Request(HWND window, std::function<void()> teardown)
{
    if (m_bRequested)
        return;
    m_bRequested = true;
    m_teardown = std::move(teardown);
    EndModalLoops();
    // The handler asking is the only one on the stack: nothing runs under it.
    if (HandlerDepth() <= 1) {
        TearDown(window);
        return;
    }
    ::SetTimer(window, kTimer, kCheckMs, nullptr);
}

bool CDeferredEnd::OnTimer(HWND window, UINT_PTR id)
{
    if (id != kTimer)
        return false;
    if (!m_teardown) {
        ::KillTimer(window, kTimer);
        return true;
    }
    // A loop still runs under this tick: a transfer or a download that ends
    // by itself, or a dialog opened meanwhile, which is ended again.
    if (HandlerDepth() > 1) {
        EndModalLoops();
        return true;
    }
    TearDown(window);
    return true;
}

void CDeferredEnd::TearDown(HWND window)
{
    ::KillTimer(window, kTimer);
    // Taken out first: a loop the teardown runs (a message about a failed
    // save) may dispatch this timer's last tick.
    std::function<void()> teardown = std::move(m_teardown);
    m_teardown = nullptr;
    if (teardown)
        teardown();
}

} // namespace k47
