// SPDX-License-Identifier: MIT
#pragma once
// The Win32 roads of a start with the desktop user's rights: the token's
// elevation, the plain ShellExecute, and the desktop's shell view
// (ShellWindows -> the desktop's browser -> its view -> IShellDispatch2),
// whose ShellExecute runs in the shell's own process. Calls need a COM
// apartment on the calling thread.

#include "config/user_start.h"

namespace k47 {

class WinUserShellRoads : public IUserShellRoads {
public:
    bool ProcessElevated() override;
    void OpenHere(const ShellRequest& request) override;
    bool OpenThroughDesktop(const ShellRequest& request) override;
};

} // namespace k47
