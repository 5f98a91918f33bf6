// SPDX-License-Identifier: MIT
#pragma once
// The shell's calls for the advanced actions, run on a worker of their own:
// opening a program or a folder can take seconds (a slow drive, a network
// path), and the thread that asks runs the low-level hooks.

#include "config/shell.h"

#include <memory>

namespace k47 {

class CShellWorker : public IShell {
public:
    // Runs the calls of shell, in order, on one worker thread that owns it.
    explicit CShellWorker(std::unique_ptr<IShell> shell);
    // Lets a call still running finish on its own; waits for none.
    ~CShellWorker() override;
    CShellWorker(const CShellWorker&) = delete;
    CShellWorker& operator=(const CShellWorker&) = delete;

    void Open(TextView path) override;
    void PlaySoundFile(TextView path) override;

private:
    struct Queue;
    std::shared_ptr<Queue> m_queue;
};

} // namespace k47
