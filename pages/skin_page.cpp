// SPDX-License-Identifier: MIT
#include "pages/skin_page.h"

#include "controls/load_picture_file.h"
#include "framework/app_folder.h"
#include "framework/key_route.h"

namespace k47 {

CSkinPage::CSkinPage(UINT templateId, const wchar_t* title, const wchar_t* picture)
    : CDialog(templateId), m_szTitle(title), m_strPicture(picture)
{
}

bool CSkinPage::CreatePage(HWND parent, const RECT& rect)
{
    // When Create fails, the page is left uncreated and nothing is placed. On success the page is
    // moved over rect while hidden, without changing its Z order or activating it, so it stays out
    // of sight until the main window shows it.
    if (!Create(parent))
        return false;
    ::SetWindowPos(m_hWnd, nullptr, rect.left, rect.top, rect.right - rect.left,
                   rect.bottom - rect.top, SWP_NOZORDER | SWP_NOACTIVATE | SWP_HIDEWINDOW);
    return true;
}

BOOL CSkinPage::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(m_szTitle);
    // The picture is looked up below a skins folder next to the executable, such as
    // skins\Main_Normal.bmp for that picture name.
    const std::wstring path = ExecutableFolder() + L"skins\\" + m_strPicture;
    // When this leaves m_bmpNormal without a bitmap, OnPaint falls back to filling the client area
    // black.
    LoadPictureFile(path.c_str(), m_bmpNormal, &m_szPicture);
    return TRUE;
}

bool CSkinPage::PreTranslateMessage(MSG& msg)
{
    switch (PageKeyRoute(msg)) {
    case KeyRoute::Deliver:
        return DeliverKey(msg);
    case KeyRoute::Swallow:
        return true;
    case KeyRoute::ToParent:
        // The page's dialog handling would close the program on Alt+F4.
        return false;
    default:
        return CDialog::PreTranslateMessage(msg);
    }
}

LRESULT CSkinPage::WndProc(UINT msg, WPARAM wp, LPARAM lp)
{
    switch (msg) {
    case WM_PAINT:
        OnPaint();
        return 0;
    case WM_ERASEBKGND:
        // The background is claimed as erased so that the system paints nothing. OnPaint then
        // covers the area with the picture or the black fill.
        return TRUE;
    default:
        return CDialog::WndProc(msg, wp, lp);
    }
}

void CSkinPage::OnPaint()
{
    CPaintDC dc(m_hWnd);
    const RECT rc = GetClientRect();
    if (m_bmpNormal) {
        CMemDC mem(dc);
        CSelectObject keep(mem, m_bmpNormal);
        ::BitBlt(dc, 0, 0, m_szPicture.cx, m_szPicture.cy, mem, 0, 0, SRCCOPY);
    } else {
        ::FillRect(dc, &rc, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
    }
    // Runs after the picture is drawn, so a derived page's content lands on top of it.
    PaintContent(dc);
}

} // namespace k47
