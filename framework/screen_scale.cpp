// SPDX-License-Identifier: MIT
#include "framework/screen_scale.h"

namespace k47 {
namespace {

// Changed only by SetCurrentScale.
DisplayScale g_scale;

// The per-monitor functions exist from Windows 10 version 1607 on; older
// systems and Wine builds without them answer through the screen's DC.
template <typename Fn> Fn UserFunction(const char* name)
{
    // The module is looked up, never loaded. A missing export or module gives null, and callers
    // then take the fallback.
    const HMODULE user = ::GetModuleHandleW(L"user32.dll");
    return user ? reinterpret_cast<Fn>(reinterpret_cast<void*>(::GetProcAddress(user, name)))
                : nullptr;
}

int ScreenDcDpi()
{
    const HDC dc = ::GetDC(nullptr);
    if (!dc)
        return kBaseDpi;
    const int dpi = ::GetDeviceCaps(dc, LOGPIXELSX);
    ::ReleaseDC(nullptr, dc);
    // A missing DC or a non-positive answer gives kBaseDpi.
    return dpi > 0 ? dpi : kBaseDpi;
}

} // namespace

int SystemDpi()
{
    using GetDpiForSystemFn = UINT(WINAPI*)();
    // Looked up once, on the first call.
    static const auto getDpiForSystem = UserFunction<GetDpiForSystemFn>("GetDpiForSystem");
    if (getDpiForSystem) {
        const UINT dpi = getDpiForSystem();
        // A zero answer counts as none, and the screen's DC is asked instead.
        if (dpi > 0)
            return static_cast<int>(dpi);
    }
    return ScreenDcDpi();
}

int WindowDpi(HWND wnd)
{
    using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
    static const auto getDpiForWindow = UserFunction<GetDpiForWindowFn>("GetDpiForWindow");
    // A null window, or a system without the call, falls back to the system's dots per inch.
    if (wnd && getDpiForWindow) {
        const UINT dpi = getDpiForWindow(wnd);
        if (dpi > 0)
            return static_cast<int>(dpi);
    }
    return SystemDpi();
}

DisplayScale CurrentScale()
{
    return g_scale;
}

void SetCurrentScale(int screenDpi)
{
    // What is stored is the picture set's dots per inch chosen for the screen, not the screen's
    // own value.
    g_scale.dpi = PictureSetDpi(screenDpi);
}

} // namespace k47
