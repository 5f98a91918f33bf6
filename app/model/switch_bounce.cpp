// SPDX-License-Identifier: MIT
#include "app/model/switch_bounce.h"

namespace k47 {

std::uint32_t BounceWindowOf(std::uint32_t stored)
{
    return stored >= kBounceWindowMin && stored <= kBounceWindowMax ? stored : kBounceWindowDefault;
}

bool BounceEventOf(std::uint32_t message, BounceEvent& event)
{
    switch (message) {
    case 0x201:
        event = {BounceButton::Left, true};
        return true;
    case 0x202:
        event = {BounceButton::Left, false};
        return true;
    case 0x204:
        event = {BounceButton::Right, true};
        return true;
    case 0x205:
        event = {BounceButton::Right, false};
        return true;
    case 0x207:
        event = {BounceButton::Middle, true};
        return true;
    case 0x208:
        event = {BounceButton::Middle, false};
        return true;
    default:
        return false;
    }
}

BounceVerdict DecideBounce(SwitchBounceState& state, BounceEvent event, std::uint32_t time,
                           BounceSettings settings)
{
    SwitchBounceState::Button& b = state.buttons[std::size_t(event.button)];
    BounceVerdict v;
    if (!event.press) {
        b.lastRelease = time;
        b.released = true;
        v.swallow = b.swallowRelease;
        b.swallowRelease = false;
        return v;
    }
    // Unsigned difference: right across the wrap of the tick count. A press
    // without a release before it (one missed) is never a bounce.
    v.bounce = b.released && time - b.lastRelease <= BounceWindowOf(settings.windowMs);
    v.swallow = v.bounce && settings.guard;
    b.released = false;
    // A press that passes clears a pairing left by a lost release, so its
    // own release always passes.
    b.swallowRelease = v.swallow;
    return v;
}

} // namespace k47
