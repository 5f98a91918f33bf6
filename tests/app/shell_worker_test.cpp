// SPDX-License-Identifier: MIT
#include "app/shell_worker.h"

#include <gtest/gtest.h>

#include <objbase.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

namespace k47 {
namespace {

// A shell whose first call blocks until released, and which notes the calls
// and whether its thread is in a single-threaded apartment.
struct BlockingShell : IShell {
    std::mutex mutex;
    std::condition_variable changed;
    bool released = false;
    std::vector<std::string> calls;
    bool apartment = false;

    void Note(const char* kind, TextView path)
    {
        // S_FALSE: the thread is in a single-threaded apartment already.
        const HRESULT hr = ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        const bool sta = hr == S_FALSE;
        if (SUCCEEDED(hr))
            ::CoUninitialize();
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [this] { return released; });
        apartment = sta;
        calls.push_back(std::string(kind) + " " + ToUtf8(path));
        changed.notify_all();
    }
    void Open(TextView path) override { Note("open", path); }
    void PlaySoundFile(TextView path) override { Note("sound", path); }
};

// The calls return at once although the shell takes its time, and run in
// order on a thread of their own that can use the shell's COM objects.
TEST(CShellWorker, CallsReturnAtOnceAndRunInOrderInAnApartment)
{
    auto owned = std::make_unique<BlockingShell>();
    BlockingShell& shell = *owned;
    {
        CShellWorker worker(std::move(owned));
        worker.Open(u"C:\\Tools\\run.exe");
        worker.PlaySoundFile(u"C:\\Sounds\\ding.wav");
        {
            std::lock_guard<std::mutex> lock(shell.mutex);
            EXPECT_TRUE(shell.calls.empty()); // nothing waited for the blocked call
            shell.released = true;
        }
        shell.changed.notify_all();
        std::unique_lock<std::mutex> lock(shell.mutex);
        ASSERT_TRUE(shell.changed.wait_for(lock, std::chrono::seconds(30),
                                           [&] { return shell.calls.size() == 2; }));
        EXPECT_EQ(shell.calls, (std::vector<std::string>{"open C:\\Tools\\run.exe",
                                                         "sound C:\\Sounds\\ding.wav"}));
        EXPECT_TRUE(shell.apartment);
        // The worker owns the shell until its thread ends; wait for that no more.
        lock.unlock();
    }
}

} // namespace
} // namespace k47
