// SPDX-License-Identifier: MIT
#include "emu/virtual_interfaces.h"

namespace k47 {

namespace {

constexpr std::uint16_t kDeviceRevision = 0x0100;
constexpr char16_t kHidClassGuid[] = u"{4d1e55b2-f16f-11cf-88cb-001111000030}";

Text Hex4(std::uint16_t value, bool upper)
{
    // Each call emits exactly four digits, most significant first, padded with zeros: 0x0100 gives
    // "0100".
    const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    Text out;
    for (int shift = 12; shift >= 0; shift -= 4)
        out.push_back(char16_t(digits[(value >> shift) & 0xF]));
    return out;
}

} // namespace

Text InterfacePath(std::uint16_t vendorId, std::uint16_t productId, int mi, TextView instance)
{
    Text path = u"\\\\?\\hid#vid_" + Hex4(vendorId, false) + u"&pid_" + Hex4(productId, false);
    // A negative mi leaves out the interface part; otherwise it is written as a 0 followed by one
    // digit character, so mi 2 gives "&mi_02".
    if (mi >= 0)
        path += u"&mi_0" + Text(1, char16_t(u'0' + mi));
    path += u"#";
    path += instance;
    path += u"#";
    path += kHidClassGuid;
    return path;
}

std::vector<VirtualInterface> K47Interfaces(const FirmwareOptions& firmware,
                                            std::uint16_t productId)
{
    // All three interfaces share the vendor ID, the given product ID and the revision, and the
    // loop index becomes both the interface number and the last digit of the instance part.
    std::vector<VirtualInterface> list(3);
    for (std::size_t i = 0; i < list.size(); ++i) {
        VirtualInterface& iface = list[i];
        iface.attributes = {0xE7A3, productId, kDeviceRevision};
        Text instance = u"8&2c7f1e3a&0&000" + Text(1, char16_t(u'0' + i));
        iface.path = InterfacePath(0xE7A3, productId, int(i), instance);
        iface.ofMouse = true;
    }

    // Boot keyboard: the side buttons can send keys.
    list[0].caps = {0x06, 0x01, 9, 2, 0, 0};

    // The pointer, with the wheel's resolution multiplier as a feature value.
    list[1].caps = {0x02, 0x01, 8, 0, 2, 0};
    HidValueCaps multiplier;
    multiplier.usagePage = 0x01;
    multiplier.usage = 0x48;
    multiplier.reportId = 2;
    multiplier.reportCount = 1;
    multiplier.bitSize = 8;
    list[1].featureValueCaps = {multiplier};

    // The vendor collection.
    HidValueCaps config;
    config.usagePage = 0xFF01;
    config.usage = 0x22;
    // The vendor collection's feature value takes its report ID and count from the firmware
    // options, so the interface describes the same report the firmware checks.
    config.reportId = firmware.reportId;
    config.reportCount = firmware.reportCount;
    config.bitSize = 8;
    list[2].caps = {0x01,
                    0xFF01,
                    0,
                    std::uint16_t(kOutputReportLength),
                    std::uint16_t(firmware.reportCount + 1),
                    0};
    list[2].featureValueCaps = {config};
    list[2].configuration = true;
    return list;
}

VirtualInterface ForeignInterface(std::uint16_t vendorId, std::uint16_t productId,
                                  std::uint32_t instance)
{
    VirtualInterface iface;
    iface.attributes = {vendorId, productId, 0x0001};
    // The instance is cut to 16 bits and written as four lower-case hex digits; with mi -1 the
    // path has no interface part.
    Text tail = u"7&1b3d5f7&0&" + Hex4(std::uint16_t(instance), false);
    iface.path = InterfacePath(vendorId, productId, -1, tail);
    iface.caps = {0x02, 0x01, 5, 0, 0, 0};
    iface.ofMouse = false;
    return iface;
}

Text MouseUsbId(std::uint16_t productId)
{
    // Hardware IDs use upper-case hex, while the interface paths above use lower case.
    return u"USB\\VID_E7A3&PID_" + Hex4(productId, true) + u"&REV_" + Hex4(kDeviceRevision, true);
}

} // namespace k47
