// SPDX-License-Identifier: MIT
#include "app/input_hooks.h"

#include "app/model/input_hooks.h"

namespace k47 {

HHOOK g_hKeyboardHook = nullptr;
HHOOK g_hMouseHook = nullptr;
// Shared by InstallHooks, RemoveHooks and both hook procedures, which post to this window.
HWND g_hHookTarget = nullptr;

namespace {

// Posts the verdict's messages; true when the event ends here.
bool Carry(const HookVerdict& verdict)
{
    // The first postCount posts go out in order; posting, not sending, keeps the hook from waiting
    // on the window.
    for (std::size_t i = 0; i < verdict.postCount; ++i) {
        const HookPost& p = verdict.posts[i];
        ::PostMessageW(g_hHookTarget, p.message, WPARAM(p.wParam), LPARAM(p.lParam));
    }
    return verdict.swallow;
}

} // namespace

bool InstallHooks(HWND target)
{
    g_hHookTarget = target;
    HINSTANCE module = ::GetModuleHandleW(nullptr);
    // Thread id 0 with the executable's module makes these desktop-wide low-level hooks.
    g_hKeyboardHook = ::SetWindowsHookExW(WH_KEYBOARD_LL, KeyboardHookProc, module, 0);
    g_hMouseHook = ::SetWindowsHookExW(WH_MOUSE_LL, MouseHookProc, module, 0);
    // True only when both went in; if one failed, the other stays installed until RemoveHooks.
    return g_hKeyboardHook != nullptr && g_hMouseHook != nullptr;
}

void RemoveHooks()
{
    if (g_hKeyboardHook)
        ::UnhookWindowsHookEx(g_hKeyboardHook);
    if (g_hMouseHook)
        ::UnhookWindowsHookEx(g_hMouseHook);
    // Both are cleared, so a second call unhooks nothing twice.
    g_hKeyboardHook = nullptr;
    g_hMouseHook = nullptr;
}

// Runs for every mouse event of the desktop: it compares, posts and returns,
// and never waits.
LRESULT CALLBACK MouseHookProc(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HC_ACTION) {
        const auto* event = reinterpret_cast<const MSLLHOOKSTRUCT*>(lParam);
        // Returning 1 without calling the next hook keeps the event from the rest of the chain and
        // from the applications.
        if (Carry(DecideMouseEvent(std::uint32_t(wParam), std::uint32_t(event->mouseData),
                                   std::uint32_t(event->time), std::uint32_t(event->flags))))
            return 1;
    }
    return ::CallNextHookEx(g_hMouseHook, code, wParam, lParam);
}

LRESULT CALLBACK KeyboardHookProc(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HC_ACTION) {
        const auto* event = reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam);
        // The keyboard verdict's messages are posted, but its swallow flag is not used: every key
        // event goes on.
        Carry(DecideKeyEvent(std::uint32_t(event->vkCode), std::uint32_t(event->flags)));
    }
    return ::CallNextHookEx(g_hKeyboardHook, code, wParam, lParam);
}

} // namespace k47
