// SPDX-License-Identifier: MIT
#include "app/shell_worker.h"

#include "framework/com_apartment.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace k47 {

// Shared with the worker, so a worker held up in a call outlives the object.
struct CShellWorker::Queue {
    // Calls are taken from the front of the deque, so they run one at a time in the order they
    // were asked for.
    enum class Kind { Open, Sound };
    struct Call {
        Kind kind;
        Text path;
    };
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Call> calls;
    bool stop = false;
    // The shell is owned by the shared queue, so it lives until the worker's copy of the pointer
    // is gone as well.
    std::unique_ptr<IShell> shell;
};

CShellWorker::CShellWorker(std::unique_ptr<IShell> shell) : m_queue(std::make_shared<Queue>())
{
    m_queue->shell = std::move(shell);
    // The thread is detached and keeps its own copy of the queue, so the destructor never waits
    // for a call under way.
    std::thread([queue = m_queue] {
        // The apartment spans the whole loop, so every shell call runs inside it.
        CComApartment apartment;
        for (;;) {
            Queue::Call call;
            {
                std::unique_lock<std::mutex> lock(queue->mutex);
                queue->wake.wait(lock, [&] { return queue->stop || !queue->calls.empty(); });
                // Stop is checked before the deque, so once it is set no queued call starts.
                if (queue->stop)
                    return;
                call = std::move(queue->calls.front());
                queue->calls.pop_front();
            }
            // The call runs outside the lock, so Open and PlaySoundFile never wait behind a slow
            // call.
            if (call.kind == Queue::Kind::Open)
                queue->shell->Open(call.path);
            else
                queue->shell->PlaySoundFile(call.path);
        }
    }).detach();
}

CShellWorker::~CShellWorker()
{
    {
        std::lock_guard<std::mutex> lock(m_queue->mutex);
        m_queue->stop = true;
        // Calls that have not started are dropped; only one already running finishes.
        m_queue->calls.clear();
    }
    m_queue->wake.notify_all();
}

void CShellWorker::Open(TextView path)
{
    {
        std::lock_guard<std::mutex> lock(m_queue->mutex);
        // The path is copied, since the view may not outlive the call.
        m_queue->calls.push_back({Queue::Kind::Open, Text(path)});
    }
    m_queue->wake.notify_one();
}

void CShellWorker::PlaySoundFile(TextView path)
{
    {
        std::lock_guard<std::mutex> lock(m_queue->mutex);
        m_queue->calls.push_back({Queue::Kind::Sound, Text(path)});
    }
    m_queue->wake.notify_one();
}

} // namespace k47
