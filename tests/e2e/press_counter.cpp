// SPDX-License-Identifier: MIT
// Another program's window for the end-to-end tests: a small window in the
// bottom-left corner of the screen, clear of the tray and its balloon, that
// counts the left-button presses and releases it receives and writes
// "PRESSES RELEASES" to the file named on its command line after each one.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

constexpr wchar_t kClassName[] = L"K47PressCounter";
constexpr wchar_t kTitle[] = L"K47 press counter";

const wchar_t* g_path = nullptr;
unsigned g_presses = 0;
unsigned g_releases = 0;

void WriteCounts()
{
    // A temporary name first, so the test never reads half a line.
    const std::wstring temp = std::wstring(g_path) + L".tmp";
    FILE* file = _wfopen(temp.c_str(), L"w");
    if (!file)
        return;
    std::fprintf(file, "%u %u\n", g_presses, g_releases);
    std::fclose(file);
    ::MoveFileExW(temp.c_str(), g_path, MOVEFILE_REPLACE_EXISTING);
}

LRESULT CALLBACK WindowProc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp)
{
    switch (msg) {
    case WM_LBUTTONDOWN:
        ++g_presses;
        WriteCounts();
        return 0;
    case WM_LBUTTONUP:
        ++g_releases;
        WriteCounts();
        return 0;
    case WM_DESTROY:
        ::PostQuitMessage(0);
        return 0;
    default:
        return ::DefWindowProcW(wnd, msg, wp, lp);
    }
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int)
{
    if (!commandLine || !*commandLine)
        return 2;
    g_path = commandLine;
    WriteCounts();
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    // No CS_DBLCLKS: every press arrives as WM_LBUTTONDOWN.
    wc.lpfnWndProc = WindowProc;
    wc.hInstance = instance;
    wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = kClassName;
    if (!::RegisterClassExW(&wc))
        return 1;
    HWND wnd = ::CreateWindowExW(0, kClassName, kTitle, WS_POPUP | WS_BORDER, 0, 860, 300, 150,
                                 nullptr, nullptr, instance, nullptr);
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
