// SPDX-License-Identifier: MIT
// Asks a running program to close the way another program does: posts
// WM_CLOSE to the top-level window with the title given on the command line.
// Ends with 0 when the request went out, 2 when no such window exists.
#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR title, int)
{
    HWND target = ::FindWindowW(nullptr, title);
    if (!target)
        return 2;
    return ::PostMessageW(target, WM_CLOSE, 0, 0) ? 0 : 1;
}
