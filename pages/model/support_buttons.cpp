// SPDX-License-Identifier: MIT
#include "pages/model/support_buttons.h"

namespace k47 {

// SupportButtonOf indexes this array by the enumerator's value, so each row must sit at its
// enumerator's position.
const std::array<SupportButtonRow, kSupportButtonCount> kSupportButtons{{
    {SupportButton::DriverUpdate, geometry::kSupportDriverUpdate, hint::kUpdate},
    {SupportButton::FirmwareUpdate, geometry::kSupportFirmwareUpdate, hint::kUpdate},
    {SupportButton::WebSite, geometry::kSupportWebSite, hint::kWebSite},
    {SupportButton::Import, geometry::kSupportImport, hint::kImport},
    {SupportButton::Export, geometry::kSupportExport, hint::kExport},
    {SupportButton::RestoreDefaults, geometry::kSupportRestoreDefaults, hint::kRestoreDefaults},
}};

// RestoreDefaults is matched before Import and Export, although it is created after them. The hint
// targets follow this order.
const std::array<SupportButton, kSupportButtonCount> kSupportMatchOrder{
    SupportButton::DriverUpdate,    SupportButton::FirmwareUpdate, SupportButton::WebSite,
    SupportButton::RestoreDefaults, SupportButton::Import,         SupportButton::Export,
};

const SupportButtonRow& SupportButtonOf(SupportButton button)
{
    // The cast is used as the index with no range check; the enum's six values fit the six rows.
    return kSupportButtons[static_cast<std::size_t>(button)];
}

const std::vector<HintTarget>& SupportHintTargets()
{
    // A function-local static, built once on the first call; every later call returns the same
    // vector.
    static const std::vector<HintTarget> targets = [] {
        std::vector<HintTarget> t;
        for (SupportButton b : kSupportMatchOrder) {
            const SupportButtonRow& row = SupportButtonOf(b);
            t.push_back({row.rect, row.hint});
        }
        return t;
    }();
    return targets;
}

} // namespace k47
