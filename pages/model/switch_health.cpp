// SPDX-License-Identifier: MIT
#include "pages/model/switch_health.h"

namespace k47 {

SwitchVerdict SwitchVerdictOf(std::uint32_t presses, std::uint32_t bounces)
{
    // Bounces are widened to 64 bits before multiplying, so the product cannot wrap. With 10
    // bounces, 600 presses chatter (2000 > 600), while 3000 presses stay healthy (2000 is not
    // above 3000). With 9 bounces, the switch is always healthy.
    const bool chatters =
        bounces >= kChatterMinBounces &&
        std::uint64_t(bounces) * kChatterPressesPerBounce > std::uint64_t(presses);
    return chatters ? SwitchVerdict::DoubleClicks : SwitchVerdict::Healthy;
}

std::string_view SwitchVerdictKey(SwitchVerdict verdict)
{
    return verdict == SwitchVerdict::DoubleClicks ? "str_bounce_chatter" : "str_bounce_healthy";
}

std::array<SwitchHealth, 3> SwitchHealthOf(const StatisticsCounters& c)
{
    // Each row pairs a button's own presses with its own bounces and judges them.
    const auto row = [](std::uint32_t presses, std::uint32_t bounces) {
        return SwitchHealth{presses, bounces, SwitchVerdictOf(presses, bounces)};
    };
    return {row(c.leftClicks, c.leftBounces), row(c.middleClicks, c.middleBounces),
            row(c.rightClicks, c.rightBounces)};
}

} // namespace k47
