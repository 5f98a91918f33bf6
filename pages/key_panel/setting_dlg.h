// SPDX-License-Identifier: MIT
#pragma once
// The key setting panel: a modal skinned popup over the button page with
// four sub-pages behind four tabs (key combination, macro, basic, advanced),
// a Disable-key box, Restore, OK and close. Whatever page shows at OK
// supplies the result; the panel stores nothing in the shared settings.

#include "controls/gdi_bitmap_btn.h"
#include "pages/common/skin_dialog.h"
#include "pages/model/key_panel_result.h"

#include <array>
#include <memory>
#include <string>

namespace k47 {

class CDlgBase;
class CDlgAdvance;
class CDlgMacroSet;
class CDlgSingleCombo;

class CSettingDlg : public CSkinDialog, public KeyPanelResult {
public:
    // parent: the button page; the panel centres on it and runs modal over
    // its top-level window.
    explicit CSettingDlg(HWND parent);
    ~CSettingDlg() override;

    // Runs the panel; IDOK (1) when a value was chosen, IDCANCEL (2) otherwise.
    INT_PTR Run();
    // Creates the panel modeless over the parent (for tests that drive it).
    bool CreateModeless();

    // Shows sub-page p: 1 or 2 key combination (keys forwarded on 2), 3
    // macro, 4 basic, 5 advanced; with Disable key ticked it hides them all.
    void SelectPage(int p);

    std::wstring m_strCurrentFunction;
    int m_nPage = 2;

    // The panel's parts, for the page that opened it and for tests.
    CGDIBitmapBtn& CloseButton() { return m_btnClose; }
    CGDIBitmapBtn& OkButton() { return m_btnOK; }
    CGDIBitmapBtn& RestoreButton() { return m_btnRestore; }
    CGDIBitmapBtn& Tab(int i) { return m_tabs[static_cast<std::size_t>(i)]; }
    CGDIBitmapBtn& DisableBox() { return m_btnDisable; }
    // A sub-page not made yet is made when asked for.
    CDlgBase& BasePage();
    CDlgAdvance& AdvancePage();
    CDlgMacroSet& MacroPage();
    CDlgSingleCombo& ComboPage() { return *m_pCombo; }
    // The sub-page on show, None while Disable key hides them.
    KeyPanelPage ShownPage() const { return m_shown; }

protected:
    BOOL OnInitDialog() override;
    LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;
    bool OnCommand(WPARAM wp, LPARAM lp) override;
    void PaintContent(HDC dc) override;

private:
    void CreateButtons();
    void CreateSubPages();
    // The sub-pages after the first, one a posted message.
    static constexpr UINT kWmMakeSubPage = WM_APP + 0x147;
    void MakeSubPage(CSkinDialog& page);
    void MakeNextSubPage();
    void ShowSubPage(KeyPanelPage shown);
    void ComputeOkResult();
    void Finish(INT_PTR result);

    HWND m_hParentWnd;
    CGDIBitmapBtn m_btnClose;
    CGDIBitmapBtn m_btnOK;
    CGDIBitmapBtn m_btnRestore;
    std::array<CGDIBitmapBtn, 4> m_tabs;
    CGDIBitmapBtn m_btnDisable;
    std::unique_ptr<CDlgBase> m_pBase;
    std::unique_ptr<CDlgAdvance> m_pAdvance;
    std::unique_ptr<CDlgMacroSet> m_pMacro;
    std::unique_ptr<CDlgSingleCombo> m_pCombo;
    KeyPanelPage m_shown = KeyPanelPage::None;
};

} // namespace k47
