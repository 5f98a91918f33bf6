// SPDX-License-Identifier: MIT
#include "pages/model/support_buttons.h"

namespace k47 {

const std::array<SupportButtonRow, kSupportButtonCount> kSupportButtons{{
    {SupportButton::DriverUpdate, geometry::kSupportDriverUpdate, 48},
    {SupportButton::FirmwareUpdate, geometry::kSupportFirmwareUpdate, 48},
    {SupportButton::WebSite, geometry::kSupportWebSite, 49},
    {SupportButton::Import, geometry::kSupportImport, 51},
    {SupportButton::Export, geometry::kSupportExport, 52},
    {SupportButton::RestoreDefaults, geometry::kSupportRestoreDefaults, 50},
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
        const SupportButtonRow& row = SupportButtonOf(b);
        const geometry::Rect& r = row.rect;
        if (x >= r.left - 1 && x < r.right + 1 && y >= r.top - 1 && y < r.bottom + 1)
            return row.hint;
    }
    return std::nullopt;
}

} // namespace k47
