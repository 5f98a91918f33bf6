// SPDX-License-Identifier: MIT
#include "pages/common/skin_page.h"

#include "pages/model/settings_hold.h"

namespace k47 {

bool CSkinPage::CreatePage(HWND parent, const RECT& rect)
{
    if (!Create(parent))
        return false;
    ::SetWindowPos(m_hWnd, nullptr, rect.left, rect.top, rect.right - rect.left,
                   rect.bottom - rect.top, SWP_NOZORDER | SWP_NOACTIVATE | SWP_HIDEWINDOW);
    return true;
}

bool CSkinPage::MayWriteSettings() const
{
    return m_bSettingsShown && !SettingsHeldByTransfer();
}

} // namespace k47
