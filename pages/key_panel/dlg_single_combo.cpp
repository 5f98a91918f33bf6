// SPDX-License-Identifier: MIT
#include "pages/key_panel/dlg_single_combo.h"

#include "config/key_names.h"
#include "framework/msg.h"
#include "framework/screen_scale.h"
#include "geometry/layout.h"
#include "platform/win32/wide_text.h"
#include "resources/resource_ids.h"

namespace k47 {
namespace {

// The order gives box indices 0 Ctrl, 1 Alt, 2 Shift and 3 Win, matching the indices of
// m_combo.ticked.
constexpr Rect kBoxRects[kModifierBoxCount] = {geometry::kComboCtrl, geometry::kComboAlt,
                                               geometry::kComboShift, geometry::kComboWin};
constexpr LayoutPlace kKeyNameRect{geometry::kComboKeyName};
// Erased and redrawn when the captured key changes.
constexpr LayoutPlace kKeyFieldRect{geometry::kComboKeyField};

constexpr COLORREF kKeyNameColour = RGB(23, 148, 195);

} // namespace

CDlgSingleCombo::CDlgSingleCombo()
    : CSkinDialog(IDD_DLG_SINGLE_COMBO, L"Orvek_DlgSingleComb", L"combo\\Combo_Normal.bmp",
                  L"combo\\Combo_Over.bmp", L"combo\\Combo_Down.bmp")
{
}

BOOL CDlgSingleCombo::OnInitDialog()
{
    CSkinDialog::OnInitDialog();
    for (std::size_t i = 0; i < m_boxes.size(); ++i) {
        const RECT rc = ScaleRect(kBoxRects[i]);
        m_boxes[i].Create(m_hWnd, rc);
        // Each box gets the page's three pictures together with its own rectangle, so it is drawn
        // from them at its own place.
        m_boxes[i].SetPageBitmaps(NormalPicture(), OverPicture(), DownPicture(), NormalPicture(),
                                  rc.left, rc.top, rc.right, rc.bottom);
        // The boxes are check buttons that never flip themselves; Toggle and OnHookInput set each
        // check from m_combo.
        m_boxes[i].SetCheckMode(true);
        m_boxes[i].SetSelfToggle(false);
    }
    return TRUE;
}

void CDlgSingleCombo::GetResult(KeyPanelResult& result) const
{
    CombinationResult(m_combo, result);
}

void CDlgSingleCombo::Toggle(std::size_t box)
{
    // The model changes first and the box only mirrors it, so m_combo stays the single source that
    // GetResult reads.
    m_combo.ticked[box] = !m_combo.ticked[box];
    m_boxes[box].SetCheck(m_combo.ticked[box]);
}

bool CDlgSingleCombo::OnCommand(WPARAM wp, LPARAM lp)
{
    HWND from = CommandWindow(lp);
    // A click toggles its box, and the command still goes on to the base class afterwards.
    for (std::size_t i = 0; from && i < m_boxes.size(); ++i)
        if (from == m_boxes[i].GetSafeHwnd() && HIWORD(wp) == BN_CLICKED)
            Toggle(i);
    return CSkinDialog::OnCommand(wp, lp);
}

void CDlgSingleCombo::OnHookInput(WPARAM wp, LPARAM lp)
{
    // box is read only when ApplyComboKey reports BoxToggled.
    std::size_t box = 0;
    // wp and lp are the forwarded hook input as received; ApplyComboKey updates m_combo and
    // reports which part of it changed.
    const ComboKeyEffect effect = ApplyComboKey(m_combo, static_cast<std::uint32_t>(wp),
                                                static_cast<std::uint32_t>(lp), &box);
    if (effect == ComboKeyEffect::BoxToggled) {
        m_boxes[box].SetCheck(m_combo.ticked[box]);
    } else if (effect == ComboKeyEffect::KeyCaptured) {
        // Only the key field is erased and redrawn, so the old key name is wiped before
        // PaintContent writes the new one.
        const RECT field = kKeyFieldRect;
        ::InvalidateRect(m_hWnd, &field, TRUE);
    }
}

void CDlgSingleCombo::PaintContent(HDC dc)
{
    // Without a captured key nothing is drawn, and only the background shows.
    if (!m_combo.key)
        return;
    const Text name = GetKeyName(m_combo.key);
    CFont font(CreateSkinFont(14, 300));
    CSelectObject keep(dc, font);
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, kKeyNameColour);
    // The name is drawn as one vertically centred line, cut with an ellipsis when it does not fit.
    RECT rc = kKeyNameRect;
    ::DrawTextW(dc, WideCStr(name), static_cast<int>(name.size()), &rc,
                DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
}

LRESULT CDlgSingleCombo::WndProc(UINT msg, WPARAM wp, LPARAM lp)
{
    // The F1 help request is taken here and goes no further.
    if (msg == WM_HELP)
        return TRUE;
    return CSkinDialog::WndProc(msg, wp, lp);
}

} // namespace k47
