// SPDX-License-Identifier: MIT
#include "platform/win32/win_device_notifications.h"

#include "platform/win32/wide_text.h"

#include <dbt.h>

namespace k47 {
namespace {

constexpr wchar_t kClassName[] = L"K47DeviceNotifications";
// GUID_DEVINTERFACE_USB_DEVICE.
constexpr GUID kUsbDeviceInterface = {
    0xA5DCBF10, 0x6530, 0x11D2, {0x90, 0x1F, 0x00, 0xC0, 0x4F, 0xB9, 0x51, 0xED}};

} // namespace

WinDeviceNotifications::~WinDeviceNotifications()
{
    if (m_hNotify)
        ::UnregisterDeviceNotification(m_hNotify);
    if (m_hWnd)
        ::DestroyWindow(m_hWnd);
}

bool WinDeviceNotifications::Start()
{
    // A second Start creates and registers nothing new; it reports whether the first registration
    // succeeded.
    if (m_hWnd)
        return m_hNotify != nullptr;
    HINSTANCE instance = ::GetModuleHandleW(nullptr);
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = &WinDeviceNotifications::WindowProc;
    wc.hInstance = instance;
    wc.lpszClassName = kClassName;
    ::RegisterClassExW(&wc); // already registered by an earlier object: fine
    // A hidden top-level window: message-only windows hear no device news.
    m_hWnd = ::CreateWindowExW(0, kClassName, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, instance,
                               this);
    // this went in as the creation parameter; WindowProc stored it during WM_NCCREATE, before
    // CreateWindowExW returned.
    if (!m_hWnd)
        return false;
    DEV_BROADCAST_DEVICEINTERFACE_W filter{};
    filter.dbcc_size = sizeof(filter);
    filter.dbcc_devicetype = DBT_DEVTYP_DEVICEINTERFACE;
    filter.dbcc_classguid = kUsbDeviceInterface;
    // DEVICE_NOTIFY_WINDOW_HANDLE delivers the news as WM_DEVICECHANGE to m_hWnd, so the starting
    // thread must pump messages for any event to arrive.
    m_hNotify = ::RegisterDeviceNotificationW(m_hWnd, &filter, DEVICE_NOTIFY_WINDOW_HANDLE);
    return m_hNotify != nullptr;
}

void WinDeviceNotifications::OnDeviceChange(WPARAM wp, LPARAM lp)
{
    // Only arrivals and completed removals reach the handler; other device events, and any event
    // before a handler is set, are dropped.
    if ((wp != DBT_DEVICEARRIVAL && wp != DBT_DEVICEREMOVECOMPLETE) || !m_handler)
        return;
    const auto* header = reinterpret_cast<const DEV_BROADCAST_HDR*>(lp);
    // lp points at a common header whose type field tells which broadcast struct it really is;
    // only device-interface broadcasts carry dbcc_name.
    if (!header || header->dbch_devicetype != DBT_DEVTYP_DEVICEINTERFACE)
        return;
    const auto* device = reinterpret_cast<const DEV_BROADCAST_DEVICEINTERFACE_W*>(lp);
    // dbcc_name is the interface's NUL-terminated device path, handed to the handler as Text.
    m_handler(wp == DBT_DEVICEARRIVAL ? DeviceEvent::Arrived : DeviceEvent::Removed,
              FromWide(device->dbcc_name));
}

LRESULT CALLBACK WinDeviceNotifications::WindowProc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp)
{
    // WM_NCCREATE comes inside CreateWindowExW, before the messages that follow it, so later
    // messages find the object pointer in GWLP_USERDATA.
    if (msg == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lp);
        ::SetWindowLongPtrW(wnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    } else if (msg == WM_DEVICECHANGE) {
        auto* self =
            reinterpret_cast<WinDeviceNotifications*>(::GetWindowLongPtrW(wnd, GWLP_USERDATA));
        if (self)
            self->OnDeviceChange(wp, lp);
        // Every WM_DEVICECHANGE answers TRUE, even with no object attached, so any query the
        // system makes is granted.
        return TRUE;
    }
    return ::DefWindowProcW(wnd, msg, wp, lp);
}

} // namespace k47
