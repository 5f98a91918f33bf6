// SPDX-License-Identifier: MIT
#include "config/coalescing_saver.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "config/clock.h"

namespace k47 {
namespace {

TEST(SaveScheduleTest, BurstIsDueAfterItsQuietPeriodOrItsLongestDelay)
{
    // Edits at the given ticks, then the wait asked for at a later tick.
    struct Case {
        const char* name;
        std::vector<std::uint32_t> edits;
        std::uint32_t now;
        std::uint32_t dueIn;
    } cases[] = {
        {"one edit, at once", {1000}, 1000, 400},
        {"one edit, later", {1000}, 1300, 100},
        {"one edit, quiet period over", {1000}, 1400, 0},
        {"each edit restarts the quiet period", {1000, 1300}, 1400, 300},
        {"steady edits meet the longest delay",
         {1000, 1300, 1600, 1900, 2200, 2500, 2800},
         2900,
         100},
        {"longest delay over", {1000, 1300, 1600, 1900, 2200, 2500, 2800, 3000}, 3000, 0},
        {"tick count wraps", {0xFFFFFF00u}, 0x40u, 80},
        {"long past", {1000}, 900000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveSchedule schedule(SaveTiming{400, 2000});
        EXPECT_FALSE(schedule.Pending());
        for (std::uint32_t at : c.edits)
            schedule.Changed(at);
        ASSERT_TRUE(schedule.Pending());
        EXPECT_EQ(schedule.DueIn(c.now), c.dueIn);
    }
}

TEST(SaveScheduleTest, WriteStartsAFreshBurst)
{
    SaveSchedule schedule(SaveTiming{400, 2000});
    schedule.Changed(1000);
    schedule.Changed(2900);
    EXPECT_EQ(schedule.DueIn(3000), 0u);
    schedule.Started();
    EXPECT_FALSE(schedule.Pending());
    // The next edit waits its own quiet period, not the old burst's delay.
    schedule.Changed(3100);
    EXPECT_EQ(schedule.DueIn(3100), 400u);
}

// A tick count the test moves while the worker reads it.
class SteppedClock : public IClock {
public:
    std::uint32_t TickCount() override { return m_now.load(); }
    void Sleep(std::uint32_t) override { ADD_FAILURE() << "a save sleeps"; }
    void Set(std::uint32_t now) { m_now.store(now); }

private:
    std::atomic<std::uint32_t> m_now{5000};
};

// The file seam of the saver: records every write with its thread, can be held
// in the middle of a write and can fail.
class RecordingWriter {
public:
    CoalescingSaver::Writer Writer()
    {
        return [this](const std::vector<std::uint8_t>& data) {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_writes.push_back(data);
            m_threads.push_back(std::this_thread::get_id());
            m_changed.notify_all();
            m_changed.wait(lock, [this] { return !m_held; });
            SaveResult result;
            if (!m_errors.empty()) {
                result.error = m_errors.front();
                m_errors.erase(m_errors.begin());
            }
            return result;
        };
    }
    CoalescingSaver::Reporter Reporter()
    {
        return [this](const SaveResult& result) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_reports.push_back(result.error);
            m_changed.notify_all();
        };
    }

    void Hold()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_held = true;
    }
    void Release()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_held = false;
        m_changed.notify_all();
    }
    void FailNext(std::int32_t error)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_errors.push_back(error);
    }
    // Waits, generously, until there are count writes and reports.
    bool WaitFor(std::size_t writes, std::size_t reports = 0)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(20), [&] {
            return m_writes.size() >= writes && m_reports.size() >= reports;
        });
    }
    std::vector<std::vector<std::uint8_t>> Writes()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_writes;
    }
    std::vector<std::thread::id> Threads()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_threads;
    }
    std::vector<std::int32_t> Reports()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_reports;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_held = false;
    std::vector<std::int32_t> m_errors;
    std::vector<std::vector<std::uint8_t>> m_writes;
    std::vector<std::thread::id> m_threads;
    std::vector<std::int32_t> m_reports;
};

std::vector<std::uint8_t> Data(std::uint8_t fill, std::size_t size = 4104)
{
    return std::vector<std::uint8_t>(size, fill);
}

class CoalescingSaverTest : public ::testing::Test {
protected:
    void Submit(CoalescingSaver& saver, std::uint8_t fill)
    {
        const auto data = Data(fill);
        saver.Submit(data.data(), data.size());
    }

