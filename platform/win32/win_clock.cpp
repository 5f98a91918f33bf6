// SPDX-License-Identifier: MIT
#include "platform/win32/win_clock.h"

#include <windows.h>

namespace k47 {
namespace {

#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x00000002
#endif

// Waits ms on a high-resolution waitable timer; false where the system has
// none (before Windows 10 version 1803), and nothing has been waited.
bool WaitHighResolution(std::uint32_t ms)
{
    HANDLE timer = ::CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION,
                                            TIMER_ALL_ACCESS);
    if (!timer)
        return false;
    LARGE_INTEGER due{};
    // Relative, in 100 ns units.
    due.QuadPart = -static_cast<LONGLONG>(ms) * 10000;
    const bool waited = ::SetWaitableTimer(timer, &due, 0, nullptr, nullptr, FALSE) &&
                        ::WaitForSingleObject(timer, INFINITE) == WAIT_OBJECT_0;
    ::CloseHandle(timer);
    return waited;
}

} // namespace

std::uint32_t WinClock::TickCount()
{
    return ::GetTickCount();
}

void WinClock::Sleep(std::uint32_t ms)
{
    // Sleep ends on a tick of the system timer, 15.6 ms apart unless a program
    // asked for finer ones: the protocol's 50 ms pauses would last up to
    // 62.5 ms each and a transfer a quarter longer than its pauses.
    if (ms == 0 || !WaitHighResolution(ms))
        ::Sleep(ms);
}

} // namespace k47
