// SPDX-License-Identifier: MIT
#pragma once
// What the main window and the pages work with besides the portable layer's
// services, handed to them as one object: the shell, the HID stack and the
// mouse's arrival and removal, real in the program, fakes in tests. The clock,
// registry, files, message box and keyboard layout are the process-wide seams
// (config/seams.h) that the portable code and the windows share.

#include <cstdlib>

namespace k47 {

class IShell;
class IHidHost;
class IDeviceEvents;

struct Services {
    // Opening programs, files and folders, and playing sounds.
    IShell* shell = nullptr;
    // The HID stack, real or virtual, and the mouse's arrival and removal.
    IHidHost* host = nullptr;
    IDeviceEvents* deviceEvents = nullptr;
    // False: a transfer leaves the desktop's pointer settings alone.
    bool applyPointerSettings = true;
};

// A service the caller cannot do without; a missing one is a programming
// error, stopped where it shows rather than where it crashes.
template <typename T> T& Need(T* service)
{
    if (!service)
        std::abort();
    return *service;
}

} // namespace k47
