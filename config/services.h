// SPDX-License-Identifier: MIT
#pragma once
// What the main window and the pages work with, handed to them as one
// object: the operating system's services behind their interfaces, real in
// the program, fakes in tests.

#include <cstdlib>

namespace k47 {

class IClock;
class IRegistry;
class IFileSystem;
class IShell;
class IMessageBox;
class IKeyboardLayout;
class IHidHost;
class IDeviceEvents;

struct Services {
    IClock* clock = nullptr;
    IRegistry* registry = nullptr;
    IFileSystem* files = nullptr;
    // Opening programs, files and folders, and playing sounds.
    IShell* shell = nullptr;
    IMessageBox* messages = nullptr;
    IKeyboardLayout* keyboard = nullptr;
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
