// SPDX-License-Identifier: MIT
#include "device/device_commands.h"

#include <cstring>

#include "config/buttons.h"
#include "device/macro_encoder.h"

namespace k47 {
namespace {

// Clears the feature report, puts the command bytes at byte 1 onward, sends it.
bool Send(CUSBDriver& usb, std::initializer_list<std::uint8_t> bytes)
{
    // Byte 0 is left for SendFeature's report ID; {0x01, 2} fills bytes 1 and 2.
    usb.ClearOutFeature();
    std::size_t i = 1;
    for (std::uint8_t b : bytes)
        usb.m_OutFeature[i++] = b;
    return usb.SendFeature();
}

// A query: the command, the protocol's pause, then the answer on the read handle.
bool Ask(CUSBDriver& usb, std::initializer_list<std::uint8_t> bytes)
{
    if (!Send(usb, bytes))
        return false;
    usb.Clock().Sleep(kQueryPauseMs);
    return usb.QueryFeature();
}

// The version in an answer that echoes the version query.
bool VersionOfAnswer(const CUSBDriver& usb, int& version)
{
    // An answer of 0x80, 1, 5 yields version 15; without the echo, version is left untouched.
    if (usb.m_InFeature[1] != kCmdVersion)
        return false;
    version = usb.m_InFeature[2] * 10 + usb.m_InFeature[3];
    return true;
}

} // namespace

bool ReadFirmwareVersion(CUSBDriver& usb, int& version)
{
    return Ask(usb, {kCmdVersion}) && VersionOfAnswer(usb, version);
}

// No pause is kept here; the caller must wait kQueryPauseMs before ReadFirmwareVersionAnswer.
bool AskFirmwareVersion(CUSBDriver& usb)
{
    return Send(usb, {kCmdVersion});
}

bool ReadFirmwareVersionAnswer(CUSBDriver& usb, int& version)
{
    return usb.QueryFeature() && VersionOfAnswer(usb, version);
}

bool ReadDeviceState(CUSBDriver& usb, std::uint8_t& value)
{
    // Both command bytes must be echoed; on any mismatch value is left untouched.
    if (!Ask(usb, {kCmdState, 0x01}) || usb.m_InFeature[1] != kCmdState ||
        usb.m_InFeature[2] != 0x01)
        return false;
    value = usb.m_InFeature[3];
    return true;
}

std::uint8_t ReportRateCode(std::uint32_t storedRate)
{
    // For example, a stored 3 or 0 is sent as 2.
    switch (storedRate) {
    case 1:
    case 2:
    case 4:
    case 8:
        return std::uint8_t(storedRate);
    default:
        return 2;
    }
}

bool SetReportRate(CUSBDriver& usb, std::uint32_t storedRate)
{
    return Send(usb, {kCmdReportRate, ReportRateCode(storedRate)});
}

std::uint8_t LightSwitchCode(std::uint32_t lightSwitch, std::uint32_t lightMode)
{
    // Switch 1 with mode 5 gives 0, as does any switch other than 1.
    return lightSwitch == 1 && lightMode != 5 ? 0x80 : 0x00;
}

bool SetLightSwitch(CUSBDriver& usb, std::uint32_t lightSwitch, std::uint32_t lightMode)
{
    return Send(usb, {kCmdLightSwitch, 0x90, LightSwitchCode(lightSwitch, lightMode)});
}

bool SetLightColour(CUSBDriver& usb, std::uint32_t colour)
{
    // For colour 0x00332211: red 0x11, green 0x22, blue 0x33, sent as 0x22, 0x11, 0x33.
    const auto red = std::uint8_t(colour);
    const auto green = std::uint8_t(colour >> 8);
    const auto blue = std::uint8_t(colour >> 16);
    return Send(usb, {kCmdLightColour, 0x01, green, red, blue});
}

LightModeBytes LightModeFor(std::uint32_t mode, std::uint32_t firstLevel, std::uint32_t secondLevel)
{
    // Mode 1 with a zero first level sends the same zeros as an unknown mode. Levels are cut to
    // their low byte, and modes 3 and 4 ignore both levels.
    switch (mode) {
    case 1:
        if (firstLevel != 0)
            return {1, std::uint8_t(firstLevel), 1};
        return {0, 0, 0};
    case 2:
        return {2, std::uint8_t(secondLevel), 1};
    case 3:
        return {3, 2, 3};
    case 4:
        return {4, 10, 2};
    default:
        return {0, 0, 0};
    }
}

bool SetLightMode(CUSBDriver& usb, LightModeBytes bytes)
{
    return Send(usb, {kCmdLightMode, 0x01, bytes.a, bytes.b, bytes.c});
}

std::uint8_t SensitivityCode(std::uint32_t countsPerInch)
{
    struct Row {
        std::uint32_t cpi;
        std::uint8_t code;
    };
    static constexpr Row kRows[] = {{250, 0x01},  {500, 0x02},  {750, 0x03},  {1000, 0x04},
                                    {1250, 0x05}, {1500, 0x06}, {1750, 0x07}, {2000, 0x08},
                                    {2500, 0x25}, {3000, 0x26}};
    // Only an exact match counts; 1100 yields 0x80.
    for (const Row& row : kRows) {
        if (row.cpi == countsPerInch)
            return row.code;
    }
    return 0x80;
}

// The static_assert ties kDpiLevelsSent to 3, filling each 8-byte half. Levels 500, 1000, 2000
// give 02 04 08 80 01 80 80 80, twice.
SensitivityTable BuildSensitivityTable(const std::uint32_t (&dpiLevels)[kDpiLevelsSent])
{
    // Each half: the levels, then what the mouse expects after them.
    constexpr std::uint8_t kAfterLevels[] = {0x80, 0x01, 0x80, 0x80, 0x80};
    constexpr std::size_t kHalf = 8;
    static_assert(kDpiLevelsSent + sizeof kAfterLevels == kHalf);
    SensitivityTable table{};
    for (std::size_t half = 0; half < 2; ++half) {
        std::uint8_t* p = table.data() + half * kHalf;
        for (std::size_t i = 0; i < kDpiLevelsSent; ++i)
            p[i] = SensitivityCode(dpiLevels[i]);
        std::memcpy(p + kDpiLevelsSent, kAfterLevels, sizeof kAfterLevels);
    }
    return table;
}

void DpiLevelsToSend(const std::int32_t (&levels)[kDpiLevelCount],
                     std::uint32_t (&sent)[kDpiLevelsSent])
{
    // A negative level converts to a huge unsigned value, which SensitivityCode turns into 0x80.
    for (std::size_t i = 0; i < kDpiLevelsSent; ++i)
        sent[i] = std::uint32_t(levels[i]);
}

bool WriteSensitivityTable(CUSBDriver& usb, const SensitivityTable& table)
{
    // The header is followed by a 50 ms pause, then the 16 bytes in one output report starting at
    // byte 1; the rest of the report stays zero.
    if (!Send(usb, {kCmdSensitivity, 0x01, 0x03, 0x10, 0x00}))
        return false;
    usb.Clock().Sleep(50);
    std::uint8_t report[kOutputReportSize] = {};
    std::memcpy(report + 1, table.data(), table.size());
    return usb.WriteReport(report);
}

ButtonTable BuildButtonTable(const std::array<std::uint32_t, 7>& codes)
{
    ButtonTable table{};
    // Button i's code goes to kButtons[i].deviceSlot. Slot 3 is set after the loop, so the fixed
    // code wins even if a button maps there.
    for (std::size_t button = 0; button < codes.size(); ++button)
        table[kButtons[button].deviceSlot] = codes[button];
    table[3] = kFixedSlot3Code;
    return table;
}

bool WriteButtonTable(CUSBDriver& usb, const ButtonTable& table)
{
    if (!Send(usb, {kCmdButtonTable, 0x01, 0x00, 0x40, 0x00}))
        return false;
    usb.Clock().Sleep(100);
    std::uint8_t bytes[kButtonTableSlots * 4];
    // Each slot is written low byte first, so 0x00030007 becomes 07 00 03 00; 16 slots make 64
    // bytes, two 32-byte blocks.
    for (std::size_t slot = 0; slot < kButtonTableSlots; ++slot) {
        for (std::size_t b = 0; b < 4; ++b)
            bytes[slot * 4 + b] = std::uint8_t(table[slot] >> (8 * b));
    }
    return usb.WriteBlocks(bytes, sizeof bytes);
}

std::uint32_t UploadMacro(CUSBDriver& usb, std::uint32_t slot, const MacroRecord& macro, bool* sent)
{
    MacroBuffer buffer;
    // The macro is encoded even when nothing is sent, so the unit count is always returned. A slot
    // above 7 or any failed step leaves sent false.
    const std::uint32_t units = EncodeMacro(macro, buffer);
    bool ok = false;
    if (slot <= 7 && Send(usb, {kCmdMacro, 0x01, std::uint8_t(slot), 0x00, 0x02})) {
        usb.Clock().Sleep(100);
        ok = usb.WriteBlocks(buffer.data(), buffer.size());
    }
    if (sent)
        *sent = ok;
    return units;
}

} // namespace k47
