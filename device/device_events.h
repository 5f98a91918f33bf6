// SPDX-License-Identifier: MIT
#pragma once
// The mouse's arrival and removal as the main window hears of them, from the
// system's device notifications or from the virtual K47's bus.

#include <cstdint>
#include <functional>

#include "config/text.h"

namespace k47 {

enum class DeviceEvent { Arrived, Removed };

// deviceName: the device interface's name, "\\?\HID#VID_E7A3&PID_6B18&MI_02#...".
using DeviceEventHandler = std::function<void(DeviceEvent event, TextView deviceName)>;

class IDeviceEvents {
public:
    virtual ~IDeviceEvents() = default;
    // The handler is called on the thread that polls, or that gets the
    // notifications; null stops the calls.
    virtual void SetEventHandler(DeviceEventHandler handler) = 0;
    // How often Poll is to be called; 0 for a source that tells on its own.
    virtual std::uint32_t PollIntervalMs() const = 0;
    virtual void Poll() = 0;
};

} // namespace k47
