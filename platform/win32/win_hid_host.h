// SPDX-License-Identifier: MIT
#pragma once
// The HID stack of Windows behind the link's seam.

#include <windows.h>

#include "device/hid_host.h"
#include "platform/win32/dev_info_list.h"
#include "platform/win32/kernel_handle.h"

namespace k47 {

// One host serves every link, so the OVERLAPPED records and their events below are shared state,
// not per-handle state.
class WinHidHost : public IHidHost {
public:
    WinHidHost();
    ~WinHidHost() override;

    bool OpenInterfaceList() override;
    InterfaceResult GetInterface(std::uint32_t index, Text& path) override;
    void CloseInterfaceList() override;
    HidHandle OpenPath(TextView path, HidOpenMode mode) override;
    void CloseHandle(HidHandle handle) override;
    bool GetAttributes(HidHandle handle, HidAttributes& attributes) override;
    bool GetPreparsedData(HidHandle handle, HidPreparsed& data) override;
    void FreePreparsedData(HidPreparsed data) override;
    std::int32_t GetCaps(HidPreparsed data, HidCaps& caps) override;
    std::int32_t GetFeatureValueCaps(HidPreparsed data, HidValueCaps* list,
                                     std::uint16_t& count) override;
    void PrepareOverlapped() override;
    bool SetFeature(HidHandle handle, const std::uint8_t* report, std::uint32_t length) override;
    bool GetFeature(HidHandle handle, std::uint8_t* report, std::uint32_t length) override;
    bool WriteOutput(HidHandle handle, const std::uint8_t* data, std::uint32_t length,
                     std::uint32_t& written, std::int32_t& lastError) override;
    PendingWriteEnd FinishPendingWrite(HidHandle handle, std::uint32_t timeoutMs,
                                       std::uint32_t& written) override;
    std::vector<Text> UsbHardwareIds() override;

private:
    GUID m_hidGuid{};
    // Starts with no list; DevInfoList destroys any list still held when the host is destroyed.
    DevInfoList m_interfaces{INVALID_HANDLE_VALUE};
    // The OVERLAPPED records every link shares, with their named events.
    OVERLAPPED m_writeOverlapped{};
    // Zero-initialised, so hEvent stays null until an event is put into it.
    OVERLAPPED m_readOverlapped{};
    // CHandle closes each event when the host is destroyed; members go in reverse order, so both
    // events close before m_interfaces is destroyed.
    CHandle m_writeEvent;
    CHandle m_readEvent;
};

} // namespace k47
