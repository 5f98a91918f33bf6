// SPDX-License-Identifier: MIT
#include "app/main_backdrop.h"

#include "controls/load_picture_file.h"
#include "framework/app_folder.h"
#include "framework/scratch_dc.h"
#include "framework/screen_scale.h"
#include "geometry/layout.h"

#include <utility>

namespace k47 {

void CMainBackdrop::Create(HWND window)
{
    // The normal picture is also the one Paint copies onto the window.
    LoadPictureFile(SkinsPath(L"Background_Normal.bmp").c_str(), m_bmpNormal, nullptr);
    // The hover and pressed pictures only serve the buttons cutting their faces.
    LoadPictureFile(SkinsPath(L"Background_Over.bmp").c_str(), m_bmpOver, nullptr);
    LoadPictureFile(SkinsPath(L"Background_Down.bmp").c_str(), m_bmpDown, nullptr);
    // The window is the layout's size at the scale, which the picture of the
    // scale has too.
    m_szBackdrop =
        SIZE{ScalePx(geometry::kMainWindowSize.width), ScalePx(geometry::kMainWindowSize.height)};
    // Centred in the full-screen client area: with a width of 1920 and a window 800 wide, the left
    // edge is at 560.
    const int cx = ::GetSystemMetrics(SM_CXFULLSCREEN);
    const int cy = ::GetSystemMetrics(SM_CYFULLSCREEN);
    ::SetWindowPos(window, nullptr, (cx - m_szBackdrop.cx) / 2, (cy - m_szBackdrop.cy) / 2,
                   m_szBackdrop.cx, m_szBackdrop.cy, SWP_NOZORDER | SWP_NOACTIVATE);

    // Each button has one rectangle, used both for its window and as the spot cut from the three
    // pictures, so faces line up with the backdrop; the normal picture is passed again as the
    // fourth.
    const std::pair<CGDIBitmapBtn*, RECT> buttons[] = {
        {&m_btnMinimise, ScaleRect(geometry::kMainMinimise)},
        {&m_btnClose, ScaleRect(geometry::kMainClose)},
        {&m_btnLanguage, ScaleRect(geometry::kMainLanguage)}};
    for (const auto& [button, rc] : buttons) {
        button->Create(window, rc);
        button->SetPageBitmaps(m_bmpNormal, m_bmpOver, m_bmpDown, m_bmpNormal, rc.left, rc.top,
                               rc.right, rc.bottom);
    }
}

void CMainBackdrop::ReleaseFaces()
{
    // The normal picture stays, as Paint still needs it.
    m_bmpOver.DeleteObject();
    m_bmpDown.DeleteObject();
}

void CMainBackdrop::Destroy()
{
    // The buttons go before the pictures they were cut from are let go.
    for (CGDIBitmapBtn* button : {&m_btnMinimise, &m_btnClose, &m_btnLanguage})
        button->DestroyWindow();
    m_bmpNormal.DeleteObject();
    ReleaseFaces();
}

void CMainBackdrop::Paint(HDC dc) const
{
    // Nothing is drawn when the normal picture did not load.
    if (!m_bmpNormal)
        return;
    // The scratch DC is a shared slot; keep selects the picture into it for the copy.
    const HDC mem = ScratchDC(ScratchSlot::Source);
    CSelectObject keep(mem, m_bmpNormal);
    ::BitBlt(dc, 0, 0, m_szBackdrop.cx, m_szBackdrop.cy, mem, 0, 0, SRCCOPY);
}

} // namespace k47
