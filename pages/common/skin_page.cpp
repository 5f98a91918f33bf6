// SPDX-License-Identifier: MIT
#include "pages/common/skin_page.h"

#include "pages/model/settings_hold.h"

namespace k47 {

bool CSkinPage::CreatePage(HWND parent, const RECT& rect, bool stepwise)
{
    m_parts.clear();
    m_nextPart = 0;
    if (!Create(parent))
        return false;
    ::SetWindowPos(m_hWnd, nullptr, rect.left, rect.top, rect.right - rect.left,
                   rect.bottom - rect.top, SWP_NOZORDER | SWP_NOACTIVATE | SWP_HIDEWINDOW);
    while (!stepwise && BuildNextPart()) {
    }
    return true;
}

void CSkinPage::SetParts(std::vector<std::function<void()>> parts)
{
    m_parts = std::move(parts);
    m_nextPart = 0;
}

void CSkinPage::OnInitDialogDone()
{
    if (Built())
        CSkinDialog::OnInitDialogDone();
}

bool CSkinPage::BuildNextPart()
{
    if (!m_hWnd || Built())
        return false;
    // A part may run handlers that ask whether the page is built: the count
    // moves on first.
    const std::function<void()> part = std::move(m_parts[m_nextPart++]);
    part();
    if (Built()) {
        m_parts.clear();
        m_nextPart = 0;
        // The controls have cut their faces by now.
        ReleaseFacePictures();
    }
    return !Built();
}

bool CSkinPage::MayWriteSettings() const
{
    return m_bSettingsShown && !SettingsHeldByTransfer();
}

} // namespace k47
