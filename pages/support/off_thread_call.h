// SPDX-License-Identifier: MIT
#pragma once
// A slow call (a download, the shell, reading the update document) run on a
// worker of its own while the user-interface thread keeps pumping: the
// low-level hooks run there and must keep being answered. The window given is
// disabled meanwhile, as a modal dialog disables its owner, so the user cannot
// start another call. The wait ends at once when the call is stopped (the
// page going, the program's end): the worker then finishes on its own.

#include "framework/win32.h"
#include "platform/win32/kernel_handle.h"

#include <functional>
#include <memory>
#include <mutex>

namespace k47 {

// The stop of the calls of one owner (a page), shared with their workers.
class COffThreadStop {
public:
    COffThreadStop();
    ~COffThreadStop();
    COffThreadStop(const COffThreadStop&) = delete;
    COffThreadStop& operator=(const COffThreadStop&) = delete;

    // Stops the waits at once and runs the call's stop hook (a download
    // closes its connection). Later calls of this owner do not start.
    void Stop();
    bool Stopped() const;
    // The hook that makes the running call give up; cleared with nullptr.
    // Run at once when the stop came first.
    void SetHook(std::function<void()> hook);
    HANDLE Event() const { return m_event.Get(); }

private:
    CHandle m_event;
    mutable std::mutex m_mutex;
    bool m_stopped = false;
    std::function<void()> m_hook;
};

// Stops the calls of every owner there is now: the session ends or the
// program closes.
void StopOffThreadCalls();

// What a stopped wait does with a call still running.
enum class OnStop {
    Leave,  // returns at once; the call owns all it uses and ends on its own
    Finish, // waits for the call (a short one that uses the caller's data)
};

// Runs call on a new thread in a COM apartment and returns its result once it
// has ended; false when no thread could be started or when stop (or the end
// of the program, or a WM_QUIT seen while waiting) ended the wait first.
bool RunOffThread(HWND disable, const std::shared_ptr<COffThreadStop>& stop, OnStop onStop,
                  std::function<bool()> call);

} // namespace k47
