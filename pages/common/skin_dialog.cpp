// SPDX-License-Identifier: MIT
#include "pages/common/skin_dialog.h"

#include "config/window_messages.h"
#include "controls/load_picture_file.h"
#include "framework/app_folder.h"
#include "framework/key_route.h"
#include "framework/scratch_dc.h"

namespace k47 {

// Null pictures become empty paths, which later mean no picture; the title pointer is kept, not
// copied, so it must outlive the dialog.
CSkinDialog::CSkinDialog(UINT templateId, const wchar_t* title, const wchar_t* normal,
                         const wchar_t* over, const wchar_t* down)
    : CDialog(templateId), m_szTitle(title), m_strNormal(normal ? normal : L""),
      m_strOver(over ? over : L""), m_strDown(down ? down : L"")
{
}

BOOL CSkinDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(m_szTitle);
    // Only the normal picture is loaded here, with its size recorded for painting; the other two
    // wait until asked for.
    if (!m_strNormal.empty())
        LoadPictureFile(SkinsPath(m_strNormal).c_str(), m_bmpNormal, &m_szPicture);
    return TRUE;
}

const CBitmap& CSkinDialog::OverPicture()
{
    // Loaded only while not held and a path was given; with no path an empty bitmap comes back.
    if (!m_bmpOver && !m_strOver.empty())
        LoadPictureFile(SkinsPath(m_strOver).c_str(), m_bmpOver, nullptr);
    return m_bmpOver;
}

const CBitmap& CSkinDialog::DownPicture()
{
    // Same rule as OverPicture: loaded again on demand after ReleaseFacePictures.
    if (!m_bmpDown && !m_strDown.empty())
        LoadPictureFile(SkinsPath(m_strDown).c_str(), m_bmpDown, nullptr);
    return m_bmpDown;
}

void CSkinDialog::OnInitDialogDone()
{
    // The controls have cut their faces by now.
    ReleaseFacePictures();
}

void CSkinDialog::ReleaseFacePictures()
{
    m_bmpOver.DeleteObject();
    m_bmpDown.DeleteObject();
}

bool CSkinDialog::PreTranslateMessage(MSG& msg)
{
    // PageKeyRoute decides by the message and the extra key set through SwallowKey.
    switch (PageKeyRoute(msg, m_nExtraKey)) {
    case KeyRoute::Deliver:
        return DeliverKey(msg);
    case KeyRoute::Swallow:
        return true;
    case KeyRoute::ToParent:
        // The dialog handling here would close the program on Alt+F4.
        return false;
    default:
        return CDialog::PreTranslateMessage(msg);
    }
}

LRESULT CSkinDialog::WndProc(UINT msg, WPARAM wp, LPARAM lp)
{
    switch (msg) {
    case WM_PAINT: {
        CPaintDC dc(m_hWnd);
        Paint(dc);
        return 0;
    }
    case WM_PRINTCLIENT:
        // The caller's DC is painted with the same image WM_PAINT would give.
        Paint(reinterpret_cast<HDC>(wp));
        return 0;
    case WM_ERASEBKGND:
        // No erase: the whole image is composed off-screen, so nothing flickers between erase and
        // paint.
        return TRUE;
    case WM_HOOK_INPUT:
        // A captured child whose window is gone falls back to this dialog's own handler; either
        // way 1 is returned.
        if (m_pHookChild && ::IsWindow(m_pHookChild->GetSafeHwnd()))
            m_pHookChild->PostMessage(WM_HOOK_INPUT, wp, lp);
        else
            OnHookInput(wp, lp);
        return 1;
    default:
        return CDialog::WndProc(msg, wp, lp);
    }
}

void CSkinDialog::Paint(HDC dc)
{
    const RECT rc = GetClientRect();
    COffscreenDC off(dc, rc.right, rc.bottom);
    // The picture is drawn at its own size from the top-left; with none, the client area is filled
    // black.
    if (m_bmpNormal) {
        const HDC picture = ScratchDC(ScratchSlot::Source);
        CSelectObject keep(picture, m_bmpNormal);
        ::BitBlt(off, 0, 0, m_szPicture.cx, m_szPicture.cy, picture, 0, 0, SRCCOPY);
    } else {
        ::FillRect(off, &rc, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
    }
    // Subclasses draw over the picture in the same off-screen DC.
    PaintContent(off);
}

} // namespace k47
