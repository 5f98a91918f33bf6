// SPDX-License-Identifier: MIT
#include "config/coalescing_saver.h"

#include <chrono>
#include <cstring>

#include "config/clock.h"

namespace k47 {

namespace {

void Merge(SaveResult& into, const SaveResult& result)
{
    // The first error is kept: failures A then B give A. wasMissing stays set once any write
    // reports it.
    if (into.error == win::kSuccess)
        into.error = result.error;
    into.wasMissing = into.wasMissing || result.wasMissing;
}

} // namespace

CoalescingSaver::CoalescingSaver(IClock& clock, SaveTiming timing, Writer write, Reporter report)
    : m_clock(clock), m_write(std::move(write)), m_report(std::move(report)), m_schedule(timing)
{
    m_worker = std::thread([this] { Run(); });
}

CoalescingSaver::~CoalescingSaver()
{
    {
        // A failed write is tried again only when someone waits to hear how it went.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_hasFailed = false;
    }
    // Flush writes what is pending at once, whatever the schedule; only then is the worker told to
    // stop.
    Flush();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    m_worker.join();
}

void CoalescingSaver::Submit(const void* data, std::size_t size)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pending.resize(size);
        // A size of zero still submits an empty block that gets written.
        if (size > 0)
            std::memcpy(m_pending.data(), data, size);
        m_hasPending = true;
        // Newer data replaces what a failed write could not store.
        m_hasFailed = false;
        m_retryOnFlush = false;
        m_schedule.Changed(m_clock.TickCount());
    }
    m_wake.notify_all();
}

SaveResult CoalescingSaver::Flush()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // The first of several waiting Flush calls resets the result; all of them share the merge of
    // every write made while any waits.
    if (m_flushers++ == 0)
        m_flushResult = SaveResult{};
    m_retryOnFlush = m_retryOnFlush || m_hasFailed;
    m_wake.notify_all();
    // A Submit during the wait adds work, and the wait lasts until that is written too.
    m_done.wait(lock, [this] { return !m_writing && !HasWork(); });
    const SaveResult result = m_flushResult;
    --m_flushers;
    return result;
}

void CoalescingSaver::Run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        // A waiting Flush skips the schedule.
        if (m_flushers > 0 && HasWork()) {
            // Write at once.
        } else if (m_hasPending) {
            // A wait of zero means the write is due and falls through to it.
            const std::uint32_t wait = m_schedule.DueIn(m_clock.TickCount());
            if (wait > 0) {
                m_wake.wait_for(lock, std::chrono::milliseconds(wait));
                continue;
            }
        } else if (m_stopping) {
            return;
        } else {
            m_wake.wait(lock);
            continue;
        }

        std::vector<std::uint8_t> data;
        if (m_hasPending) {
            data.swap(m_pending);
            m_hasPending = false;
            m_schedule.Started();
        } else {
            // Reached only through m_retryOnFlush, so the retry writes the kept data of the failed
            // write.
            data.swap(m_failed);
        }
        m_hasFailed = false;
        m_retryOnFlush = false;
        m_writing = true;
        // The write runs unlocked, so Submit and Flush do not wait for the disk.
        lock.unlock();
        const SaveResult result = m_write(data);
        lock.lock();
        m_writing = false;
        // Failed data is kept only when nothing newer has arrived during the write; newer data
        // will be written anyway.
        if (result.error != win::kSuccess && !m_hasPending) {
            m_failed.swap(data);
            m_hasFailed = true;
        }
        if (m_flushers > 0) {
            Merge(m_flushResult, result);
            m_done.notify_all();
        } else if (m_report) {
            // The reporter runs unlocked, so it may call Submit without waiting on this thread's
            // own lock.
            lock.unlock();
            m_report(result);
            lock.lock();
        }
    }
}

} // namespace k47
