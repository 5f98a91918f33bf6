// SPDX-License-Identifier: MIT
#pragma once
// Switch bounce: a worn switch turns one press into two, the second a few
// milliseconds after the first one's release. The mouse hook asks this rule
// about every left, middle and right button event; it keeps three small
// records and answers in constant time, without allocating or waiting.

#include <array>
#include <cstddef>
#include <cstdint>

namespace k47 {

// The bounce window in milliseconds: a press of a button this soon after its
// release is a bounce.
constexpr std::uint32_t kBounceWindowMin = 10;
constexpr std::uint32_t kBounceWindowMax = 80;
constexpr std::uint32_t kBounceWindowDefault = 30;

// The window a stored value gives: 10 to 80 as they are, anything else 30.
std::uint32_t BounceWindowOf(std::uint32_t stored);

// The buttons whose bounces are watched, in the order of their counters.
enum class BounceButton : std::uint8_t { Left = 0, Middle = 1, Right = 2 };
constexpr std::size_t kBounceButtons = 3;

// The button and direction of a mouse message; false for any other message.
struct BounceEvent {
    BounceButton button = BounceButton::Left;
    bool press = false;
};
bool BounceEventOf(std::uint32_t message, BounceEvent& event);

// What the hook remembers of each button between its events.
struct SwitchBounceState {
    struct Button {
        std::uint32_t lastRelease = 0; // event time of the last real release
        bool released = false;         // the last real event was a release
        bool swallowRelease = false;   // the press was swallowed: so is its release
    };
    std::array<Button, kBounceButtons> buttons{};
};

struct BounceVerdict {
    bool bounce = false;  // a press within the window after the same button's release
    bool swallow = false; // no other program sees this event
};

// The hook's settings: the guard on (1) or off (0) and the window.
struct BounceSettings {
    bool guard = false;
    std::uint32_t windowMs = kBounceWindowDefault;
};

// Decides one real (not injected) press or release of a button at the
// event's millisecond time, which wraps at 2^32. With the guard on a bounce
// press is swallowed and so is the release that belongs to it; a press that
// passes always gets its release, whatever the guard does meanwhile.
BounceVerdict DecideBounce(SwitchBounceState& state, BounceEvent event, std::uint32_t time,
                           BounceSettings settings);

} // namespace k47
