// SPDX-License-Identifier: MIT
#include "pages/support/off_thread_call.h"

#include "framework/com_apartment.h"
#include "framework/modal_loop.h"
#include "framework/wnd.h"

#include <atomic>
#include <memory>
#include <set>

namespace k47 {

namespace {

struct Job {
    std::function<bool()> call;
    std::atomic<bool> result{false};
};

DWORD WINAPI RunJob(void* param)
{
    // The job is the worker's own: a wait that was stopped does not wait for it.
    std::unique_ptr<std::shared_ptr<Job>> job(static_cast<std::shared_ptr<Job>*>(param));
    CComApartment apartment;
    (*job)->result = (*job)->call();
    return 0;
}

// Every owner's stop, so that the end of the program reaches them all.
std::mutex& StopsMutex()
{
    static std::mutex mutex;
    return mutex;
}
std::set<COffThreadStop*>& Stops()
{
    static std::set<COffThreadStop*> stops;
    return stops;
}

// Waits for the thread while dispatching messages as the message loop does.
// False when stop was signalled or WM_QUIT came first; WM_QUIT is posted
// again for the loop that ends the program.
bool WaitForCall(HANDLE thread, COffThreadStop& stop)
{
    const HANDLE objects[2] = {thread, stop.Event()};
    bool quit = false;
    WPARAM quitCode = 0;
    bool done = false;
    for (;;) {
        const DWORD r =
            ::MsgWaitForMultipleObjectsEx(2, objects, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        if (r == WAIT_OBJECT_0) {
            done = true;
            break;
        }
        if (r != WAIT_OBJECT_0 + 2)
            break;
        MSG msg{};
        while (!quit && ::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                quit = true;
                quitCode = msg.wParam;
                break;
            }
            if (!CWnd::WalkPreTranslateTree(nullptr, msg)) {
                ::TranslateMessage(&msg);
                ::DispatchMessageW(&msg);
            }
        }
        if (quit)
            break;
    }
    if (quit) {
        stop.Stop();
        ::PostQuitMessage(static_cast<int>(quitCode));
    }
    return done && !stop.Stopped();
}

} // namespace

COffThreadStop::COffThreadStop() : m_event(::CreateEventW(nullptr, TRUE, FALSE, nullptr))
{
    std::lock_guard<std::mutex> lock(StopsMutex());
    Stops().insert(this);
}

COffThreadStop::~COffThreadStop()
{
    std::lock_guard<std::mutex> lock(StopsMutex());
    Stops().erase(this);
}

void COffThreadStop::Stop()
{
    std::function<void()> hook;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stopped)
            return;
        m_stopped = true;
        hook = std::move(m_hook);
        m_hook = nullptr;
    }
    if (m_event)
        ::SetEvent(m_event.Get());
    if (hook)
        hook();
}

bool COffThreadStop::Stopped() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_stopped;
}

void COffThreadStop::SetHook(std::function<void()> hook)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_stopped) {
            m_hook = std::move(hook);
            return;
        }
    }
    if (hook)
        hook();
}

void StopOffThreadCalls()
{
    std::lock_guard<std::mutex> lock(StopsMutex());
    for (COffThreadStop* stop : Stops())
        stop->Stop();
}

bool RunOffThread(HWND disable, const std::shared_ptr<COffThreadStop>& stop, OnStop onStop,
                  std::function<bool()> call)
{
    // Nothing new starts once the application ends.
    if (!stop || !stop->Event() || stop->Stopped() || ModalLoopsRefused())
        return false;
    auto job = std::make_shared<Job>();
    job->call = std::move(call);
    auto* owned = new std::shared_ptr<Job>(job);
    CHandle thread(::CreateThread(nullptr, 0, RunJob, owned, 0, nullptr));
    if (!thread) {
        delete owned;
        return false;
    }
    const bool wasEnabled = disable && ::IsWindowEnabled(disable);
    if (wasEnabled)
        ::EnableWindow(disable, FALSE);
    bool done = false;
    {
        // The end of the application stops the wait as it ends a dialog.
        CModalLoop loop([&stop] { stop->Stop(); });
        done = WaitForCall(thread.Get(), *stop);
    }
    if (!done && onStop == OnStop::Finish)
        ::WaitForSingleObject(thread.Get(), INFINITE);
    if (wasEnabled && ::IsWindow(disable))
        ::EnableWindow(disable, TRUE);
    return done && job->result;
}

} // namespace k47
