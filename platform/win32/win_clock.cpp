// SPDX-License-Identifier: MIT
#include "platform/win32/win_clock.h"

#include <windows.h>

namespace k47 {
namespace {

#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x00000002
#endif

// The part of a pause waited out by yielding: a timer may wake the thread a
// millisecond or more late, and the protocol's pauses add up over a
// transfer.
constexpr LONGLONG kYieldMicroseconds = 2000;

LONGLONG NowMicroseconds()
{
    static const LONGLONG frequency = [] {
        LARGE_INTEGER f{};
        ::QueryPerformanceFrequency(&f);
        return f.QuadPart > 0 ? f.QuadPart : 1;
    }();
    LARGE_INTEGER now{};
    ::QueryPerformanceCounter(&now);
    return now.QuadPart / frequency * 1000000 + now.QuadPart % frequency * 1000000 / frequency;
}

// Waits us microseconds on a high-resolution waitable timer; false where the
// system has none (before Windows 10 version 1803), and nothing has been
// waited.
bool WaitHighResolution(LONGLONG us)
{
    HANDLE timer = ::CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION,
                                            TIMER_ALL_ACCESS);
    if (!timer)
        return false;
    LARGE_INTEGER due{};
    // Relative, in 100 ns units.
    due.QuadPart = -us * 10;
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
    // The timer wakes the thread a little before the end; yielding covers
    // the rest, so each pause lasts what it asks and no more.
    if (ms == 0) {
        ::Sleep(0);
        return;
    }
    const LONGLONG end = NowMicroseconds() + static_cast<LONGLONG>(ms) * 1000;
    const LONGLONG coarse = static_cast<LONGLONG>(ms) * 1000 - kYieldMicroseconds;
    if (coarse > 0 && !WaitHighResolution(coarse)) {
        ::Sleep(ms);
        return;
    }
    while (NowMicroseconds() < end)
        ::SwitchToThread();
}

} // namespace k47
