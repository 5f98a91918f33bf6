// SPDX-License-Identifier: MIT
// The Windows HID host against the system's own HID interfaces. None of them is
// a K47, so the search must walk them all, read their details and attributes,
// match nothing and leave no handle behind.
#include "platform/win32/win_hid_host.h"

#include <gtest/gtest.h>

#include <vector>

#include "device/device_commands.h"
#include "device/usb_driver.h"
#include "platform/win32/dev_info_list.h"
#include "platform/win32/kernel_handle.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win_clock.h"

extern "C" {
#include <hidsdi.h>
}

namespace k47 {
namespace {

DWORD HandleCount()
{
    DWORD count = 0;
    ::GetProcessHandleCount(::GetCurrentProcess(), &count);
    return count;
}

// The HID interface paths as SetupDi lists them, without the host.
std::vector<Text> SystemHidPaths()
{
    GUID guid{};
    ::HidD_GetHidGuid(&guid);
    std::vector<Text> paths;
    DevInfoList list(
        ::SetupDiGetClassDevsW(&guid, nullptr, nullptr, DIGCF_PRESENT | DIGCF_DEVICEINTERFACE));
    if (!list.Valid())
        return paths;
    SP_DEVICE_INTERFACE_DATA data{};
    data.cbSize = sizeof data;
    for (DWORD i = 0; ::SetupDiEnumDeviceInterfaces(list.Get(), nullptr, &guid, i, &data); ++i) {
        DWORD required = 0;
        ::SetupDiGetDeviceInterfaceDetailW(list.Get(), &data, nullptr, 0, &required, nullptr);
        std::vector<DWORD> buffer(required / sizeof(DWORD) + 2);
        auto* detail = reinterpret_cast<SP_DEVICE_INTERFACE_DETAIL_DATA_W*>(buffer.data());
        detail->cbSize = sizeof *detail;
        paths.push_back(::SetupDiGetDeviceInterfaceDetailW(list.Get(), &data, detail,
                                                           buffer.size() * sizeof(DWORD), nullptr,
                                                           nullptr)
                            ? FromWide(detail->DevicePath)
                            : Text());
    }
    return paths;
}

// The attributes of the HID interface at path, read without the host.
bool SystemAttributes(const Text& path, HIDD_ATTRIBUTES& attributes)
{
    CHandle device(::CreateFileW(WideText(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                 nullptr, OPEN_EXISTING, 0, nullptr));
    attributes = HIDD_ATTRIBUTES{};
    attributes.Size = sizeof attributes;
    return device && ::HidD_GetAttributes(device.Get(), &attributes);
}

TEST(WinHidHost, EnumeratesInterfacesWithTheirDetailsAndAttributes)
{
    // Wine 8 has a HID mouse and a HID keyboard of its own; a run over none
    // would show nothing.
    const std::vector<Text> system = SystemHidPaths();
    ASSERT_FALSE(system.empty());

    WinHidHost host;
    ASSERT_TRUE(host.OpenInterfaceList());
    std::vector<Text> listed;
    for (std::uint32_t index = 0; listed.size() <= system.size(); ++index) {
        Text path;
        const InterfaceResult r = host.GetInterface(index, path);
        if (r == InterfaceResult::NoMore)
            break;
        ASSERT_EQ(r, InterfaceResult::Found);
        listed.push_back(path);
    }
    host.CloseInterfaceList();
    // Every interface, each with its detail: the detail is fetched with the
    // platform's own fixed-part size.
    EXPECT_EQ(listed, system);

    for (const Text& path : listed) {
        SCOPED_TRACE(ToUtf8(path));
        ASSERT_FALSE(path.empty());
        HIDD_ATTRIBUTES expected;
        ASSERT_TRUE(SystemAttributes(path, expected));
        const HidHandle query = host.OpenPath(path, HidOpenMode::Query);
        ASSERT_NE(query, kInvalidHidHandle);
        HidAttributes attributes;
        EXPECT_TRUE(host.GetAttributes(query, attributes));
        host.CloseHandle(query);
        EXPECT_EQ(attributes.vendorId, expected.VendorID);
        EXPECT_EQ(attributes.productId, expected.ProductID);
        EXPECT_EQ(attributes.versionNumber, expected.VersionNumber);
        EXPECT_FALSE(attributes.vendorId == kK47VendorId && attributes.productId == kK47ProductId);
    }
}

TEST(WinHidHost, OpenDeviceFindsNoK47AndLeaksNoHandle)
{
    WinHidHost host;
    WinClock clock;
    CUSBDriver usb(host, clock);
    const DWORD before = HandleCount();
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(usb.OpenDevice());
        EXPECT_EQ(usb.m_hRead, kInvalidHidHandle);
        EXPECT_EQ(usb.m_hWrite, kInvalidHidHandle);
    }
    EXPECT_EQ(HandleCount(), before);

    int version = 0;
    EXPECT_FALSE(ReadFirmwareVersion(usb, version));
    EXPECT_FALSE(WriteButtonTable(usb, BuildButtonTable({})));
}

TEST(WinHidHost, NoK47IsPresentOnTheUsbBus)
{
    WinHidHost host;
    EXPECT_FALSE(IsUsbDevicePresent(host, u"VID_E7A3&PID_6B18"));
    EXPECT_FALSE(IsUsbDevicePresent(host, u"VID_E7A3&PID_6B01"));
}

TEST(WinHidHost, WritesOnAClosedLinkFailWithAnErrorAndStayUnpending)
{
    WinHidHost host;
    host.PrepareOverlapped();
    std::uint8_t report[kOutputReportSize] = {};
    std::uint32_t written = 0;
    std::int32_t lastError = 0;
    EXPECT_FALSE(host.WriteOutput(kInvalidHidHandle, report, sizeof report, written, lastError));
    EXPECT_NE(lastError, 0);
    EXPECT_NE(lastError, ERROR_IO_PENDING);
}

} // namespace
} // namespace k47
