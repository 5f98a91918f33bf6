// SPDX-License-Identifier: MIT
#include "app/model/second_start.h"

namespace k47 {

SecondStartStep DecideSecondStart(const SecondStartLook& look)
{
    if (!look.instanceExists)
        return SecondStartStep::RunAsFirst;
    if (look.wake == WakeAnswer::Shown)
        return SecondStartStep::EndWoken;
    if (look.elapsedMs >= kSecondStartLimitMs)
        return SecondStartStep::GiveUp;
    // Whoever holds the mutex is not this program: nothing to wait for.
    if (!look.othersRunning && look.wake == WakeAnswer::NoWindow)
        return SecondStartStep::GiveUp;
    return SecondStartStep::WaitForFirst;
}

} // namespace k47
