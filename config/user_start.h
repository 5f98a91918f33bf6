// SPDX-License-Identifier: MIT
#pragma once
// Starting what the user configured or what an update document names (a
// program, a file, a folder, a web address) with the desktop user's own
// rights, never with the administrator rights this program holds.

#include "config/text.h"

namespace k47 {

// One shell "open": the item, its parameters (may be empty) and how its
// window shows (SW_* value).
struct ShellRequest {
    Text item;
    Text parameters;
    int show = 1; // SW_SHOWNORMAL
};

// The shell's roads to a start, for the decision below.
class IUserShellRoads {
public:
    virtual ~IUserShellRoads() = default;
    // True when this process runs with elevated rights, or when that cannot
    // be told.
    virtual bool ProcessElevated() = 0;
    // The shell's "open" from this process: the item inherits its rights.
    virtual void OpenHere(const ShellRequest& request) = 0;
    // The shell's "open" through the desktop's own shell view, which starts
    // the item in the desktop user's session with that user's rights. False
    // when there is no desktop shell view to ask (no shell running, another
    // shell, or it refused).
    virtual bool OpenThroughDesktop(const ShellRequest& request) = 0;
};

enum class UserStart {
    Here,           // this process is not elevated: the plain shell start
    ThroughDesktop, // elevated: the desktop's shell started it
    NotStarted,     // elevated and no desktop shell view: nothing was started
};

// Starts request with the user's rights: here when this process is not
// elevated, otherwise only through the desktop's shell; never an elevated
// start in its place.
UserStart StartWithUserRights(IUserShellRoads& roads, const ShellRequest& request);

// Why an item was not started, for the user.
Text NotStartedText(TextView item);

} // namespace k47
