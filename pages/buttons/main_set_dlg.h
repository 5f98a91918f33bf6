// SPDX-License-Identifier: MIT
#pragma once
// The button assignment page: seven slanted tabs, one per mouse button; a
// tab opens the key setting panel for its button and commits the choice to
// the button's record. The page also carries the performance controls: DPI
// levels, report rate, pointer speed and precision, lift-off height and the
// wheel's scroll amount.

#include "controls/bitmap_edit.h"
#include "controls/gdi_bitmap_btn.h"
#include "controls/irr_button.h"
#include "controls/menu_ex_library.h"
#include "controls/png_h_slider_bar.h"
#include "pages/common/skin_page.h"
#include "pages/model/performance_controls.h"

#include <array>
#include <cstdint>

namespace k47 {

class CSettingDlg;

class CMainSetDlg : public CSkinPage {
public:
    CMainSetDlg();
    // Shows the settings again: the performance controls, and the tabs
    // ticked where a button's function differs from its default.
    void RefreshFromSettings() override;
    bool TakesHookInput() const override { return true; }
    // Closes the key setting panel when one is open (WM_CLOSE, sent). The
    // open panel is the page's hook-input child.
    void CloseKeyPanel();
    // The menu library's entry points the page uses; set before creation.
    void UseMenuLibrary(const MenuExEntryPoints& entries) { m_pMenuLibrary = &entries; }
    // One tick of the hover tracking: marker i shows while the cursor
    // (screen) is over the middle of tab i and the main window is in front.
    void TrackHover(POINT cursor, bool parentInFront);

    CIrrButton& Tab(int i) { return m_tabs[static_cast<std::size_t>(i)]; }
    CGDIBitmapBtn& DpiBox(int i) { return m_btnDpi[static_cast<std::size_t>(i)]; }
    CGDIBitmapBtn& RateButton(int i) { return m_btnRate[static_cast<std::size_t>(i)]; }
    CGDIBitmapBtn& Marker(int i) { return m_btnMarker[static_cast<std::size_t>(i)]; }
    CPngHSliderBar& PointerSpeedSlider() { return m_sliderSpeed; }
    CPngHSliderBar& LiftOffSlider() { return m_sliderLiftOff; }
    CGDIBitmapBtn& PrecisionBox() { return m_btnPrecision; }
    CBitmapEdit& WheelLinesBox() { return m_editWheelLines; }
    CGDIBitmapBtn& SpinUpButton() { return m_btnSpinUp; }
    CGDIBitmapBtn& SpinDownButton() { return m_btnSpinDown; }
    CGDIBitmapBtn& LinesChoice() { return m_btnLines; }
    CGDIBitmapBtn& OneScreenChoice() { return m_btnOneScreen; }

    // The last event the hooks forwarded while this page captured keys.
    WPARAM m_nLastInput = 0;
    // The button whose panel is open, -1 when none; the open panel.
    int m_nEditButton = -1;
    CSettingDlg* m_pSettingDlg = nullptr;
    // The number of lines the wheel-lines box shows, 1-30.
    std::uint32_t m_nWheelLines = 1;

protected:
    BOOL OnInitDialog() override;
    LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;
    bool OnCommand(WPARAM wp, LPARAM lp) override;
    void OnHookInput(WPARAM wp, LPARAM lp) override;

private:
    // The page's parts: the DPI and rate choices, the button tabs, and the
    // markers with the pointer's controls.
    void BuildChoices();
    void BuildTabs();
    void BuildMarkers();
    void BuildPointerSliders();
    void BuildWheelControls();
    void AddButton(CGDIBitmapBtn& button, const RECT& rect);
    void AddSlider(CPngHSliderBar& slider, unsigned id, const RECT& rect, int min, int max);
    void CheckMenuLibrary();
    void CloseOutsideMenu();
    bool OnPerformanceCommand(HWND from);
    void OnDpiBox(int box);
    void OnRateButton(int button);
    void ShowWheelChoice(bool oneScreen);
    void WheelLinesToBox();
    void WheelLinesFromBox();
    void OnEditChanged(HWND box);
    void OpenKeyPanel(int button);
    void CommitPanelChoice(int button, const CSettingDlg& panel);
    void ShowTabMark(int button);

    std::array<CGDIBitmapBtn, kDpiLevelCount> m_btnDpi;
    std::array<CGDIBitmapBtn, kReportRateCount> m_btnRate;
    std::array<CIrrButton, 7> m_tabs;
    std::array<CGDIBitmapBtn, 7> m_btnMarker;
    CPngHSliderBar m_sliderSpeed;
    CGDIBitmapBtn m_btnPrecision;
    CPngHSliderBar m_sliderLiftOff;
    CBitmapEdit m_editWheelLines;
    // The ticked tab picture: as loaded for the tabs, kept for the sliders'
    // part; converted there, kept for the wheel box's.
    SharedBitmap m_tickedPicture;
    CGdipBitmap m_tickedBack;
    CGDIBitmapBtn m_btnSpinUp;
    CGDIBitmapBtn m_btnSpinDown;
    CGDIBitmapBtn m_btnLines;
    CGDIBitmapBtn m_btnOneScreen;
    const MenuExEntryPoints* m_pMenuLibrary = &MenuExLibrary();
};

} // namespace k47
