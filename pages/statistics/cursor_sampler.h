// SPDX-License-Identifier: MIT
#pragma once
// The statistics page's second thread: it reads the cursor position every
// 500 ms and posts each reading to the page as WM_CURSOR_SAMPLE, x in wParam
// and y in lParam, so both coordinates of one reading arrive together.

#include "framework/win32.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

namespace k47 {

constexpr DWORD kCursorSampleMs = 500;

// The sample a WM_CURSOR_SAMPLE carries.
inline POINT CursorSampleOf(WPARAM wp, LPARAM lp)
{
    return POINT{static_cast<LONG>(static_cast<std::int32_t>(wp)),
                 static_cast<LONG>(static_cast<std::int32_t>(lp))};
}

class CursorSampler {
public:
    // Reads the cursor in screen coordinates; false when there is no reading.
    using ReadCursor = bool (*)(POINT& at);

    CursorSampler() = default;
    ~CursorSampler() { Stop(); }
    CursorSampler(const CursorSampler&) = delete;
    CursorSampler& operator=(const CursorSampler&) = delete;

    // Starts posting to target: one reading at once, then one a period.
    void Start(HWND target, DWORD periodMs = kCursorSampleMs, ReadCursor read = ReadCursorPos);
    // Ends the thread; it is woken from its pause, so this returns at once.
    void Stop();

    static bool ReadCursorPos(POINT& at);

private:
    void Run(HWND target, DWORD periodMs, ReadCursor read);

    std::thread m_thread;
    std::mutex m_lock;
    std::condition_variable m_wake;
    bool m_bStop = false;
};

} // namespace k47
