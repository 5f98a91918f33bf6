// SPDX-License-Identifier: MIT
#pragma once
// Saves of one block of data on a worker thread of their own. Submit copies
// the data and returns at once; a burst of submits becomes one write of the
// latest copy, started when the schedule says so (SaveSchedule). Flush writes
// what is pending at once and waits for it, so nothing submitted is lost when
// the program ends; the destructor writes what is pending too.

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "config/save_schedule.h"
#include "config/win_errors.h"

namespace k47 {

class IClock;

struct SaveResult {
    std::int32_t error = win::kSuccess; // kSuccess when the target holds the data
    bool wasMissing = false;            // the target did not exist before the write
};

class CoalescingSaver {
public:
    // Runs on the worker; the data is the latest copy submitted.
    using Writer = std::function<SaveResult(const std::vector<std::uint8_t>& data)>;
    // Runs on the worker after each write that no Flush waits for.
    using Reporter = std::function<void(const SaveResult& result)>;

    // The clock must answer TickCount from any thread.
    CoalescingSaver(IClock& clock, SaveTiming timing, Writer write, Reporter report);
    ~CoalescingSaver();
    CoalescingSaver(const CoalescingSaver&) = delete;
    CoalescingSaver& operator=(const CoalescingSaver&) = delete;

    // Copies size bytes for the next write; never waits for a write.
    void Submit(const void* data, std::size_t size);
    // Writes what is pending now (and once more the data of a failed write
    // that nothing newer replaced), waits for every write under way, and
    // returns their result: the first failure, else success. The writes it
    // waits for are not reported.
    SaveResult Flush();

private:
    void Run();
    bool HasWork() const { return m_hasPending || m_retryOnFlush; }

    IClock& m_clock;
    Writer m_write;
    Reporter m_report;

    std::mutex m_mutex;
    std::condition_variable m_wake; // to the worker
    std::condition_variable m_done; // to Flush
    SaveSchedule m_schedule;
    std::vector<std::uint8_t> m_pending;
    bool m_hasPending = false;
    // The data of the last write, kept while it failed and nothing replaced it.
    std::vector<std::uint8_t> m_failed;
    bool m_hasFailed = false;
    bool m_retryOnFlush = false;
    bool m_writing = false;
    int m_flushers = 0;
    SaveResult m_flushResult;
    bool m_stopping = false;
    std::thread m_worker;
};

} // namespace k47
