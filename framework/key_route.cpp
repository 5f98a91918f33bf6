// SPDX-License-Identifier: MIT
#include "framework/key_route.h"

namespace k47 {
namespace {

bool IsKey(const MSG& msg)
{
    return msg.message == WM_KEYDOWN || msg.message == WM_KEYUP || msg.message == WM_CHAR;
}

bool IsSystemKey(const MSG& msg)
{
    return msg.message == WM_SYSKEYDOWN || msg.message == WM_SYSKEYUP ||
           msg.message == WM_SYSCHAR || msg.message == WM_SYSDEADCHAR;
}

bool IsEndingKey(WPARAM key, WPARAM extraKey)
{
    return key == VK_RETURN || key == VK_ESCAPE || key == VK_SPACE ||
           (extraKey != 0 && key == extraKey);
}

} // namespace

// Only child windows are asked, so a null or top-level target never wants a key; WM_GETDLGCODE
// gets a pointer to a copy, so the caller's message is not changed.
bool FocusWantsKey(const MSG& msg)
{
    if (!msg.hwnd || !(::GetWindowLongPtrW(msg.hwnd, GWL_STYLE) & WS_CHILD))
        return false;
    MSG copy = msg;
    const LRESULT code =
        ::SendMessageW(msg.hwnd, WM_GETDLGCODE, msg.wParam, reinterpret_cast<LPARAM>(&copy));
    return (code & (DLGC_WANTALLKEYS | DLGC_WANTMESSAGE)) != 0;
}

KeyRoute PageKeyRoute(const MSG& msg, WPARAM extraKey)
{
    if (IsSystemKey(msg))
        return KeyRoute::ToParent;
    // WM_CHAR and the other messages that are not key down or up: a plain key message goes to a
    // control that claims it, anything else keeps the default handling.
    if (msg.message != WM_KEYDOWN && msg.message != WM_KEYUP)
        return IsKey(msg) && FocusWantsKey(msg) ? KeyRoute::Deliver : KeyRoute::Default;
    if (FocusWantsKey(msg))
        return KeyRoute::Deliver;
    // Enter on a button that does not claim all keys is swallowed here, so the page does not end;
    // the same key in an in-place edit that claims it is delivered.
    return IsEndingKey(msg.wParam, extraKey) ? KeyRoute::Swallow : KeyRoute::Default;
}

KeyRoute FrameKeyRoute(const MSG& msg)
{
    // Alt+F4 is checked before any other rule, so no focused control can keep it from hiding the
    // window.
    if (msg.message == WM_SYSKEYDOWN && msg.wParam == VK_F4)
        return KeyRoute::HideFrame;
    if (msg.message != WM_KEYDOWN && msg.message != WM_KEYUP)
        return KeyRoute::Default;
    if (FocusWantsKey(msg))
        return KeyRoute::Deliver;
    return IsEndingKey(msg.wParam, 0) ? KeyRoute::Swallow : KeyRoute::Default;
}

bool DeliverKey(MSG& msg)
{
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
    return true;
}

} // namespace k47
