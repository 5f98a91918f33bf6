// SPDX-License-Identifier: MIT
#include "pages/macros/macro_dlg.h"

#include "resources/resource_ids.h"

namespace k47 {

CMacroDlg::CMacroDlg()
    : CSkinPage(IDD_MACRO_DLG, L"Orvek_Macro", L"Macro_normal.bmp"),
      m_brEdit(::CreateSolidBrush(RGB(0x0F, 0x0F, 0x0F)))
{
    SwallowKey(VK_F1);
}

int CMacroDlg::FillMacroList(int game)
{
    m_nGame = game;
    m_nListSelection = -1;
    Invalidate(false);
    return m_nListSelection;
}

void CMacroDlg::ReleaseHeldObject()
{
    m_brEdit.DeleteObject();
}

void CMacroDlg::OnHookInput(WPARAM wp, LPARAM)
{
    m_nLastInput = wp;
}

} // namespace k47
