// SPDX-License-Identifier: MIT
// libFuzzer target: the mouse's answers through the HID seam. A host made of
// the input lists interfaces with their attributes and feature
// capabilities; the link opens one, asks for the firmware version and the
// state, and the version reaches the texts the support page shows.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "device/device_commands.h"
#include "device/hid_host.h"
#include "device/usb_driver.h"
#include "fakes/fake_clock.h"
#include "pages/model/update_check.h"
#include "pages/model/version_texts.h"

namespace {

using k47::Text;
using k47::TextView;

// Aborts after naming the broken rule, so libFuzzer records the input that led there as a crash.
[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "hid: %s\n", what);
    std::abort();
}

// Each answer is drawn from the fuzzer's bytes in the order the driver asks, so the driver's
// sequence of calls decides which bytes mean what; the host also counts open handles so leaks and
// double closes can be caught.
class InputHost : public k47::IHidHost {
public:
    explicit InputHost(FuzzedDataProvider& input) : m_input(input) {}

    // A zero byte makes the interface list fail to open.
    bool OpenInterfaceList() override { return m_input.ConsumeIntegral<std::uint8_t>() != 0; }
    k47::InterfaceResult GetInterface(std::uint32_t index, Text& path) override
    {
        // At most eight interfaces, and an exhausted input also ends the list, so the driver's
        // enumeration always stops.
        if (index >= 8 || m_input.remaining_bytes() == 0)
            return k47::InterfaceResult::NoMore;
        // A zero byte reports out of memory; otherwise the path ends in the index digit ('0' to
        // '7'), so each interface has its own path.
        if (m_input.ConsumeIntegral<std::uint8_t>() == 0)
            return k47::InterfaceResult::OutOfMemory;
        path = u"\\\\?\\hid#vid_e7a3&pid_6b18#" + Text(1, char16_t(u'0' + index));
        return k47::InterfaceResult::Found;
    }
    void CloseInterfaceList() override {}
    k47::HidHandle OpenPath(TextView, k47::HidOpenMode) override
    {
        // A zero byte refuses the open; otherwise handles are numbered upward from m_nextHandle,
        // each distinct, and counted as open.
        if (m_input.ConsumeIntegral<std::uint8_t>() == 0)
            return k47::kInvalidHidHandle;
        ++m_open;
        return m_nextHandle++;
    }
    void CloseHandle(k47::HidHandle) override
    {
        // The test runs before the decrement: with one handle open the first close leaves zero,
        // and a second close finds zero and aborts.
        if (m_open-- == 0)
            Fail("a handle closed twice");
    }
    bool GetAttributes(k47::HidHandle, k47::HidAttributes& attributes) override
    {
        // Mostly the mouse, sometimes another device.
        const bool ours = m_input.ConsumeIntegral<std::uint8_t>() != 0;
        attributes.vendorId = ours ? k47::kK47VendorId : m_input.ConsumeIntegral<std::uint16_t>();
        attributes.productId = ours ? k47::kK47ProductId : m_input.ConsumeIntegral<std::uint16_t>();
        attributes.versionNumber = m_input.ConsumeIntegral<std::uint16_t>();
        // The call may still report failure after filling the attributes.
        return m_input.ConsumeIntegral<std::uint8_t>() != 0;
    }
    bool GetPreparsedData(k47::HidHandle, k47::HidPreparsed& data) override
    {
        // Preparsed data is a fixed value; FreePreparsedData does nothing, so there is no
        // ownership to track.
        data = 0x5000;
        return m_input.ConsumeIntegral<std::uint8_t>() != 0;
    }
    void FreePreparsedData(k47::HidPreparsed) override {}
    std::int32_t GetCaps(k47::HidPreparsed, k47::HidCaps& caps) override
    {
        caps.usage = m_input.ConsumeIntegral<std::uint16_t>();
        caps.usagePage = m_input.ConsumeIntegral<std::uint16_t>();
        caps.featureReportByteLength = m_input.ConsumeIntegral<std::uint16_t>();
        // The capability count may reach 300, far more than GetFeatureValueCaps ever writes (at
        // most 8).
        caps.numberFeatureValueCaps = m_input.ConsumeIntegralInRange<std::uint16_t>(0, 300);
        return Status();
    }
    std::int32_t GetFeatureValueCaps(k47::HidPreparsed, k47::HidValueCaps* list,
                                     std::uint16_t& count) override
    {
        // On entry count is the room the caller gave the list.
        const std::uint16_t capacity = count;
        // The count the device reports may exceed what it writes or the room.
        const std::uint16_t written =
            std::min<std::uint16_t>(capacity, m_input.ConsumeIntegralInRange<std::uint16_t>(0, 8));
        for (std::uint16_t i = 0; i < written; ++i) {
            k47::HidValueCaps& caps = list[i];
            const bool config = m_input.ConsumeIntegral<std::uint8_t>() != 0;
            caps.usagePage =
                config ? k47::kConfigUsagePage : m_input.ConsumeIntegral<std::uint16_t>();
            caps.usage = config ? k47::kConfigUsage : m_input.ConsumeIntegral<std::uint16_t>();
            caps.reportId = m_input.ConsumeIntegral<std::uint8_t>();
            caps.isRange = m_input.ConsumeBool();
            caps.reportCount = m_input.ConsumeIntegral<std::uint16_t>();
            caps.bitSize = m_input.ConsumeIntegral<std::uint16_t>();
        }
        // The returned count is either the number written or any 16-bit value, so the driver must
        // not trust it: with room for 4 and 2 written, it may still read back 60000.
        count = m_input.ConsumeBool() ? written : m_input.ConsumeIntegral<std::uint16_t>();
        return Status();
    }
    void PrepareOverlapped() override {}
    bool SetFeature(k47::HidHandle, const std::uint8_t*, std::uint32_t length) override
    {
        // The driver must never hand over more than its feature buffer holds.
        if (length > k47::kFeatureBufferSize)
            Fail("a feature report longer than the buffer sent");
        return m_input.ConsumeIntegral<std::uint8_t>() != 0;
    }
    bool GetFeature(k47::HidHandle, std::uint8_t* report, std::uint32_t length) override
    {
        if (length > k47::kFeatureBufferSize)
            Fail("a feature report longer than the buffer asked for");
        // The answer fills what was asked for, as the HID stack does.
        const std::vector<std::uint8_t> answer = m_input.ConsumeBytes<std::uint8_t>(length);
        std::copy(answer.begin(), answer.end(), report);
        return m_input.ConsumeIntegral<std::uint8_t>() != 0;
    }
    bool WriteOutput(k47::HidHandle, const std::uint8_t*, std::uint32_t length,
                     std::uint32_t& written, std::int32_t& lastError) override
    {
        // Output writes always complete at once and in full, so only feature reports are
        // exercised.
        written = length;
        lastError = 0;
        return true;
    }
    k47::PendingWriteEnd FinishPendingWrite(k47::HidHandle, std::uint32_t, std::uint32_t&) override
    {
        return k47::PendingWriteEnd::Completed;
    }
    std::vector<Text> UsbHardwareIds() override { return {}; }

