// SPDX-License-Identifier: MIT
#include "pages/statistics/cursor_sampler.h"

#include "config/window_messages.h"

#include <chrono>

namespace k47 {

bool CursorSampler::ReadCursorPos(POINT& at)
{
    return ::GetCursorPos(&at) != FALSE;
}

void CursorSampler::Start(HWND target, DWORD periodMs, ReadCursor read)
{
    // Joins any earlier thread first, because assigning to a still-joinable std::thread would
    // terminate the program.
    Stop();
    m_bStop = false;
    m_thread = std::thread([this, target, periodMs, read] { Run(target, periodMs, read); });
}

void CursorSampler::Stop()
{
    {
        std::lock_guard<std::mutex> hold(m_lock);
        // The flag is set under the lock so that Run cannot miss it between checking the predicate
        // and starting its wait.
        m_bStop = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void CursorSampler::Run(HWND target, DWORD periodMs, ReadCursor read)
{
    std::unique_lock<std::mutex> hold(m_lock);
    while (!m_bStop) {
        // The lock is released while reading and posting, so Stop is never held up by a slow
        // reading.
        hold.unlock();
        // A failed reading (another desktop has the input) is no movement.
        POINT at{};
        if (read(at))
            ::PostMessageW(target, WM_CURSOR_SAMPLE,
                           static_cast<WPARAM>(static_cast<std::int32_t>(at.x)),
                           static_cast<LPARAM>(static_cast<std::int32_t>(at.y)));
        hold.lock();
        // The predicate makes a notify from Stop end the pause early instead of waiting out the
        // period.
        m_wake.wait_for(hold, std::chrono::milliseconds(periodMs), [this] { return m_bStop; });
    }
}

} // namespace k47
