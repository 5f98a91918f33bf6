// SPDX-License-Identifier: MIT
#pragma once
// The HID interfaces the virtual bus lists: the mouse's three and foreign
// ones a test adds, with the paths and hardware IDs the system would give.

#include <cstdint>
#include <vector>

#include "config/text.h"
#include "device/hid_host.h"
#include "emu/virtual_k47.h"

namespace k47 {

struct VirtualInterface {
    Text path; // lower-case device path, as the interface list gives it
    HidAttributes attributes;
    HidCaps caps; // numberFeatureValueCaps follows featureValueCaps
    std::vector<HidValueCaps> featureValueCaps;
    bool ofMouse = true;        // present while the mouse is on the bus
    bool configuration = false; // its feature and output reports reach the firmware
    bool queryOpenFails = false;
    bool readOpenFails = false;
    bool writeOpenFails = false;
    bool preparsedFails = false;
    std::int32_t capsStatus = kHidpStatusSuccess;
    std::int32_t valueCapsStatus = kHidpStatusSuccess;
};

// The mouse's three interfaces in the order the system lists them: keyboard
// (no feature report), mouse (a resolution-multiplier feature value) and the
// vendor collection with the configuration report of firmware.
std::vector<VirtualInterface> K47Interfaces(const FirmwareOptions& firmware,
                                            std::uint16_t productId);

// An interface of some other device, with no feature values.
VirtualInterface ForeignInterface(std::uint16_t vendorId, std::uint16_t productId,
                                  std::uint32_t instance);

// An interface path as the HID class lists it, lower case, with the
// interface number mi (none when negative) and the instance part.
Text InterfacePath(std::uint16_t vendorId, std::uint16_t productId, int mi, TextView instance);

// The mouse's first USB hardware ID, "USB\VID_E7A3&PID_6B18&REV_0100".
Text MouseUsbId(std::uint16_t productId);

} // namespace k47
