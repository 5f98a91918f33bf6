// SPDX-License-Identifier: MIT
#include "pages/common/progress_dlg.h"

#include "config/chinese_ui.h"
#include "config/window_messages.h"
#include "controls/model/slider_math.h"
#include "framework/app_folder.h"
#include "framework/centre_window.h"
#include "framework/gdi.h"
#include "framework/png_picture.h"
#include "framework/screen_scale.h"
#include "geometry/layout.h"
#include "resources/resource_ids.h"

#include <string>

namespace k47 {

CProgressDlg::CProgressDlg() : CDialog(IDD_PROGRESS_DLG) {}

CProgressDlg::~CProgressDlg() = default;

BOOL CProgressDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // A fixed window title, the same in every language.
    SetWindowText(L"Orvek_ProcessDlg");
    // Only the transfer ends the dialog: no system menu to close it from.
    ModifyStyle(WS_SYSMENU, 0);

    // Both images are members declared before the bar, which receives their addresses, so they
    // outlive it; the background also serves as the dialog's backdrop.
    m_imgBackground = DecodePictureFile(SkinsPath(L"ProgressBar\\Progress_Normal.png").c_str());
    m_imgFill = DecodePictureFile(SkinsPath(L"ProgressBar\\Progress_Over.png").c_str());

    // The layout size is scaled to screen pixels and the dialog centred on the screen with it.
    CentreOnScreen(m_hWnd, ScalePx(geometry::kProgressSize.width),
                   ScalePx(geometry::kProgressSize.height));

    // The one scaled rectangle gives both the bar window's place and the offset and size passed
    // with its images.
    const RECT bar = ScaleRect(geometry::kProgressBar);
    m_Progress.Create(bar, m_hWnd);
    m_Progress.SetImages(bar.left, bar.top, bar.right - bar.left, bar.bottom - bar.top,
                         &m_imgBackground, &m_imgFill);
    // Range 0 to 100; posted values are mapped into it by ProgressMessagePos.
    m_Progress.SetRange(0, 100);
    m_Progress.SetPos(0);
    m_Progress.Invalidate(false);

    HWND foreground = ::GetForegroundWindow();
    const DWORD theirs = foreground ? ::GetWindowThreadProcessId(foreground, nullptr) : 0;
    const DWORD ours = ::GetCurrentThreadId();
    // Attaching this thread's input to that of the foreground window's thread for the call lets
    // SetForegroundWindow bring the dialog forward; with no foreground window, or one of this
    // thread, no attach is made.
    const bool attach = theirs != 0 && theirs != ours;
    if (attach)
        ::AttachThreadInput(theirs, ours, TRUE);
    ::SetForegroundWindow(m_hWnd);
    if (attach)
        ::AttachThreadInput(theirs, ours, FALSE);
    return TRUE;
}

bool CProgressDlg::PreTranslateMessage(MSG& msg)
{
    if (msg.message == WM_KEYDOWN || msg.message == WM_KEYUP) {
        // Enter, Escape and Space are swallowed both down and up, so no default or cancel button
        // can end the dialog.
        if (msg.wParam == VK_RETURN || msg.wParam == VK_ESCAPE || msg.wParam == VK_SPACE)
            return true;
    }
    // Alt+F4 arrives as a system key and is stopped here before the dialog sees it.
    if (msg.message == WM_SYSKEYDOWN && msg.wParam == VK_F4)
        return true;
    return CDialog::PreTranslateMessage(msg);
}

LRESULT CProgressDlg::WndProc(UINT msg, WPARAM wp, LPARAM lp)
{
    switch (msg) {
    case WM_PAINT:
        OnPaint();
        return 0;
    case WM_ERASEBKGND:
        return TRUE;
    case WM_SET_PROGRESS:
        return OnSetProgress(wp);
    case WM_SYSCOMMAND:
        // Alt+Space's Close and Alt+F4 would end it under the running transfer.
        if ((wp & 0xFFF0) == SC_CLOSE)
            return 0;
        return CDialog::WndProc(msg, wp, lp);
    default:
        return CDialog::WndProc(msg, wp, lp);
    }
}

LRESULT CProgressDlg::OnSetProgress(WPARAM value)
{
    // The raw value is kept as posted, then mapped into the bar's range.
    m_nLastValue = static_cast<int>(value);
    m_Progress.SetPos(ProgressMessagePos(m_nLastValue, m_Progress.GetMin(), m_Progress.GetMax()));
    // RDW_UPDATENOW paints the bar and the dialog before returning rather than on a later
    // WM_PAINT.
    const UINT flags = RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW;
    ::RedrawWindow(m_Progress.GetSafeHwnd(), nullptr, nullptr, flags);
    ::RedrawWindow(m_hWnd, nullptr, nullptr, flags);
    return 1;
}

void CProgressDlg::OnPaint()
{
    CPaintDC dc(m_hWnd);
    const RECT rc = GetClientRect();
    const int w = rc.right;
    const int h = rc.bottom;
    // Everything is drawn into an off-screen DC; the inner scope ends the GDI+ graphics before the
    // off-screen DC goes.
    COffscreenDC off(dc, w, h);
    {
        CGdipGraphics g(off);
        // The background is copied at the same coordinates, source to destination, across the
        // whole client area.
        g.DrawImage(m_imgBackground, 0, 0, w, h, 0, 0, w, h);
        const wchar_t* text =
            g_ChineseUI ? L"更新进行中，请稍候..." : L"Updating is in progress, please wait\u2026";
        // Example: at 100 percent this is left 35, top 20, right 345, bottom 60, a box 310 by 40
        // pixels.
        const RECT at = ScaleRect(Rect{35, 20, 35 + 310, 20 + 40});
        // Eight points scaled for the DC, in ARGB with full alpha.
        g.DrawString(text, ScalePoints(off, 8.0f), 0xFF808080u, static_cast<float>(at.left),
                     static_cast<float>(at.top), static_cast<float>(at.right - at.left),
                     static_cast<float>(at.bottom - at.top));
    }
}

} // namespace k47
