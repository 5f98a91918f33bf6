// SPDX-License-Identifier: MIT
#include "pages/common/info_dlg.h"

#include "framework/centre_window.h"
#include "framework/resource_picture.h"
#include "framework/screen_scale.h"
#include "platform/win32/wide_text.h"

#include "config/chinese_ui.h"
#include "controls/model/countdown.h"
#include "geometry/layout.h"
#include "resources/resource_ids.h"

namespace k47 {

CInfoDlg::CInfoDlg() : CDialog(IDD_INFO_DLG) {}

CInfoDlg::~CInfoDlg() = default;

BOOL CInfoDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(L"OrvekK470InfoDlg");

    // Mode 1 is the question form with OK and Cancel; any other mode shows only OK.
    const bool question = m_nMode == 1;
    m_bmpNormal.Attach(LoadResourceBitmap(question ? IDB_INFO_QUESTION_NORMAL : IDB_INFO_NORMAL));
    m_bmpHover.Attach(LoadResourceBitmap(question ? IDB_INFO_QUESTION_OVER : IDB_INFO_OVER));
    m_bmpPressed.Attach(LoadResourceBitmap(question ? IDB_INFO_QUESTION_DOWN : IDB_INFO_DOWN));

    // The message is the layout's size at the scale, as its picture of the scale is.
    const geometry::Size place = question ? geometry::kInfoQuestionSize : geometry::kInfoSize;
    // The window takes the layout size of its form, scaled, and is centred on the screen.
    const SIZE size{ScalePx(place.width), ScalePx(place.height)};
    CentreOnScreen(m_hWnd, size.cx, size.cy);

    // The close button is cut from the same three pictures at its scaled rectangle.
    const RECT close = ScaleRect(question ? geometry::kQuestionClose : geometry::kInfoClose);
    m_btnClose.Create(m_hWnd, close);
    m_btnClose.SetPageBitmaps(m_bmpNormal, m_bmpHover, m_bmpPressed, m_bmpNormal, close.left,
                              close.top, close.right, close.bottom);

    const bool chinese = g_ChineseUI != 0;
    const Text ok = OkCaption(chinese);
    const Text cancel = CancelCaption(chinese);
    if (question) {
        SetupButton(m_btnOK, ScaleRect(geometry::kQuestionOk), WideCStr(ok));
        SetupButton(m_btnCancel, ScaleRect(geometry::kQuestionCancel), WideCStr(cancel));
    } else {
        SetupButton(m_btnOK, ScaleRect(geometry::kInfoOk), WideCStr(ok));
    }

    const Text label = CountdownStartLabel(chinese);
    if (m_bAutoClose) {
        // The countdown starts at 4 with a one-second timer, and OnTimer steps it. ShowInfoMessage
        // always clears m_bAutoClose, so only other callers reach this path.
        m_nCountdown = 4;
        ::SetTimer(m_hWnd, kCountdownTimer, 1000, nullptr);
        // The self-closing message sits at the bottom right instead.
        const int cx = ::GetSystemMetrics(SM_CXFULLSCREEN);
        // x is the full-screen client width less the dialog width and 10 scaled pixels, and the
        // window sits flush with the bottom. For example, 1920 wide with a 300-wide dialog at 100
        // % gives x = 1610.
        const int cy = ::GetSystemMetrics(SM_CYFULLSCREEN);
        ::SetWindowPos(m_hWnd, nullptr, cx - size.cx - ScalePx(10), cy - size.cy, 0, 0,
                       SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        m_btnOK.SetCaption(WideCStr(label));
    }
    return TRUE;
}

void CInfoDlg::SetupButton(CGDIBitmapBtn& button, const RECT& rc, const wchar_t* caption)
{
    button.Create(m_hWnd, rc);
    button.SetPageBitmaps(m_bmpNormal, m_bmpHover, m_bmpPressed, m_bmpNormal, rc.left, rc.top,
                          rc.right, rc.bottom);
    button.SetCaption(caption);
    // The colours after kTextColour are white.
    button.SetCaptionColours(kTextColour, RGB(255, 255, 255), RGB(255, 255, 255));
}

bool CInfoDlg::OnCommand(WPARAM wp, LPARAM lp)
{
    // Close and Cancel cancel the dialog, and OK confirms it. The base still sees every command.
    HWND from = reinterpret_cast<HWND>(lp);
    if (from && (from == m_btnClose.GetSafeHwnd() || from == m_btnCancel.GetSafeHwnd()))
        OnCancel();
    else if (from && from == m_btnOK.GetSafeHwnd())
        OnOK();
    return CDialog::OnCommand(wp, lp);
}

LRESULT CInfoDlg::WndProc(UINT msg, WPARAM wp, LPARAM lp)
{
    switch (msg) {
    case WM_PAINT:
        OnPaint();
        return 0;
    case WM_ERASEBKGND:
        // Erasing is skipped because OnPaint covers the window with the normal picture.
        return TRUE;
    case WM_CLOSE:
        ::KillTimer(m_hWnd, kCountdownTimer);
        return CDialog::WndProc(msg, wp, lp);
    case WM_TIMER:
        if (wp == kCountdownTimer)
            OnTimer(wp);
        return CDialog::WndProc(msg, wp, lp);
    default:
        return CDialog::WndProc(msg, wp, lp);
    }
}

void CInfoDlg::OnTimer(UINT_PTR id)
{
    const CountdownTick tick = NextCountdownTick(m_nCountdown, g_ChineseUI != 0);
    if (tick.close) {
        ::KillTimer(m_hWnd, id);
        // Posted rather than sent, so the caption below is still updated first.
        PostMessage(WM_CLOSE);
    }
    m_btnOK.SetCaption(WideCStr(tick.caption));
}

void CInfoDlg::OnPaint()
{
    CPaintDC dc(m_hWnd);
    DrawBitmap(dc, m_bmpNormal, 0, 0);
    // Skin font of size 14 and weight 300, drawn transparently over the picture.
    CFont font(CreateSkinFont(14, 300));
    CSelectObject sel(dc, font);
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, kTextColour);
    RECT text = ScaleRect(geometry::kInfoMessage);
    ::DrawTextW(dc, m_strMessage.c_str(), static_cast<int>(m_strMessage.size()), &text,
                DT_VCENTER | DT_WORDBREAK | DT_NOCLIP | DT_END_ELLIPSIS);
    const wchar_t* title = g_ChineseUI ? L"提示" : L"Tips";
    RECT titleRect = ScaleRect(geometry::kInfoTitle);
    ::DrawTextW(dc, title, -1, &titleRect,
                DT_VCENTER | DT_WORDBREAK | DT_SINGLELINE | DT_NOCLIP | DT_END_ELLIPSIS);
}

int ShowInfoMessage(std::wstring text, int mode)
{
    CInfoDlg dlg;
    dlg.m_strMessage = std::move(text);
    dlg.m_nMode = mode;
    dlg.m_bAutoClose = 0;
    // Runs modally over the active window. A result of 1 returns 1, and any other result returns
    // 2.
    return dlg.DoModal(::GetActiveWindow()) == 1 ? 1 : 2;
}

} // namespace k47
