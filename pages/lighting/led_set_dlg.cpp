// SPDX-License-Identifier: MIT
#include "pages/lighting/led_set_dlg.h"

#include "config/window_messages.h"
#include "controls/model/number_text.h"
#include "framework/app_folder.h"
#include "framework/centre_window.h"
#include "framework/msg.h"
#include "framework/screen_scale.h"
#include "pages/model/lighting_layout.h"
#include "resources/resource_ids.h"

#include <string>

namespace k47 {
namespace {

// Path of the page's normal picture, given to the base page along with the over and down pictures.
// The wheel pick and the control backgrounds later read this same picture through NormalPicture.
constexpr const wchar_t* kNormalPicture = L"Light\\LedSet_normal.bmp";

// A place of the layout at the scale the page is laid out at.
RECT ToRECT(const Rect& r)
{
    return ScaleRect(r);
}

// Whether a point of the page, at the scale, lies in the colour wheel.
bool InWheelAt(POINT pt)
{
    // The wheel's shape is tested in layout units, so the client point is taken back from the
    // page's scale before InWheel sees it.
    const Point at = UnscalePoint(pt);
    return InWheel(at.x, at.y);
}

COLORREF ColourOf(std::uint32_t colour)
{
    // Only the low 24 bits are kept, so any top byte is dropped: 0xFF123456 becomes 0x123456, a
    // plain GDI colour with red in its lowest byte.
    return static_cast<COLORREF>(colour & 0xFFFFFFu);
}

} // namespace

// The base page gets the dialog template, a window class name, and the normal, over and down
// pictures that the buttons' faces are cut from.
CLedSetDlg::CLedSetDlg()
    : CSkinPage(IDD_LED_SET_DLG, L"Orvek_LedSet", kNormalPicture, L"Light\\LedSet_over.bmp",
                L"Light\\LedSet_down.bmp")
{
    SwallowKey(VK_F1);
}

BOOL CLedSetDlg::OnInitDialog()
{
    // Runs first, because NormalPicture is read on the next line and every part is created in the
    // window set up here.
    CSkinPage::OnInitDialog();
    // The sliders' backgrounds come from the picture the page has loaded.
    m_imgNormal = CGdipBitmap::FromHBITMAP(NormalPicture());
    // The page takes its picture's size, centred on the screen's full-screen
    // area; the page host then places it on the main window.
    CentreOnScreen(m_hWnd, ScalePx(geometry::kLightingPageSize.width),
                   ScalePx(geometry::kLightingPageSize.height));
    // Three parts in build order. The third drops m_imgNormal, so it must stay after every
    // AddSlider and box SetBackground that copies areas of that image.
    SetParts({[this] { BuildChoices(); }, [this] { BuildEffectSliders(); },
              [this] {
                  BuildColourControls();
                  // Every control has cut its background; the page paints
                  // from its bitmap.
                  m_imgNormal.Reset();
              }});
    return TRUE;
}

void CLedSetDlg::AddButton(CGDIBitmapBtn& button, const Rect& rect)
{
    // The layout rectangle is scaled once and used both as the window's place and as the area cut
    // from the pictures.
    const RECT at = ToRECT(rect);
    button.Create(m_hWnd, at);
    // Every face is the same rectangle of a page picture; the normal picture also serves as the
    // disabled face.
    button.SetPageBitmaps(NormalPicture(), OverPicture(), DownPicture(), NormalPicture(), at.left,
                          at.top, at.right, at.bottom);
    // The mark shows the pressed face; the page sets it, the press does not.
    button.SetCheckMode(true);
}

// Usable only while m_imgNormal holds the picture, that is, inside the parts run from
// OnInitDialog. The thumb image comes from Slider.png in the skins folder.
void CLedSetDlg::AddSlider(CPngHSliderBar& slider, unsigned id, const Rect& rect, const Rect& map,
                           int max)
{
    const RECT at = ToRECT(rect);
    slider.Create(SkinsPath(L"Slider.png").c_str(), m_hWnd, id, at);
    slider.SetRange(0, max);
    slider.SetMapRect(ToRECT(map));
    // The background is a copy of exactly the slider's scaled rectangle; a slider at (10, 20, 110,
    // 30) gets a 100 by 10 area.
    slider.SetBackground(
        m_imgNormal.CloneArea(at.left, at.top, at.right - at.left, at.bottom - at.top));
}

void CLedSetDlg::BuildChoices()
{
    using namespace lighting;
    // The custom colour button is a CColorBtn and gets no page faces; ShowColour paints its colour
    // later.
    m_btnCustom.Create(m_hWnd, ToRECT(kCustomColour));
    // Index n holds mode n + 1, the numbering that ModeButton and OnCommand use.
    const Rect modes[5] = {kMode1, kMode2, kMode3, kMode4, kMode5};
    for (int n = 0; n < 5; ++n)
        AddButton(m_btnMode[n], modes[n]);
    AddButton(m_btnBodyOn, kBodyOn);
    AddButton(m_btnBodyOff, kBodyOff);
    for (int k = 0; k < kPresetCount; ++k)
        AddButton(m_btnSwatch[k], SwatchRect(k));
}

void CLedSetDlg::BuildEffectSliders()
{
    using namespace lighting;
    AddSlider(m_sliderFrequency, kFrequencySliderId, kFrequencySlider, kFrequencyMap,
              kFrequencyMax);
    AddSlider(m_sliderBrightness, kBrightnessSliderId, kBrightnessSlider, kBrightnessMap,
              kBrightnessMax);
}

void CLedSetDlg::BuildColourControls()
{
    using namespace lighting;
    // The three arrays and the casts to Channel rely on index 0, 1, 2 being red, green, blue in
    // the Channel order.
    const Rect sliders[3] = {kRedSlider, kGreenSlider, kBlueSlider};
    const Rect maps[3] = {kRedMap, kGreenMap, kBlueMap};
    const Rect boxes[3] = {kRedBox, kGreenBox, kBlueBox};
    for (int c = 0; c < 3; ++c) {
        const auto channel = static_cast<Channel>(c);
        AddSlider(m_sliderColour[c], SliderOf(channel), sliders[c], maps[c], kColourMax);
        CBitmapEdit& box = m_editColour[c];
        box.SetRange(0, kColourMax);
        const RECT at = ToRECT(boxes[c]);
        box.Create(WS_CHILD | WS_VISIBLE | ES_NUMBER | ES_AUTOHSCROLL, at, m_hWnd, BoxOf(channel));
        box.SetBackground(m_imgNormal, at.left, at.top, at.right - at.left, at.bottom - at.top);
    }
}

void CLedSetDlg::RefreshFromSettings()
{
    // FillColourBoxes reads the m_nColour values that RefreshLighting has just set, and the redraw
    // then shows them all before SettingsShown.
    RefreshLighting();
    FillColourBoxes();
    RedrawControls();
    SettingsShown();
}

void CLedSetDlg::RefreshLighting()
{
    const LightingView view = RefreshView(g_Settings);
    // A swatch is marked only when its index equals markedSwatch, so a value outside
    // 0..kPresetCount-1 leaves every swatch unmarked.
    for (int k = 0; k < kPresetCount; ++k)
        m_btnSwatch[k].SetCheck(k == view.markedSwatch);
    ShowColour(view.colour);
    // The members are set before MoveColourSliders, which copies them to the three sliders.
    m_nColour[0] = view.red;
    m_nColour[1] = view.green;
    m_nColour[2] = view.blue;
    MoveColourSliders();
    m_nBrightness = view.brightness;
    m_nFrequency = view.frequency;
    m_sliderBrightness.SetPos(m_nBrightness);
    m_sliderFrequency.SetPos(m_nFrequency);
    // A markedMode of 0 leaves the mode buttons as they were. Otherwise only the matching one is
    // marked, e.g. 3 marks m_btnMode[2].
    if (view.markedMode != 0) {
        for (int n = 1; n <= 5; ++n)
            m_btnMode[n - 1].SetCheck(n == view.markedMode);
    }
    m_btnBodyOn.SetCheck(view.bodyOn);
    m_btnBodyOff.SetCheck(!view.bodyOn);
}

void CLedSetDlg::FillColourBoxes()
{
    for (int c = 0; c < 3; ++c) {
        const std::wstring text = std::to_wstring(m_nColour[c]);
        // An unchanged number is left alone: every new text is a change the
        // box reports.
        if (m_editColour[c].GetWindowText() != text)
            m_editColour[c].SetWindowText(text.c_str());
    }
}

// Invalidates the page and every child and paints them before returning, instead of waiting for
// the next paint message.
void CLedSetDlg::RedrawControls()
{
    ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void CLedSetDlg::ShowColour(std::uint32_t colour)
{
    m_btnCustom.SetColor(ColourOf(colour));
}

void CLedSetDlg::MoveColourSliders()
{
    for (int c = 0; c < 3; ++c)
        m_sliderColour[c].SetPos(m_nColour[c]);
}

bool CLedSetDlg::OnCommand(WPARAM wp, LPARAM lp)
{
    HWND source = CommandWindow(lp);
    // Non-clicks, messages without a control, and clicks while MayWriteSettings is false go
    // straight to the base page.
    if (!source || CommandCode(wp) != BN_CLICKED || !MayWriteSettings())
        return CSkinPage::OnCommand(wp, lp);
    // The three single buttons are matched directly. ours is then cleared and set again only if a
    // mode or swatch button matches.
    bool ours = true;
    if (source == m_btnCustom.GetSafeHwnd())
        ApplyCommand(g_Settings, LightingCommand::CustomColour, 0);
    else if (source == m_btnBodyOn.GetSafeHwnd())
        ApplyCommand(g_Settings, LightingCommand::BodyOn, 0);
    else if (source == m_btnBodyOff.GetSafeHwnd())
        ApplyCommand(g_Settings, LightingCommand::BodyOff, 0);
    else {
        ours = false;
        // Each loop stops at its first match, and the swatch loop is skipped once a mode has
        // matched. Modes go out 1-based, swatches 0-based.
        for (int n = 1; n <= 5 && !ours; ++n) {
            if (source == m_btnMode[n - 1].GetSafeHwnd()) {
                ApplyCommand(g_Settings, LightingCommand::Mode, n);
                ours = true;
            }
        }
        for (int k = 0; k < kPresetCount && !ours; ++k) {
            if (source == m_btnSwatch[k].GetSafeHwnd()) {
                ApplyCommand(g_Settings, LightingCommand::Swatch, k);
                ours = true;
            }
        }
    }
    // The controls are reread from the settings only after a change was applied.
    if (ours) {
        RefreshLighting();
        // Boxes left with the numbers of an earlier colour would write them
        // back into the colour at their next refill.
        FillColourBoxes();
    }
    // The base page sees every click too, handled or not.
    return CSkinPage::OnCommand(wp, lp);
}

void CLedSetDlg::OnSliderPos(int v, unsigned id)
{
    if (!MayWriteSettings())
        return;
    // ApplySliderMove changes the settings and reports which kind of value the slider carried.
    switch (ApplySliderMove(g_Settings, id, v)) {
    case SliderEffect::Colour: {
        Channel c{};
        // ChannelOfSlider fills c from the slider id; its return value is not checked.
        ChannelOfSlider(id, c);
        m_nColour[static_cast<int>(c)] = v;
        // The button shows the colour as the settings now hold it, not as the members do.
        ShowColour(g_LightColour);
        FillColourBoxes();
        // A colour set by hand leaves no preset swatch marked.
        for (CGDIBitmapBtn& swatch : m_btnSwatch)
            swatch.SetCheck(FALSE);
        break;
    }
    // The effect sliders only update their member, since the slider already sits at v.
    case SliderEffect::Brightness:
        m_nBrightness = v;
        break;
    case SliderEffect::Frequency:
        m_nFrequency = v;
        break;
    case SliderEffect::None:
        break;
    }
}

void CLedSetDlg::OnEditChanged(HWND box)
{
    // Every box is reread on any change, so all three members follow the boxes; text 300 gives 255
    // after the clamp.
    for (int c = 0; c < 3; ++c) {
        const std::wstring text = m_editColour[c].GetWindowText();
        const std::int32_t value =
            WideTextToLong(TextView(reinterpret_cast<const char16_t*>(text.c_str()), text.size()));
        // The box keeps itself in 0-255; the exchange holds to it all the same.
        m_nColour[c] = value < 0 ? 0 : value > kColourMax ? kColourMax : value;
    }
    // The boxes also report the numbers a refresh puts in them; those come
    // late, after "Restore defaults" during the transfer, and write nothing.
    for (int c = 0; c < 3 && MayWriteSettings(); ++c) {
        // Only the box that reported the change moves its slider and writes into the settings.
        if (box != m_editColour[c].GetSafeHwnd())
            continue;
        const auto channel = static_cast<Channel>(c);
        m_sliderColour[c].SetPos(m_nColour[c]);
        // The clamp above keeps the value within 0..kColourMax before it is narrowed to a byte.
        ApplyColourBox(g_Settings, channel, static_cast<std::uint8_t>(m_nColour[c]));
        ShowColour(g_LightColour);
    }
}

void CLedSetDlg::OnWheelPick(POINT pt)
{
    // The pixel the page paints there: its normal picture.
    HBITMAP picture = NormalPicture();
    // With no picture loaded there is nothing to read, and the click changes nothing.
    if (!picture)
        return;
    COLORREF colour = CLR_INVALID;
    {
        // The block limits the screen DC, the memory DC and the picture's selection into it to the
        // single pixel read.
        CClientDC screen(nullptr);
        CMemDC mem(screen);
        CSelectObject keep(mem, picture);
        // GetPixel gives CLR_INVALID for a point outside the picture, and the check below turns
        // that into no change.
        colour = ::GetPixel(mem, pt.x, pt.y);
    }
    if (colour == CLR_INVALID || !MayWriteSettings())
        return;
    ApplyWheelPick(g_Settings, colour);
    // The picked colour is split into channels: 0x336699 gives red 0x99, green 0x66 and blue 0x33.
    m_nColour[0] = GetRValue(colour);
    m_nColour[1] = GetGValue(colour);
    m_nColour[2] = GetBValue(colour);
    MoveColourSliders();
    ShowColour(g_LightColour);
    FillColourBoxes();
}

LRESULT CLedSetDlg::WndProc(UINT msg, WPARAM wp, LPARAM lp)
{
    switch (msg) {
    case WM_LBUTTONDOWN: {
        const POINT pt = PointFromLParam(lp);
        // A click in the wheel picks its colour and still reaches the base page.
        if (InWheelAt(pt)) {
            ::SetCursor(::LoadCursorW(nullptr, IDC_CROSS));
            OnWheelPick(pt);
        }
        return CSkinPage::WndProc(msg, wp, lp);
    }
    case WM_MOUSEMOVE: {
        const POINT pt = PointFromLParam(lp);
        if (InWheelAt(pt))
            ::SetCursor(::LoadCursorW(nullptr, IDC_CROSS));
        // Hints follow the pointer on every move, whether it is over the wheel or not.
        ShowLayoutHintsAt(LightingHintTargets(), pt);
        return CSkinPage::WndProc(msg, wp, lp);
    }
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK: {
        const POINT pt = PointFromLParam(lp);
        if (InWheelAt(pt))
            ::SetCursor(::LoadCursorW(nullptr, IDC_CROSS));
        return CSkinPage::WndProc(msg, wp, lp);
    }
    case WM_SETCURSOR:
        // Over the wheel the cross stays; the class cursor would replace it
        // before every move.
        if (reinterpret_cast<HWND>(wp) == m_hWnd && LOWORD(lp) == HTCLIENT) {
            POINT pt{};
            ::GetCursorPos(&pt);
            ::ScreenToClient(m_hWnd, &pt);
            if (InWheelAt(pt)) {
                ::SetCursor(::LoadCursorW(nullptr, IDC_CROSS));
                // Returning TRUE tells Windows the cursor has been set, so the class cursor is not
                // applied.
                return TRUE;
            }
        }
        return CSkinPage::WndProc(msg, wp, lp);
    default:
        // The page's own messages are matched with if in the default branch. For the slider, wp
        // carries the position and lp the slider id.
        if (msg == WM_SLIDER_POS) {
            OnSliderPos(static_cast<int>(wp), static_cast<unsigned>(lp));
            return 1;
        }
        if (msg == WM_EDIT_CHANGED) {
            OnEditChanged(reinterpret_cast<HWND>(wp));
            return 1;
        }
        return CSkinPage::WndProc(msg, wp, lp);
    }
}

} // namespace k47
