// SPDX-License-Identifier: MIT
// The smallest Win32 window program, built like the utility (mingw-w64, static
// runtime): one popup window of the utility's size, centred, and a message
// loop. ui_bench.sh measures it beside the utility as the baseline of the
// start-up and memory figures.
#include <windows.h>

namespace {

constexpr wchar_t kClassName[] = L"K47BenchWindow";
constexpr wchar_t kTitle[] = L"K47 bench window";
constexpr int kWidth = 958;
constexpr int kHeight = 648;

LRESULT CALLBACK WindowProc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg == WM_DESTROY) {
        ::PostQuitMessage(0);
        return 0;
    }
    return ::DefWindowProcW(wnd, msg, wp, lp);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int)
{
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = WindowProc;
    wc.hInstance = instance;
    wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = kClassName;
    if (!::RegisterClassExW(&wc))
        return 1;
    const int x = (::GetSystemMetrics(SM_CXFULLSCREEN) - kWidth) / 2;
    const int y = (::GetSystemMetrics(SM_CYFULLSCREEN) - kHeight) / 2;
    HWND wnd = ::CreateWindowExW(WS_EX_APPWINDOW, kClassName, kTitle, WS_POPUP, x, y, kWidth,
                                 kHeight, nullptr, nullptr, instance, nullptr);
    if (!wnd)
        return 1;
    ::ShowWindow(wnd, SW_SHOW);
    ::UpdateWindow(wnd);
    MSG msg{};
    while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    return static_cast<int>(msg.wParam);
}
