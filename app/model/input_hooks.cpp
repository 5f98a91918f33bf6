// SPDX-License-Identifier: MIT
#include "app/model/input_hooks.h"

#include "config/hook_switches.h"
#include "config/message_box.h"
#include "config/seams.h"
#include "config/window_messages.h"

namespace k47 {

// A zero entry is a free slot, so a code of 0 cannot be filtered.
std::array<std::atomic<std::uint32_t>, kMouseFilterEntries> g_MouseFilter{};
std::uint32_t g_SwallowUp = 0;
std::uint32_t g_BounceGuard = 0;
std::uint32_t g_BounceWindow = kBounceWindowDefault;
SwitchBounceState g_SwitchBounce;

bool IsInMouseFilter(std::uint32_t code)
{
    for (const auto& entry : g_MouseFilter) {
        if (entry.load(std::memory_order_relaxed) == code)
            return true;
    }
    return false;
}

bool AddMouseFilter(std::uint32_t code)
{
    // A code already present is kept once and counts as added.
    if (IsInMouseFilter(code))
        return true;
    for (auto& entry : g_MouseFilter) {
        if (entry.load(std::memory_order_relaxed) == 0) {
            entry.store(code, std::memory_order_relaxed);
            return true;
        }
    }
    // A full table is reported only when a message box seam is set.
    if (IMessageBox* messages = ProcessSeams().messages)
        messages->ShowPlatformMessage(u"Error", u"Mouse filter buffer is full!");
    return false;
}

void ClearMouseFilter()
{
    for (auto& entry : g_MouseFilter)
        entry.store(0, std::memory_order_relaxed);
}

namespace {

void Post(HookVerdict& v, std::uint32_t message, std::uint32_t wParam, std::uint32_t lParam = 0)
{
    v.posts[v.postCount++] = HookPost{message, wParam, lParam};
}

std::uint32_t WheelCode(std::uint32_t mouseData)
{
    // The sign of the wheel delta in mouseData picks one of two codes, so each direction can be
    // filtered apart.
    return std::int32_t(mouseData) < 0 ? 0x20A00 : 0x20A01;
}

} // namespace

HookVerdict DecideMouseEvent(std::uint32_t m, std::uint32_t mouseData, std::uint32_t time,
                             std::uint32_t flags)
{
    using namespace mouse_msg;
    HookVerdict v;
    BounceEvent event;
    // Software's clicks are neither bounces nor held back, and leave the
    // buttons' records alone.
    if ((flags & kInjectedFlag) == 0 && BounceEventOf(m, event)) {
        const BounceVerdict bounce = DecideBounce(
            g_SwitchBounce, event, time, BounceSettings{g_BounceGuard != 0, g_BounceWindow});
        if (bounce.bounce)
            Post(v, WM_HOOK_BOUNCE, m);
        if (bounce.swallow) {
            v.swallow = true;
            return v;
        }
    }
    if (m == kLButtonDown || m == kRButtonDown || m == kMButtonDown || m == kXButtonDown) {
        // X buttons add mouseData, so each X button gets a code of its own.
        const std::uint32_t code = m == kXButtonDown ? m + mouseData : m;
        Post(v, WM_HOOK_BUTTON, code);
        if (IsInMouseFilter(code)) {
            // A swallowed down remembers its up (kXButtonUp, or the code after the down) so that
            // up is swallowed too and no unpaired up gets through.
            g_SwallowUp = m == kXButtonDown ? kXButtonUp : m + 1;
            v.swallow = true;
            return v;
        }
    } else if (m == kWheel) {
        const std::uint32_t code = WheelCode(mouseData);
        Post(v, WM_HOOK_BUTTON, code);
        if (IsInMouseFilter(code)) {
            v.swallow = true;
            return v;
        }
    }
    // Only one up waits at a time; a later filtered down replaces it.
    if (g_SwallowUp != 0 && m == g_SwallowUp) {
        g_SwallowUp = 0;
        v.swallow = true;
        return v;
    }
    // Moves are never forwarded; other events carry the same code the filter uses.
    if (ForwardsMouse() && m != kMove)
        Post(v, WM_HOOK_INPUT, m == kWheel ? WheelCode(mouseData) : m + mouseData);
    return v;
}

HookVerdict DecideKeyEvent(std::uint32_t virtualKey, std::uint32_t flags)
{
    HookVerdict v;
    // Keys are only forwarded, never swallowed.
    if (ForwardsKeys())
        Post(v, WM_HOOK_INPUT, virtualKey, flags);
    return v;
}

} // namespace k47
