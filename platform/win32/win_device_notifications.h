// SPDX-License-Identifier: MIT
#pragma once
// The system's notifications of USB device interfaces arriving and leaving,
// received by a hidden window of their own on the thread that starts them.

#include "device/device_events.h"

#include <windows.h>

namespace k47 {

class WinDeviceNotifications : public IDeviceEvents {
public:
    WinDeviceNotifications() = default;
    ~WinDeviceNotifications() override;
    WinDeviceNotifications(const WinDeviceNotifications&) = delete;
    WinDeviceNotifications& operator=(const WinDeviceNotifications&) = delete;

    // Creates the window and registers it for the device interfaces of class
    // GUID_DEVINTERFACE_USB_DEVICE; false when either fails.
    bool Start();

    void SetEventHandler(DeviceEventHandler handler) override { m_handler = std::move(handler); }
    std::uint32_t PollIntervalMs() const override { return 0; }
    void Poll() override {}

    // What the window does with WM_DEVICECHANGE; public for tests.
    void OnDeviceChange(WPARAM wp, LPARAM lp);

private:
    static LRESULT CALLBACK WindowProc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp);

    HWND m_hWnd = nullptr;
    HDEVNOTIFY m_hNotify = nullptr;
    DeviceEventHandler m_handler;
};

} // namespace k47
