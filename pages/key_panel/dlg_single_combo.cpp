// SPDX-License-Identifier: MIT
#include "pages/key_panel/dlg_single_combo.h"

#include "resources/resource_ids.h"

namespace k47 {

CDlgSingleCombo::CDlgSingleCombo()
    : CSkinDialog(IDD_DLG_SINGLE_COMBO, L"Orvek_DlgSingleComb", L"combo\\Combo_Normal.bmp",
                  L"combo\\Combo_Over.bmp", L"combo\\Combo_Down.bmp")
{
}

void CDlgSingleCombo::GetResult(KeyPanelResult& result) const
{
    result.m_nResultType = kResultTypeCombo;
    result.m_nResultValue = 0;
}

} // namespace k47
