// SPDX-License-Identifier: MIT
#include "pages/key_panel/dlg_macro_set.h"

#include "resources/resource_ids.h"

namespace k47 {

CDlgMacroSet::CDlgMacroSet()
    : CSkinDialog(IDD_DLG_MACRO_SET, L"Orvek_DlgMacroset", L"macro\\Macro_Normal.bmp",
                  L"macro\\Macro_Over.bmp", L"macro\\Macro_Down.bmp")
{
}

void CDlgMacroSet::GetResult(KeyPanelResult& result) const
{
    result.m_nResultValue = 0;
}

} // namespace k47
