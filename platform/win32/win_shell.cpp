// SPDX-License-Identifier: MIT
#include "platform/win32/win_shell.h"

#include "platform/win32/win_user_shell.h"

#include <windows.h>

#include <mmsystem.h>

#include <string>

namespace k47 {

void WinShell::Open(TextView path)
{
    WinUserShellRoads roads;
    if (StartWithUserRights(roads, ShellRequest{Text(path), Text(), SW_SHOWNORMAL}) !=
        UserStart::NotStarted)
        return;
    // Said on the shell's own worker, so the hooks' thread goes on answering.
    const Text text = NotStartedText(path);
    const std::wstring message(text.begin(), text.end());
    ::MessageBoxW(nullptr, message.c_str(), L"Info",
                  MB_OK | MB_ICONWARNING | MB_SETFOREGROUND | MB_TOPMOST);
}

void WinShell::PlaySoundFile(TextView path)
{
    const std::wstring p(path.begin(), path.end());
    ::PlaySoundW(p.c_str(), nullptr, SND_FILENAME | SND_ASYNC);
}

} // namespace k47
