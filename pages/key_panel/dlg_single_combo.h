// SPDX-License-Identifier: MIT
#pragma once
// The key combination page of the key setting panel. It captures no key yet,
// so it answers OK with nothing chosen.

#include "pages/common/skin_dialog.h"
#include "pages/model/key_panel_result.h"

namespace k47 {

class CDlgSingleCombo : public CSkinDialog {
public:
    CDlgSingleCombo();
    // Type 5 with the combination's code; 0 (nothing) while no key is held.
    void GetResult(KeyPanelResult& result) const;
};

} // namespace k47
