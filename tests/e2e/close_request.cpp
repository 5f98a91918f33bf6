// SPDX-License-Identifier: MIT
// Asks a running program to close the way another program does: posts
// WM_CLOSE to the top-level window with the title given as the one argument.
// Ends with 0 when the request went out, 2 when no such window exists.
#include <windows.h>

#include <shellapi.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    int count = 0;
    wchar_t** args = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (!args || count != 2)
        return 1;
    HWND target = ::FindWindowW(nullptr, args[1]);
    ::LocalFree(args);
    if (!target)
        return 2;
    return ::PostMessageW(target, WM_CLOSE, 0, 0) ? 0 : 1;
}
