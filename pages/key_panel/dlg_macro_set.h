// SPDX-License-Identifier: MIT
#pragma once
// The game macro page of the key setting panel. It lists no macro yet, so it
// answers OK with nothing chosen.

#include "pages/common/skin_dialog.h"
#include "pages/model/key_panel_result.h"

namespace k47 {

class CDlgMacroSet : public CSkinDialog {
public:
    CDlgMacroSet();
    // The selected macro's identifier with type 6; 0 (nothing) without one.
    void GetResult(KeyPanelResult& result) const;
};

} // namespace k47
