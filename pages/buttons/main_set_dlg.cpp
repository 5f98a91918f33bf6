// SPDX-License-Identifier: MIT
#include "pages/buttons/main_set_dlg.h"

#include "config/button_setting.h"
#include "config/chinese_ui.h"
#include "config/message_box.h"
#include "config/seams.h"
#include "config/settings_image.h"
#include "config/window_messages.h"
#include "controls/model/number_text.h"
#include "framework/app_folder.h"
#include "framework/msg.h"
#include "framework/screen_scale.h"
#include "framework/shared_bitmap.h"
#include "pages/key_panel/setting_dlg.h"
#include "pages/model/button_assignment.h"
#include "pages/model/button_page_layout.h"
#include "platform/win32/wide_text.h"
#include "resources/resource_ids.h"

#include <string>
#include <utility>

namespace k47 {
namespace {

// Timer id for the hover tracking. It is started with the last build part, checked by WndProc to
// tell it from other timers, and killed on WM_DESTROY.
constexpr UINT_PTR kHoverTimer = 17;
// 200 ms between hover ticks, so the markers follow the cursor five times a second.
constexpr UINT kHoverPeriod = 200;
// The sliders map clicks onto their track short of the thumb's width.
constexpr int kSliderMapInset = 7;

// A place of the layout at the scale the page is laid out at.
RECT ToRECT(const Rect& r)
{
    return ScaleRect(r);
}

// Invalidates and repaints at once (RDW_UPDATENOW) instead of waiting for a queued WM_PAINT, so a
// changed mark shows before the handler returns.
void Redraw(HWND window)
{
    ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

// Sets a button's mark and redraws it when the mark changes.
void ShowMark(CGDIBitmapBtn& button, bool mark)
{
    // GetCheck's BOOL is turned into a bool before comparing, so any nonzero check state counts as
    // marked. An unchanged mark costs no repaint.
    if ((button.GetCheck() != FALSE) == mark)
        return;
    button.SetCheck(mark ? TRUE : FALSE);
    Redraw(button);
}

} // namespace

// Passes the dialog template and the page's three skin pictures for the normal, hover and pressed
// states. AddButton hands these pictures to every button it creates.
CMainSetDlg::CMainSetDlg()
    : CSkinPage(IDD_MAIN_SET_DLG, L"Orvek_MainSet", L"Main_Normal.bmp", L"Main_Over.bmp",
                L"Main_Down.bmp")
{
}

BOOL CMainSetDlg::OnInitDialog()
{
    CSkinPage::OnInitDialog();
    // The parts are listed in the order they depend on. BuildTabs loads the ticked picture,
    // BuildPointerSliders converts it, and BuildWheelControls uses that conversion and then
    // releases it. Reordering the parts leaves one without its background. The hover timer starts
    // with the last part.
    SetParts({[this] { BuildChoices(); }, [this] { BuildTabs(); }, [this] { BuildMarkers(); },
              [this] { BuildPointerSliders(); },
              [this] {
                  BuildWheelControls();
                  ::SetTimer(m_hWnd, kHoverTimer, kHoverPeriod, nullptr);
              }});
    // A missing menu entry point posts WM_CLOSE rather than closing at once, so the close arrives
    // only after OnInitDialog has returned.
    CheckMenuLibrary();
    // No key panel is open yet. OpenKeyPanel sets this only for the length of the panel's modal
    // run.
    m_pSettingDlg = nullptr;
    return TRUE;
}

void CMainSetDlg::AddButton(CGDIBitmapBtn& button, const RECT& rect)
{
    button.Create(m_hWnd, rect);
    // Each button gets the four page pictures, with the normal one also used for the fourth state,
    // together with its own rectangle.
    button.SetPageBitmaps(NormalPicture(), OverPicture(), DownPicture(), NormalPicture(), rect.left,
                          rect.top, rect.right, rect.bottom);
}

void CMainSetDlg::AddSlider(CPngHSliderBar& slider, unsigned id, const RECT& rect, int min, int max)
{
    // The slider's picture is read from the skins folder.
    slider.Create(SkinsPath(L"Slider.png").c_str(), m_hWnd, id, rect);
    slider.SetRange(min, max);
    // The map rectangle is the track less kSliderMapInset scaled pixels on the right. At 100 % a
    // track from 0 to 200 maps clicks over 0 to 193.
    slider.SetMapRect(
        RECT{rect.left, rect.top, rect.right - ScalePx(kSliderMapInset), rect.bottom});
}

void CMainSetDlg::BuildChoices()
{
    using namespace buttons_page;
    // DPI boxes and rate buttons are check-mode buttons, each carrying its level or rate as its
    // value. Their marks are set later by RefreshFromSettings and the click handlers.
    for (std::size_t b = 0; b < kDpiLevelCount; ++b) {
        AddButton(m_btnDpi[b], ToRECT(kDpiBoxes[b]));
        m_btnDpi[b].SetCheckMode(true);
        m_btnDpi[b].SetValue(kDpiLevels[b]);
    }
    for (std::size_t r = 0; r < kReportRateCount; ++r) {
        AddButton(m_btnRate[r], ToRECT(kRateButtons[r]));
        m_btnRate[r].SetCheckMode(true);
        m_btnRate[r].SetValue(kReportRates[r]);
    }
}

void CMainSetDlg::BuildTabs()
{
    using namespace buttons_page;
    // The ticked picture outlives this part in m_tickedPicture, because BuildPointerSliders takes
    // it to cut the slider backgrounds.
    m_tickedPicture = LoadSharedBitmap(IDB_MAIN_SET_TICKED);
    // Seven tabs, one per button. Each tab's corners are scaled so that its polygon matches the
    // slanted tab at the page's scale.
    for (int i = 0; i < 7; ++i) {
        const std::array<Point, 4> corners = TabCorners(i);
        POINT points[4];
        for (std::size_t k = 0; k < 4; ++k)
            points[k] = ScalePoint(corners[k]);
        CIrrButton& tab = Tab(i);
        // Plain, ticked and hover pictures, with the plain one again as the fourth state.
        tab.LoadBitmaps(IDB_MAIN_SET_PLAIN, IDB_MAIN_SET_TICKED, IDB_MAIN_SET_HOVER,
                        IDB_MAIN_SET_PLAIN);
        // CRgn wraps the four-cornered polygon region that CreateShaped uses as the tab's shape.
        CRgn region(::CreatePolygonRgn(points, 4, WINDING));
        tab.CreateShaped(region, m_hWnd);
        tab.SetCheckMode(true);
    }
}

// Made in the order of the page's tab and paint order, in three parts: the
// first slider decodes the first PNG picture of the run.
void CMainSetDlg::BuildMarkers()
{
    using namespace buttons_page;
    // Markers are self-toggling check buttons. TrackHover sets marker i from tab i on every hover
    // tick.
    for (std::size_t i = 0; i < m_btnMarker.size(); ++i) {
        AddButton(m_btnMarker[i], ToRECT(kMarkers[i]));
        m_btnMarker[i].SetCheckMode(true);
        m_btnMarker[i].SetSelfToggle(true);
    }
}

void CMainSetDlg::BuildPointerSliders()
{
    using namespace buttons_page;
    // The ranges come from the model's minimum and maximum. Moves come back as WM_SLIDER_POS,
    // which WndProc hands to ApplySliderPos.
    AddSlider(m_sliderSpeed, kPointerSpeedSliderId, ToRECT(kPointerSpeedSlider), kPointerSpeedMin,
              kPointerSpeedMax);
    AddButton(m_btnPrecision, ToRECT(kPrecisionBox));
    m_btnPrecision.SetCheckMode(true);
    AddSlider(m_sliderLiftOff, kLiftOffSliderId, ToRECT(kLiftOffSlider), kLiftOffMin, kLiftOffMax);
    // The sliders and the box stand on the ticked tab picture, cut out under
    // each of them; the box's part comes next and lets it go.
    const SharedBitmap ticked = std::exchange(m_tickedPicture, nullptr);
    // std::exchange leaves m_tickedPicture null, so the loaded picture lives only in the local
    // while it is converted. A missing picture gives FromHBITMAP a null handle.
    m_tickedBack = CGdipBitmap::FromHBITMAP(ticked ? HBITMAP(*ticked) : nullptr);
    // Each slider's background is the part of the ticked picture lying under the slider's own
    // scaled rectangle.
    for (auto [slider, place] : {std::pair{&m_sliderSpeed, kPointerSpeedSlider},
                                 std::pair{&m_sliderLiftOff, kLiftOffSlider}}) {
        const RECT rect = ToRECT(place);
        // CloneArea takes a width and a height, so the right and bottom edges are turned into
        // sizes. For example, {40,60,240,80} gives a piece 200 by 20.
        slider->SetBackground(m_tickedBack.CloneArea(rect.left, rect.top, rect.right - rect.left,
                                                     rect.bottom - rect.top));
    }
}

void CMainSetDlg::BuildWheelControls()
{
    using namespace buttons_page;
    // The range is set before Create. ES_NUMBER lets only digits be typed into the box.
    m_editWheelLines.SetRange(static_cast<int>(kWheelLinesMin), static_cast<int>(kWheelLinesMax));
    m_editWheelLines.Create(WS_CHILD | WS_VISIBLE | ES_NUMBER | ES_CENTER | ES_AUTOHSCROLL,
                            ToRECT(kWheelLinesBox), m_hWnd, kWheelLinesBoxId);
    AddButton(m_btnSpinUp, ToRECT(kSpinUp));
    AddButton(m_btnSpinDown, ToRECT(kSpinDown));
    AddButton(m_btnLines, ToRECT(kLinesChoice));
    m_btnLines.SetCheckMode(true);
    AddButton(m_btnOneScreen, ToRECT(kOneScreenChoice));
    m_btnOneScreen.SetCheckMode(true);
    const RECT box = ToRECT(kWheelLinesBox);
    m_editWheelLines.SetBackground(m_tickedBack, box.left, box.top, box.right - box.left,
                                   box.bottom - box.top);
    // The wheel box is the last user of the converted picture, so the converted picture is emptied
    // here.
    m_tickedBack = CGdipBitmap();
    // Shows the starting m_nWheelLines, which is 1, in the box.
    WheelLinesToBox();
}

// Checked once at initialisation; the page stays only when both the create and the destroy entry
// points exist.
void CMainSetDlg::CheckMenuLibrary()
{
    // Without the menu's entry points the page does not stay.
    if (!m_pMenuLibrary || !m_pMenuLibrary->pCreateMenuEx || !m_pMenuLibrary->pDestroyMenuEx)
        PostMessage(WM_CLOSE);
}

void CMainSetDlg::CloseOutsideMenu()
{
    // Called on commands, left clicks and menu picks, so any of these ends an open outside menu.
    // It does nothing when the destroy entry point is missing.
    if (m_pMenuLibrary && m_pMenuLibrary->pDestroyMenuEx)
        m_pMenuLibrary->pDestroyMenuEx();
}

void CMainSetDlg::RefreshFromSettings()
{
    // Before the page window exists there are no controls to show the settings on.
    if (!m_hWnd)
        return;
    // All rate marks are cleared first. After that, both the code reading and the hertz reading of
    // g_ReportRate can only add marks, so a rate is marked when either reading picks it.
    for (std::size_t r = 0; r < kReportRateCount; ++r)
        ShowMark(m_btnRate[r], false);
    const RateMarks byCode = RateMarksOfCode(g_ReportRate);
    for (std::size_t r = 0; r < kReportRateCount; ++r) {
        if (byCode[r])
            ShowMark(m_btnRate[r], true);
    }
    // The positions are set from the settings and the sliders are repainted at once.
    m_sliderSpeed.SetPos(g_PointerSpeed);
    m_sliderLiftOff.SetPos(g_LiftOffHeight);
    Redraw(m_sliderSpeed);
    Redraw(m_sliderLiftOff);
    // WheelViewOf splits g_WheelScrollLines into the one-screen choice and a line count. The count
    // is kept even when one screen is chosen, so the box still shows it.
    const WheelView wheel = WheelViewOf(g_WheelScrollLines);
    ShowWheelChoice(wheel.oneScreen);
    m_nWheelLines = wheel.lines;
    WheelLinesToBox();

    for (int i = 0; i < 7; ++i)
        ShowTabMark(i);

    // Only the value 1 marks precision; any other value clears the mark.
    ShowMark(m_btnPrecision, g_PointerPrecision == 1);
    const DpiMarks dpi = DpiMarksOfLevels(g_DpiLevels);
    for (std::size_t b = 0; b < kDpiLevelCount; ++b)
        ShowMark(m_btnDpi[b], dpi[b]);
    const RateMarks byHertz = RateMarksOfHertz(g_ReportRate);
    for (std::size_t r = 0; r < kReportRateCount; ++r) {
        if (byHertz[r])
            ShowMark(m_btnRate[r], true);
    }
    // Invalidating without erasing repaints the page over its current background.
    Invalidate(false);
    SettingsShown();
}

void CMainSetDlg::ShowWheelChoice(bool oneScreen)
{
    // The two wheel choices exclude each other. While one screen is chosen, the spin buttons and
    // the box are disabled because their count does not apply.
    ShowMark(m_btnLines, !oneScreen);
    ShowMark(m_btnOneScreen, oneScreen);
    for (HWND control :
         {m_btnSpinUp.GetSafeHwnd(), m_btnSpinDown.GetSafeHwnd(), m_editWheelLines.GetSafeHwnd()})
        ::EnableWindow(control, oneScreen ? FALSE : TRUE);
}

void CMainSetDlg::WheelLinesToBox()
{
    const std::wstring text = std::to_wstring(m_nWheelLines);
    // The same number again is no change for the box to report.
    if (m_editWheelLines.GetWindowText() != text)
        m_editWheelLines.SetWindowText(text.c_str());
}

void CMainSetDlg::WheelLinesFromBox()
{
    const std::wstring text = m_editWheelLines.GetWindowText();
    // The box text is read as a UTF-16 view and clamped. m_nWheelLines follows the box even when
    // nothing is written to the settings.
    const std::int32_t value =
        WideTextToLong(TextView(reinterpret_cast<const char16_t*>(text.c_str()), text.size()));
    m_nWheelLines = ClampWheelLines(static_cast<std::uint32_t>(value));
}

void CMainSetDlg::OnEditChanged(HWND box)
{
    WheelLinesFromBox();
    // While one screen is chosen the box only keeps the line count: a
    // refresh that fills it in must not turn one screen into lines.
    // The box also reports the numbers the page puts in it (the "1" it is
    // built with, every refresh); those come late and are no change of the
    // user's, so they write nothing before the first refresh or during a
    // transfer.
    if (box == m_editWheelLines.GetSafeHwnd() && !m_btnOneScreen.GetCheck() && MayWriteSettings())
        g_WheelScrollLines = static_cast<std::int32_t>(m_nWheelLines);
}

void CMainSetDlg::OnDpiBox(int box)
{
    // The buttons' check states are the input. ClickDpiBox decides the new set, the buttons are
    // brought to it, and g_DpiLevels is rebuilt from the marks.
    DpiMarks marks{};
    for (std::size_t b = 0; b < kDpiLevelCount; ++b)
        marks[b] = m_btnDpi[b].GetCheck() != FALSE;
    marks = ClickDpiBox(marks, box);
    for (std::size_t b = 0; b < kDpiLevelCount; ++b)
        ShowMark(m_btnDpi[b], marks[b]);
    RebuildDpiLevels(marks, g_DpiLevels);
}

void CMainSetDlg::OnRateButton(int button)
{
    // The rate buttons act as one choice: only the clicked button keeps its mark.
    for (std::size_t r = 0; r < kReportRateCount; ++r)
        ShowMark(m_btnRate[r], static_cast<int>(r) == button);
    g_ReportRate = ReportRateCode(button);
}

// Matches the sender by handle against each performance control in turn. Returns false when the
// sender is none of them.
bool CMainSetDlg::OnPerformanceCommand(HWND from)
{
    for (std::size_t b = 0; b < kDpiLevelCount; ++b) {
        if (from == m_btnDpi[b].GetSafeHwnd()) {
            OnDpiBox(static_cast<int>(b));
            return true;
        }
    }
    for (std::size_t r = 0; r < kReportRateCount; ++r) {
        if (from == m_btnRate[r].GetSafeHwnd()) {
            OnRateButton(static_cast<int>(r));
            return true;
        }
    }
    if (from == m_btnPrecision.GetSafeHwnd()) {
        // Unlike the markers, the box is not self-toggling, so the click flips its mark here and
        // writes 1 or 0.
        const bool on = !m_btnPrecision.GetCheck();
        ShowMark(m_btnPrecision, on);
        g_PointerPrecision = on ? 1 : 0;
        return true;
    }
    if (from == m_btnSpinUp.GetSafeHwnd() || from == m_btnSpinDown.GetSafeHwnd()) {
        // The settings are written directly without checking MayWriteSettings, because OnCommand
        // calls this only after that check.
        m_nWheelLines =
            from == m_btnSpinUp.GetSafeHwnd() ? SpinUp(m_nWheelLines) : SpinDown(m_nWheelLines);
        g_WheelScrollLines = static_cast<std::int32_t>(m_nWheelLines);
        WheelLinesToBox();
        return true;
    }
    // Choosing lines writes the remembered count back in place of kOneScreen.
    if (from == m_btnLines.GetSafeHwnd()) {
        ShowWheelChoice(false);
        g_WheelScrollLines = static_cast<std::int32_t>(m_nWheelLines);
        return true;
    }
    if (from == m_btnOneScreen.GetSafeHwnd()) {
        ShowWheelChoice(true);
        // kOneScreen replaces the count in the settings, while m_nWheelLines keeps the count for a
        // later switch back.
        g_WheelScrollLines = kOneScreen;
        return true;
    }
    return false;
}

void CMainSetDlg::ShowTabMark(int button)
{
    CIrrButton& tab = Tab(button);
    // A tab whose part has not been built yet is skipped.
    if (!tab.GetSafeHwnd())
        return;
    const BOOL mark = ButtonTabTicked(g_ButtonSettings, button) ? 1 : 0;
    if (tab.GetCheck() != mark) {
        tab.SetCheck(mark);
        Redraw(tab);
    }
    // A tab still holding the pointer from its press lets go of it.
    if (::GetCapture() == tab.GetSafeHwnd()) {
        ::ReleaseCapture();
        tab.SetHover(false);
        ::RedrawWindow(tab, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
}

bool CMainSetDlg::OnCommand(WPARAM wp, LPARAM lp)
{
    // The sender is the lParam window. Only a BN_CLICKED from a control, while settings may be
    // written, reaches the performance handlers.
    HWND from = CommandWindow(lp);
    if (from && CommandCode(wp) == BN_CLICKED && MayWriteSettings())
        OnPerformanceCommand(from);
    CloseOutsideMenu();
    // A tab click opens the modal key panel. The base's OnCommand still runs, but only after the
    // panel has closed.
    for (int i = 0; from && i < 7; ++i) {
        if (from == Tab(i).GetSafeHwnd()) {
            OpenKeyPanel(i);
            return CSkinPage::OnCommand(wp, lp);
        }
    }
    return CSkinPage::OnCommand(wp, lp);
}

void CMainSetDlg::OpenKeyPanel(int button)
{
    m_nEditButton = button;
    // The panel lives in this stack frame. m_pSettingDlg and the hook-input child point to it only
    // while Run is in progress, and both are cleared before the panel goes.
    CSettingDlg panel(m_hWnd);
    panel.m_nButton = button;
    panel.m_strCurrentFunction =
        WideText(FieldText(g_ButtonSettings[button].szName, kButtonNameUnits));
    m_pSettingDlg = &panel;
    SetHookInputChild(&panel);
    const INT_PTR end = panel.Run();
    SetHookInputChild(nullptr);
    m_pSettingDlg = nullptr;
    // Only OK commits the choice. The tab mark below is refreshed whatever the outcome, which also
    // releases any capture the tab kept from its press.
    if (end == IDOK)
        CommitPanelChoice(button, panel);
    ShowTabMark(button);
    m_nEditButton = -1;
}

void CMainSetDlg::CommitPanelChoice(int button, const CSettingDlg& panel)
{
    const bool chinese = g_ChineseUI != 0;
    // A refused click rule or sniper rule shows its message in the chosen language and leaves the
    // records untouched.
    switch (CheckPanelChoice(g_ButtonSettings, button, panel)) {
    case CommitVerdict::ClickRuleRefused:
        Need(ProcessSeams().messages).ShowInfoMessage(ClickRuleMessage(chinese), 0);
        return;
    case CommitVerdict::SniperRuleRefused:
        Need(ProcessSeams().messages).ShowInfoMessage(SniperRuleMessage(chinese), 0);
        return;
    case CommitVerdict::Apply:
        ApplyPanelChoice(g_ButtonSettings, g_ButtonMacroIds, button, panel);
        return;
    }
}

void CMainSetDlg::CloseKeyPanel()
{
    CSkinDialog* panel = HookInputChild();
    // WM_CLOSE is sent to the panel only while its window exists. The hook child is cleared either
    // way.
    if (panel && ::IsWindow(panel->GetSafeHwnd()))
        ::SendMessageW(panel->GetSafeHwnd(), WM_CLOSE, 0, 0);
    SetHookInputChild(nullptr);
}

void CMainSetDlg::OnHookInput(WPARAM wp, LPARAM)
{
    // Only the most recent forwarded event is kept; lp is ignored.
    m_nLastInput = wp;
}

void CMainSetDlg::TrackHover(POINT cursor, bool parentInFront)
{
    // While another window is in front, every marker keeps its last mark.
    if (!parentInFront)
        return;
    for (int i = 0; i < 7; ++i) {
        // The band is the layout's: the tab and the pointer at 100 %.
        const RECT rc = Tab(i).GetWindowRect();
        // Both the tab and the cursor are unscaled, so InMarkerBand compares them in layout units.
        const Point topLeft = UnscalePoint(POINT{rc.left, rc.top});
        const Point bottomRight = UnscalePoint(POINT{rc.right, rc.bottom});
        const bool over = buttons_page::InMarkerBand(
            Rect{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y}, UnscalePoint(cursor));
        ShowMark(m_btnMarker[static_cast<std::size_t>(i)], over);
    }
}

LRESULT CMainSetDlg::WndProc(UINT msg, WPARAM wp, LPARAM lp)
{
    switch (msg) {
    case WM_TIMER:
        if (wp == kHoverTimer) {
            POINT cursor{};
            ::GetCursorPos(&cursor);
            // Hover tracking runs only while the page's parent is the foreground window.
            TrackHover(cursor, ::GetForegroundWindow() == GetParent());
        }
        return CSkinPage::WndProc(msg, wp, lp);
    case WM_MOUSEMOVE:
        // Layout hints follow the mouse at its client position.
        ShowLayoutHintsAt(buttons_page::HintTargets(), PointFromLParam(lp));
        return CSkinPage::WndProc(msg, wp, lp);
    case WM_LBUTTONDOWN:
        CloseOutsideMenu();
        return CSkinPage::WndProc(msg, wp, lp);
    case WM_DESTROY:
        ::KillTimer(m_hWnd, kHoverTimer);
        return CSkinPage::WndProc(msg, wp, lp);
    default:
        if (msg == WM_MENUEX_PICK) {
            CloseOutsideMenu();
            return CSkinPage::WndProc(msg, wp, lp);
        }
        if (msg == WM_SLIDER_POS) {
            // Slider moves change the settings only while they may be written. The message returns
            // 1 either way and does not go on to the base.
            if (MayWriteSettings())
                ApplySliderPos(g_Settings, static_cast<unsigned>(lp), static_cast<int>(wp));
            return 1;
        }
        if (msg == WM_EDIT_CHANGED) {
            // wp carries the box's handle, and OnEditChanged checks that it is the wheel box.
            OnEditChanged(reinterpret_cast<HWND>(wp));
            return 1;
        }
        return CSkinPage::WndProc(msg, wp, lp);
    }
}

} // namespace k47
