// SPDX-License-Identifier: MIT
#include "pages/key_panel/setting_dlg.h"

#include "config/chinese_ui.h"
#include "config/hook_switches.h"
#include "framework/msg.h"
#include "framework/screen_scale.h"
#include "geometry/layout.h"
#include "pages/key_panel/dlg_advance.h"
#include "pages/key_panel/dlg_base.h"
#include "pages/key_panel/dlg_macro_set.h"
#include "pages/key_panel/dlg_single_combo.h"
#include "platform/win32/wide_text.h"
#include "resources/resource_ids.h"

namespace k47 {
namespace {

// The panel's size is read only in OnInitDialog, which scales both sides before sizing the window.
constexpr SIZE kPanelSize{geometry::kKeyPanelSize.width, geometry::kKeyPanelSize.height};
constexpr LayoutPlace kCloseRect{geometry::kKeyPanelClose};
constexpr LayoutPlace kOkRect{geometry::kKeyPanelOk};
constexpr LayoutPlace kRestoreRect{geometry::kKeyPanelRestore};
// Tab buttons in tab order: Combo, Macro, Base, Advanced. Index i here matches kTabPages[i] and
// TabCaption(i), and a click on tab i calls SelectPage(i + 2).
constexpr Rect kTabRects[4] = {geometry::kKeyPanelTabCombo, geometry::kKeyPanelTabMacro,
                               geometry::kKeyPanelTabBase, geometry::kKeyPanelTabAdvanced};
constexpr LayoutPlace kDisableRect{geometry::kKeyPanelDisable};

constexpr LayoutPlace kTitleRect{geometry::kKeyPanelTitle};
constexpr LayoutPlace kCurrentRect{geometry::kKeyPanelCurrentFunction};
constexpr LayoutPlace kDisableLabelRect{geometry::kKeyPanelDisableLabel};

constexpr COLORREF kTitleColour = RGB(88, 95, 105);
constexpr COLORREF kLabelColour = RGB(189, 189, 200);
constexpr COLORREF kTabCaption = RGB(83, 97, 103);

// The tab of each sub-page, in tab order.
constexpr KeyPanelPage kTabPages[4] = {KeyPanelPage::Combo, KeyPanelPage::Macro, KeyPanelPage::Base,
                                       KeyPanelPage::Advance};

// rc is taken by value because DrawTextW is handed a pointer to a modifiable rectangle. The text
// is drawn as a single vertically centred line, cut with an ellipsis when it does not fit.
void DrawLine(HDC dc, const Text& text, RECT rc, COLORREF colour, UINT align)
{
    ::SetTextColor(dc, colour);
    ::DrawTextW(dc, WideCStr(text), static_cast<int>(text.size()), &rc,
                align | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
}

} // namespace

// parent may be null; it is used by Run, by CreateModeless and by the centring in OnInitDialog.
CSettingDlg::CSettingDlg(HWND parent)
    : CSkinDialog(IDD_SETTING_DLG, L"OrvekK46Setting", L"setting\\Setting_Normal.bmp",
                  L"setting\\Setting_Over.bmp", L"setting\\Setting_Down.bmp"),
      m_hParentWnd(parent)
{
}

// A panel whose window is still open when the object goes is destroyed here; the resulting
// WM_DESTROY also stops forwarding.
CSettingDlg::~CSettingDlg()
{
    if (m_hWnd)
        DestroyWindow();
}

// Modal use: DoModal returns the code that Finish passes to EndDialog.
INT_PTR CSettingDlg::Run()
{
    return DoModal(m_hParentWnd);
}

bool CSettingDlg::CreateModeless()
{
    // A modeless panel is owned by the parent's top-level window rather than by the parent itself;
    // with no parent it has no owner.
    return Create(m_hParentWnd ? ::GetAncestor(m_hParentWnd, GA_ROOT) : nullptr);
}

BOOL CSettingDlg::OnInitDialog()
{
    CSkinDialog::OnInitDialog();
    // The panel is the layout's size at the scale, with or without its picture.
    const SIZE size{ScalePx(kPanelSize.cx), ScalePx(kPanelSize.cy)};
    // With no parent the rectangle stays all zero, so CentrePanel is given a zero-sized area at
    // 0,0.
    RECT parent{0, 0, 0, 0};
    if (m_hParentWnd)
        ::GetWindowRect(m_hParentWnd, &parent);
    const PanelOrigin at = CentrePanel(parent.left, parent.top, parent.right - parent.left,
                                       parent.bottom - parent.top, size.cx, size.cy);
    ::SetWindowPos(m_hWnd, nullptr, at.left, at.top, size.cx, size.cy,
                   SWP_NOZORDER | SWP_NOACTIVATE);
    // Buttons come first, then the sub-pages, then the first selection: SelectPage reads the
    // disable box, and ShowSubPage sets the tabs and shows the pages.
    CreateButtons();
    CreateSubPages();
    // 2 is the value the first tab, key combination, sends, since tab i sends i + 2.
    SelectPage(2);
    return TRUE;
}

void CSettingDlg::CreateButtons()
{
    const bool chinese = g_ChineseUI != 0;
    // Every button gets the panel's normal, over and down pictures together with its own
    // rectangle, so it is drawn from them at its own place.
    auto make = [this](CGDIBitmapBtn& button, const RECT& rc) {
        button.Create(m_hWnd, rc);
        button.SetPageBitmaps(NormalPicture(), OverPicture(), DownPicture(), NormalPicture(),
                              rc.left, rc.top, rc.right, rc.bottom);
    };
    // Close, OK and Restore pass their LayoutPlace values straight on as RECT, while the tabs'
    // plain Rect places go through ScaleRect.
    make(m_btnClose, kCloseRect);
    make(m_btnOK, kOkRect);
    m_btnOK.SetCaption(WideCStr(OkCaptionText(chinese)));
    make(m_btnRestore, kRestoreRect);
    m_btnRestore.SetCaption(WideCStr(RestoreCaption(chinese)));
    for (int i = 0; i < 4; ++i) {
        CGDIBitmapBtn& tab = m_tabs[static_cast<std::size_t>(i)];
        make(tab, ScaleRect(kTabRects[i]));
        // The tabs and the disable box are check buttons that never flip themselves: ShowSubPage
        // sets the tabs, and OnCommand flips the disable box.
        tab.SetCheckMode(true);
        tab.SetSelfToggle(false);
        tab.SetCaptionColours(kTabCaption, RGB(255, 255, 255), RGB(255, 255, 255));
        tab.SetCaption(WideCStr(TabCaption(i, chinese)));
    }
    make(m_btnDisable, kDisableRect);
    m_btnDisable.SetCheckMode(true);
    m_btnDisable.SetSelfToggle(false);
}

void CSettingDlg::CreateSubPages()
{
    // All four page objects are made here, but their windows are created later, one at a time.
    m_pBase = std::make_unique<CDlgBase>();
    m_pAdvance = std::make_unique<CDlgAdvance>(m_nButton);
    m_pMacro = std::make_unique<CDlgMacroSet>();
    m_pCombo = std::make_unique<CDlgSingleCombo>();
    // The page that shows first is made now, the others one a posted message
    // each: posted messages come before input, so each is there before a
    // click or a key can ask for it.
    MakeSubPage(*m_pCombo);
    PostMessage(kWmMakeSubPage);
}

void CSettingDlg::MakeSubPage(CSkinDialog& page)
{
    if (page.GetSafeHwnd() || !m_hWnd || !page.Create(m_hWnd))
        return;
    // Every page is placed at the same scaled sub-page area and left hidden until ShowSubPage
    // shows it.
    const RECT rc = ScaleRect(geometry::kKeyPanelSubPage);
    ::SetWindowPos(page, nullptr, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top,
                   SWP_NOZORDER | SWP_NOACTIVATE | SWP_HIDEWINDOW);
}

void CSettingDlg::MakeNextSubPage()
{
    // Makes the first of Base, Advance and Macro that still has no window, then posts for the next
    // one. The first message makes Base, the second Advance, the third Macro, and the fourth finds
    // nothing left and posts no more.
    for (CSkinDialog* page :
         {static_cast<CSkinDialog*>(m_pBase.get()), static_cast<CSkinDialog*>(m_pAdvance.get()),
          static_cast<CSkinDialog*>(m_pMacro.get())}) {
        if (page && !page->GetSafeHwnd()) {
            MakeSubPage(*page);
            PostMessage(kWmMakeSubPage);
            return;
        }
    }
}

CDlgBase& CSettingDlg::BasePage()
{
    // Creates the window on demand if the posted messages have not reached this page yet.
    MakeSubPage(*m_pBase);
    return *m_pBase;
}

CDlgAdvance& CSettingDlg::AdvancePage()
{
    MakeSubPage(*m_pAdvance);
    return *m_pAdvance;
}

CDlgMacroSet& CSettingDlg::MacroPage()
{
    MakeSubPage(*m_pMacro);
    return *m_pMacro;
}

void CSettingDlg::SelectPage(int p)
{
    // SelectKeyPanelPage takes the disable box, the current page number and the request p, and
    // gives the new page number plus whether forwarding and the shown sub-page change.
    const KeyPanelView view = SelectKeyPanelPage(m_btnDisable.GetCheck() != FALSE, m_nPage, p);
    m_nPage = view.page;
    if (view.changesSwitches) {
        StartForwarding(view.forwardKeys != 0, view.forwardMouse != 0);
    }
    if (view.changesPages)
        ShowSubPage(view.shown);
}

void CSettingDlg::ShowSubPage(KeyPanelPage shown)
{
    // m_shown is what ComputeOkResult asks PickOkSource about when OK is pressed.
    m_shown = shown;
    // Only the shown page's tab is checked; a value not found in kTabPages clears all four tabs.
    for (int i = 0; i < 4; ++i)
        m_tabs[static_cast<std::size_t>(i)].SetCheck(kTabPages[i] == shown);
    const std::pair<CSkinDialog*, KeyPanelPage> pages[] = {
        {m_pCombo.get(), KeyPanelPage::Combo},
        {m_pMacro.get(), KeyPanelPage::Macro},
        {m_pBase.get(), KeyPanelPage::Base},
        {m_pAdvance.get(), KeyPanelPage::Advance}};
    // Hide before show, so two pages never overlap on screen.
    for (const auto& [page, which] : pages)
        if (page && which != shown && (page->GetStyle() & WS_VISIBLE))
            ::ShowWindow(*page, SW_HIDE);
    for (const auto& [page, which] : pages) {
        if (page && which == shown && !(page->GetStyle() & WS_VISIBLE)) {
            // The page may still lack a window if its posted message has not come yet, so it is
            // made here first.
            MakeSubPage(*page);
            ::ShowWindow(*page, SW_SHOW);
        }
    }
    // Captured keys go on to the key combination page only while its tab is ticked.
    SetHookInputChild(shown == KeyPanelPage::Combo ? m_pCombo.get() : nullptr);
}

bool CSettingDlg::OnCommand(WPARAM wp, LPARAM lp)
{
    HWND from = CommandWindow(lp);
    if (from) {
        if (from == m_btnClose.GetSafeHwnd()) {
            // Close ends the panel with IDCANCEL and writes no result.
            Finish(IDCANCEL);
        } else if (from == m_btnRestore.GetSafeHwnd()) {
            // Restore writes its own result into the panel and then closes with IDOK, as OK does.
            SetRestoreResult(*this);
            Finish(IDOK);
        } else if (from == m_btnDisable.GetSafeHwnd()) {
            // The box does not flip itself, so the click flips it here, before SelectPage(1) works
            // out the view again from it.
            m_btnDisable.SetCheck(!m_btnDisable.GetCheck());
            SelectPage(1);
        } else if (from == m_btnOK.GetSafeHwnd()) {
            // The result is filled in first, so PanelEndCode gets the panel with the answer
            // already written.
            ComputeOkResult();
            Finish(PanelEndCode(*this));
        } else {
            for (int i = 0; i < 4; ++i)
                if (from == m_tabs[static_cast<std::size_t>(i)].GetSafeHwnd())
                    SelectPage(i + 2);
        }
    }
    // Every command, handled here or not, still goes on to the base class.
    return CSkinDialog::OnCommand(wp, lp);
}

void CSettingDlg::ComputeOkResult()
{
    // PickOkSource chooses a source from the disable box and the shown page. The base page gives a
    // bare value written to m_nResultValue; the other pages fill the panel itself as their
    // KeyPanelResult.
    switch (PickOkSource(m_btnDisable.GetCheck() != FALSE, m_shown)) {
    case OkSource::DisableKey:
        SetDisableKeyResult(*this);
        break;
    case OkSource::Base:
        m_nResultValue = m_pBase->Result();
        break;
    case OkSource::Advance:
        m_pAdvance->GetResult(*this);
        break;
    case OkSource::Macro:
        m_pMacro->GetResult(*this);
        break;
    case OkSource::Combo:
        m_pCombo->GetResult(*this);
        break;
    case OkSource::Nothing:
        break;
    }
}

void CSettingDlg::Finish(INT_PTR result)
{
    // Forwarding is stopped first, while the panel still exists, and then the dialog ends with
    // result.
    StopForwarding();
    EndDialog(result);
}

LRESULT CSettingDlg::WndProc(UINT msg, WPARAM wp, LPARAM lp)
{
    switch (msg) {
    case WM_HELP:
        return TRUE;
    case WM_LBUTTONDOWN: {
        // Dragged by its background: the system moves it as by a caption. The
        // move takes the point in screen coordinates.
        POINT pt{static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))};
        ::ClientToScreen(m_hWnd, &pt);
        // Posted rather than sent, so the move starts after this handler returns. As an example, a
        // point 10 px left of the client origin arrives as low word 0xFFF6, which the short cast
        // turns into -10 before ClientToScreen.
        PostMessage(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(pt.x, pt.y));
        return 0;
    }
    // A close from the system menu or Alt+F4 ends the panel as Close does: IDCANCEL, with
    // forwarding stopped.
    case WM_CLOSE:
        Finish(IDCANCEL);
        return 0;
    case kWmMakeSubPage:
        MakeNextSubPage();
        return 0;
    case WM_DESTROY:
        // This also covers a window destroyed without Finish, such as one destroyed by the
        // destructor.
        StopForwarding();
        return CSkinDialog::WndProc(msg, wp, lp);
    default:
        return CSkinDialog::WndProc(msg, wp, lp);
    }
}

void CSettingDlg::PaintContent(HDC dc)
{
    const bool chinese = g_ChineseUI != 0;
    // The font lives only for this paint, and keep holds it selected in dc while the three lines
    // are drawn.
    CFont font(CreateSkinFont(14, 300));
    CSelectObject keep(dc, font);
    ::SetBkMode(dc, TRANSPARENT);
    DrawLine(dc, PanelTitle(chinese), kTitleRect, kTitleColour, DT_CENTER);
    // The current function text is wide; CurrentFunctionLine reads its 16-bit units in place as
    // char16_t.
    const std::wstring& current = m_strCurrentFunction;
    DrawLine(
        dc,
        CurrentFunctionLine(
            chinese, TextView(reinterpret_cast<const char16_t*>(current.c_str()), current.size())),
        kCurrentRect, kLabelColour, DT_LEFT);
    DrawLine(dc, DisableKeyLabel(chinese), kDisableLabelRect, kLabelColour, DT_LEFT);
}

} // namespace k47
