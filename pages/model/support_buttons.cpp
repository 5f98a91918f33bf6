// SPDX-License-Identifier: MIT
#include "pages/model/support_buttons.h"

namespace k47 {

const std::array<SupportButtonRow, kSupportButtonCount> kSupportButtons{{
    {SupportButton::DriverUpdate, 100, 264, 215, 293, 48},
    {SupportButton::FirmwareUpdate, 405, 264, 520, 293, 48},
    {SupportButton::WebSite, 711, 264, 826, 293, 49},
    {SupportButton::Import, 134, 389, 224, 420, 51},
    {SupportButton::Export, 234, 389, 324, 420, 52},
    {SupportButton::RestoreDefaults, 785, 388, 873, 417, 50},
}};

const std::array<SupportButton, kSupportButtonCount> kSupportMatchOrder{
    SupportButton::DriverUpdate,    SupportButton::FirmwareUpdate, SupportButton::WebSite,
    SupportButton::RestoreDefaults, SupportButton::Import,         SupportButton::Export,
};

const SupportButtonRow& SupportButtonOf(SupportButton button)
{
    return kSupportButtons[static_cast<std::size_t>(button)];
}

std::optional<std::int64_t> SupportHintAt(int x, int y)
{
    for (SupportButton b : kSupportMatchOrder) {
        const SupportButtonRow& r = SupportButtonOf(b);
        if (x >= r.left - 1 && x < r.right + 1 && y >= r.top - 1 && y < r.bottom + 1)
            return r.hint;
    }
    return std::nullopt;
}

} // namespace k47
