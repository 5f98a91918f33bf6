// SPDX-License-Identifier: MIT
#include "pages/support/off_thread_call.h"

#include "framework/com_apartment.h"
#include "framework/kernel_handle.h"
#include "framework/message_wait.h"

#include <memory>

namespace k47 {

namespace {

struct Job {
    std::function<bool()> call;
    bool result = false;
};

DWORD WINAPI RunJob(void* param)
{
    Job& job = *static_cast<Job*>(param);
    CComApartment apartment;
    job.result = job.call();
    return 0;
}

} // namespace

bool RunOffThread(HWND disable, std::function<bool()> call)
{
    auto job = std::make_unique<Job>();
    job->call = std::move(call);
    CHandle thread(::CreateThread(nullptr, 0, RunJob, job.get(), 0, nullptr));
    if (!thread)
        return false;
    const bool wasEnabled = disable && ::IsWindowEnabled(disable);
    if (wasEnabled)
        ::EnableWindow(disable, FALSE);
    // The job lives until the thread that uses it has ended.
    WaitPumpingMessages(thread.Get());
    if (wasEnabled && ::IsWindow(disable))
        ::EnableWindow(disable, TRUE);
    return job->result;
}

} // namespace k47
