// SPDX-License-Identifier: MIT
#pragma once
// What the global mouse and keyboard hooks do with each event, decided apart
// from the hook procedures so that it runs and is tested anywhere. The state
// is process-wide: the transfer worker fills the filter, the pages switch the
// forwarding (config/hook_switches.h), the hook procedures on the
// user-interface thread read them.

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>

#include "app/model/switch_bounce.h"

namespace k47 {

constexpr std::size_t kMouseFilterEntries = 12;

// Filter codes of the buttons whose presses the PC handles itself; 0 is free.
// Atomic entries: the worker writes them while the hook reads them.
extern std::array<std::atomic<std::uint32_t>, kMouseFilterEntries> g_MouseFilter;
// The mouse message of the release still to be swallowed, 0 when none.
extern std::uint32_t g_SwallowUp;
// The bounce guard: 1 while the hook swallows bounce presses, and the bounce
// window in milliseconds; the statistics page sets them from the registry.
extern std::uint32_t g_BounceGuard;
extern std::uint32_t g_BounceWindow;
// What the hook remembers of the left, middle and right buttons.
extern SwitchBounceState g_SwitchBounce;

// Adds a filter code once. A full filter raises the platform message box and
// gives false.
bool AddMouseFilter(std::uint32_t code);
bool IsInMouseFilter(std::uint32_t code);
void ClearMouseFilter();

// Mouse messages the hook tells apart.
namespace mouse_msg {
constexpr std::uint32_t kMove = 0x200;
constexpr std::uint32_t kLButtonDown = 0x201;
constexpr std::uint32_t kRButtonDown = 0x204;
constexpr std::uint32_t kMButtonDown = 0x207;
constexpr std::uint32_t kWheel = 0x20A;
constexpr std::uint32_t kXButtonDown = 0x20B;
constexpr std::uint32_t kXButtonUp = 0x20C;
} // namespace mouse_msg

// A message for the main window.
struct HookPost {
    std::uint32_t message = 0;
    std::uint32_t wParam = 0;
    std::uint32_t lParam = 0;
};

struct HookVerdict {
    bool swallow = false; // true: end the event here, no other program sees it
    std::size_t postCount = 0;
    std::array<HookPost, 3> posts{};
};

// The event flag of input that software made (LLMHF_INJECTED).
constexpr std::uint32_t kInjectedFlag = 0x1;

// One low-level mouse event: m the message, mouseData the event's mouse-data
// word (wheel delta or side button in the high word), its time in
// milliseconds and its flag word. Updates g_SwallowUp and g_SwitchBounce.
// A bounce posts WM_HOOK_BOUNCE with the press message; with the guard on it
// is swallowed and posts no WM_HOOK_BUTTON, so a PC action runs once.
HookVerdict DecideMouseEvent(std::uint32_t m, std::uint32_t mouseData, std::uint32_t time = 0,
                             std::uint32_t flags = 0);

// One low-level key event: the virtual key and the flag word. Never swallows.
HookVerdict DecideKeyEvent(std::uint32_t virtualKey, std::uint32_t flags);

} // namespace k47
