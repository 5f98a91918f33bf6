// SPDX-License-Identifier: MIT
#pragma once
// When a coalesced save is due: once the edits have paused for a quiet
// period, or at the latest a fixed time after the first edit not yet written,
// so that steady editing still reaches the disk. Times are millisecond tick
// counts that wrap at 2^32.

#include <cstdint>

namespace k47 {

struct SaveTiming {
    std::uint32_t quietMs = 0;    // the pause after the last edit that starts the write
    std::uint32_t maxDelayMs = 0; // the longest an edit waits for its write
};

class SaveSchedule {
public:
    explicit SaveSchedule(SaveTiming timing) : m_timing(timing) {}

    // An edit at now that the next write must carry.
    void Changed(std::uint32_t now);
    bool Pending() const { return m_pending; }
    // Milliseconds from now until the write is due, 0 when it is due; only
    // meaningful while Pending().
    std::uint32_t DueIn(std::uint32_t now) const;
    // The write takes every edit so far.
    void Started() { m_pending = false; }

private:
    SaveTiming m_timing;
    bool m_pending = false;
    std::uint32_t m_first = 0;
    std::uint32_t m_last = 0;
};

} // namespace k47
