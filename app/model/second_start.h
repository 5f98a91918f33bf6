// SPDX-License-Identifier: MIT
#pragma once
// What a start does when another instance holds the single-instance mutex:
// a live first instance is asked to show its window and this start ends; a
// first instance that is ending (or still starting) is waited for, and this
// start goes on as the one instance once it is gone. Never two instances,
// never a start that does nothing, unless the first one hangs past the limit.

#include <cstdint>

namespace k47 {

// How long a start waits for a first instance that neither shows its window
// nor ends.
constexpr std::uint32_t kSecondStartLimitMs = 30000;
// How long the first instance has to answer the request to show itself.
constexpr std::uint32_t kWakeAnswerMs = 3000;
// How long one wait for the first instance's process lasts before it is
// looked at again.
constexpr std::uint32_t kFirstInstanceWaitMs = 250;

enum class WakeAnswer {
    NoWindow, // no window of the first instance by its title
    Shown,    // the first instance showed its window
    NotNow,   // it is starting or ending and shows nothing
    NoAnswer, // it did not answer in time
};

struct SecondStartLook {
    // The mutex existed already: another instance holds it.
    bool instanceExists = false;
    WakeAnswer wake = WakeAnswer::NoWindow;
    // Processes of the program other than this one are running.
    bool othersRunning = false;
    std::uint32_t elapsedMs = 0;
};

enum class SecondStartStep {
    RunAsFirst,   // this start is the one instance
    EndWoken,     // the first instance showed itself; this start ends
    WaitForFirst, // wait for the first instance to end or become able to show itself
    GiveUp,       // the first instance neither shows itself nor ends in time
};

SecondStartStep DecideSecondStart(const SecondStartLook& look);

} // namespace k47