    std::uint32_t OpenHandles() const { return m_open; }

private:
    std::int32_t Status()
    {
        // Of the four outcomes two are success, so the driver meets failing and succeeding status
        // calls alike.
        switch (m_input.ConsumeIntegralInRange<int>(0, 3)) {
        case 0:
            return k47::kHidpStatusInvalidPreparsedData;
        case 1:
            return k47::kHidpStatusBufferTooSmall;
        default:
            return k47::kHidpStatusSuccess;
        }
    }

    FuzzedDataProvider& m_input;
    k47::HidHandle m_nextHandle = 0x100;
    std::uint32_t m_open = 0;
};

} // namespace

// One run: open the mouse through the host, read the firmware version and state, and build the
// version texts from whatever came back.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    InputHost host(input);
    k47::test::FakeClock clock;
    {
        // The driver lives in its own scope so its destructor's closes are counted before the leak
        // check below.
        k47::CUSBDriver usb(host, clock);
        if (usb.OpenDevice()) {
            // The feature length the driver settled on, plus one byte, must fit within
            // kFeatureBufferSize.
            if (usb.m_nFeatureLength + 1 > k47::kFeatureBufferSize)
                Fail("a feature length past the buffer");
            int version = 0;
            const bool answered = k47::ReadFirmwareVersion(usb, version);
            // The texts are built and thrown away; only a crash or a sanitizer report matters
            // here.
            const Text field = k47::FirmwareVersionField(answered, version);
            k47::FirmwareVersionCaption(field);
            k47::VersionNumber(field);
            std::uint8_t state = 0;
            k47::ReadDeviceState(usb, state);
        }
    }
    // Every handle OpenPath gave out must be closed once the driver is gone.
    if (host.OpenHandles() != 0)
        Fail("a handle left open");
    return 0;
}