    SteppedClock clock;
    RecordingWriter disk;
    // The clock never reaches the due time unless a case moves it.
    const SaveTiming timing{400, 2000};
};

TEST_F(CoalescingSaverTest, BurstIsOneWriteOfTheLatestDataOffTheCallersThread)
{
    CoalescingSaver saver(clock, timing, disk.Writer(), disk.Reporter());
    for (std::uint8_t digit : {7, 70, 200, 201, 99})
        Submit(saver, digit);
    EXPECT_EQ(saver.Flush().error, win::kSuccess);
    ASSERT_EQ(disk.Writes(), std::vector<std::vector<std::uint8_t>>{Data(99)});
    EXPECT_NE(disk.Threads()[0], std::this_thread::get_id());
    // Nothing pending: a second flush writes nothing.
    saver.Flush();
    EXPECT_EQ(disk.Writes().size(), 1u);
    EXPECT_TRUE(disk.Reports().empty());
}

TEST_F(CoalescingSaverTest, WritesOnItsOwnOnceTheEditsPause)
{
    CoalescingSaver saver(clock, timing, disk.Writer(), disk.Reporter());
    clock.Set(10000);
    Submit(saver, 1);
    clock.Set(10300);
    Submit(saver, 2);
    clock.Set(10700);
    // The worker sees the quiet period over at its next look, within 400 ms.
    ASSERT_TRUE(disk.WaitFor(1, 1));
    EXPECT_EQ(disk.Writes(), std::vector<std::vector<std::uint8_t>>{Data(2)});
    EXPECT_EQ(disk.Reports(), std::vector<std::int32_t>{win::kSuccess});
}

TEST_F(CoalescingSaverTest, SubmitNeverWaitsForAWriteUnderWay)
{
    CoalescingSaver saver(clock, timing, disk.Writer(), disk.Reporter());
    Submit(saver, 1);
    disk.Hold();
    std::thread flusher([&] { saver.Flush(); });
    ASSERT_TRUE(disk.WaitFor(1)); // the worker is inside the write now
    // These return while the write is held; they become the next write.
    Submit(saver, 2);
    Submit(saver, 3);
    disk.Release();
    flusher.join();
    saver.Flush();
    EXPECT_EQ(disk.Writes(), (std::vector<std::vector<std::uint8_t>>{Data(1), Data(3)}));
}

TEST_F(CoalescingSaverTest, EndOfTheSaverWritesWhatIsPending)
{
    {
        CoalescingSaver saver(clock, timing, disk.Writer(), disk.Reporter());
        Submit(saver, 4);
        Submit(saver, 5);
    }
    EXPECT_EQ(disk.Writes(), std::vector<std::vector<std::uint8_t>>{Data(5)});
}

TEST_F(CoalescingSaverTest, FailedWriteIsReportedAndTriedAgainAtTheEnd)
{
    CoalescingSaver saver(clock, timing, disk.Writer(), disk.Reporter());
    disk.FailNext(win::kDiskFull);
    clock.Set(20000);
    Submit(saver, 1);
    clock.Set(30000);
    ASSERT_TRUE(disk.WaitFor(1, 1));
    EXPECT_EQ(disk.Reports(), std::vector<std::int32_t>{win::kDiskFull});

    // The flush at the end writes the failed data once more, and says how
    // that went instead of reporting it.
    disk.FailNext(win::kAccessDenied);
    EXPECT_EQ(saver.Flush().error, win::kAccessDenied);
    EXPECT_EQ(saver.Flush().error, win::kSuccess);
    EXPECT_EQ(disk.Writes(), (std::vector<std::vector<std::uint8_t>>{Data(1), Data(1), Data(1)}));
    EXPECT_EQ(disk.Reports().size(), 1u);

    // Newer data replaces the failed one: no write of the old data after it.
    disk.FailNext(win::kDiskFull);
    Submit(saver, 2);
    EXPECT_EQ(saver.Flush().error, win::kDiskFull);
    Submit(saver, 3);
    EXPECT_EQ(saver.Flush().error, win::kSuccess);
    const auto writes = disk.Writes();
    ASSERT_EQ(writes.size(), 5u);
    EXPECT_EQ(writes[3], Data(2));
    EXPECT_EQ(writes[4], Data(3));
}

} // namespace
} // namespace k47
