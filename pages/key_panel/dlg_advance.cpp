// SPDX-License-Identifier: MIT
#include "pages/key_panel/dlg_advance.h"

#include "config/chinese_ui.h"
#include "framework/msg.h"
#include "framework/screen_scale.h"
#include "geometry/layout.h"
#include "pages/key_panel/path_chooser.h"
#include "platform/win32/wide_text.h"
#include "resources/resource_ids.h"

namespace k47 {
namespace {

// A row's places in the layout's pixels.
struct RowRects {
    Rect choice;
    Rect path;
    Rect browse;
    Rect label;
};

// Indexed by row, in the same order as m_rows and kAdvancedRows; the places stay in layout pixels
// and are scaled with ScaleRect where they are used.
constexpr RowRects kRowRects[kAdvancedRowCount] = {
    {geometry::kAdvancedChoice0, geometry::kAdvancedPath0, geometry::kAdvancedBrowse0,
     geometry::kAdvancedLabel0},
    {geometry::kAdvancedChoice1, geometry::kAdvancedPath1, geometry::kAdvancedBrowse1,
     geometry::kAdvancedLabel1},
    {geometry::kAdvancedChoice2, geometry::kAdvancedPath2, geometry::kAdvancedBrowse2,
     geometry::kAdvancedLabel2},
    {geometry::kAdvancedChoice3, geometry::kAdvancedPath3, geometry::kAdvancedBrowse3,
     geometry::kAdvancedLabel3},
};

constexpr COLORREF kLabelColour = RGB(88, 95, 105);

} // namespace

CDlgAdvance::CDlgAdvance(int button)
    : CSkinDialog(IDD_DLG_ADVANCE, L"Orvek_DlgAdvance", L"advanced\\Advanced_Normal.bmp",
                  L"advanced\\Advanced_Over.bmp", L"advanced\\Advanced_Down.bmp"),
      m_nButton(button)
{
}

BOOL CDlgAdvance::OnInitDialog()
{
    CSkinDialog::OnInitDialog();
    const Text browse = BrowseCaption(g_ChineseUI != 0);
    // Every control here gets the page's normal, over and down pictures together with its own
    // rectangle, so it is drawn from the same three page pictures at its own place.
    auto make = [this](CGDIBitmapBtn& button, const RECT& rc) {
        button.Create(m_hWnd, rc);
        button.SetPageBitmaps(NormalPicture(), OverPicture(), DownPicture(), NormalPicture(),
                              rc.left, rc.top, rc.right, rc.bottom);
    };
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        Row& row = m_rows[i];
        make(row.choice, ScaleRect(kRowRects[i].choice));
        row.choice.SetCheckMode(true);
        // Self-toggle is off on the choice boxes: a click only reports, and Tick decides which box
        // is checked, so the four boxes behave as one radio group.
        row.choice.SetSelfToggle(false);
        // The choice box holds this row's action word for the panel's button as its value;
        // GetResult reads only its check state.
        row.choice.SetValue(static_cast<int>(AdvancedRowWord(i, m_nButton)));
        make(row.path, ScaleRect(kRowRects[i].path));
        row.path.SetCheckMode(true);
        row.path.SetSelfToggle(false);
        // A double click on the field chooses as Browse does.
        row.path.SetPairNotify(true);
        make(row.browse, ScaleRect(kRowRects[i].browse));
        row.browse.SetCaption(WideCStr(browse));
    }
    return TRUE;
}

void CDlgAdvance::GetResult(KeyPanelResult& result) const
{
    // Each entry records whether its row is ticked and the row's path text; AdvancedPageResult
    // then works out the answer from all four.
    std::array<AdvancedRowState, kAdvancedRowCount> rows;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].ticked = m_rows[i].choice.GetCheck() != FALSE;
        const std::wstring& path = m_rows[i].path.Caption();
        // The caption is wide text, and wchar_t is 16 bits on Windows, so its units are copied
        // unchanged into the char16_t path.
        rows[i].path.assign(reinterpret_cast<const char16_t*>(path.data()), path.size());
    }
    AdvancedPageResult(rows, result);
}

bool CDlgAdvance::OnCommand(WPARAM wp, LPARAM lp)
{
    HWND from = CommandWindow(lp);
    const UINT code = HIWORD(wp);
    // When CommandWindow gives no window, the loop does not run and the command goes straight to
    // the base class.
    for (std::size_t i = 0; from && i < m_rows.size(); ++i) {
        if (from == m_rows[i].browse.GetSafeHwnd() && code == BN_CLICKED) {
            RunChooser(i);
            return true;
        }
        // Every notification from a path field stops here and is not passed on, whatever its code.
        if (from == m_rows[i].path.GetSafeHwnd()) {
            // A single click on a path field does nothing; a double click
            // chooses as Browse does.
            if (code == BN_DOUBLECLICKED)
                RunChooser(i);
            return true;
        }
        if (from == m_rows[i].choice.GetSafeHwnd() && code == BN_CLICKED) {
            Tick(i);
            return true;
        }
    }
    // Commands from other windows fall through to the base class, as do other codes from a choice
    // box or Browse button.
    return CSkinDialog::OnCommand(wp, lp);
}

// Makes row the only ticked choice: row 2, for example, clears rows 0, 1 and 3. A row out of range
// clears all four.
void CDlgAdvance::Tick(std::size_t row)
{
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        m_rows[i].choice.SetCheck(i == row);
}

void CDlgAdvance::RunChooser(std::size_t row)
{
    // The row is ticked before the chooser opens, so it stays ticked even if the user cancels.
    Tick(row);
    // The panel owns the chooser, so it takes no input while the chooser is open.
    HWND owner = ::GetAncestor(m_hWnd, GA_ROOT);
    std::wstring path;
    // A cancelled chooser leaves the field's text as it was.
    if (!PathChooser().Choose(owner, kAdvancedRows[row].chooser, path))
        return;
    // The chooser runs its own message loop while it is open, so the page may be gone by the time
    // it returns; in that case nothing is written.
    if (!::IsWindow(m_rows[row].path.GetSafeHwnd()))
        return;
    m_rows[row].path.SetCaption(path.c_str());
    m_rows[row].path.SetTooltipText(path.c_str());
}

void CDlgAdvance::PaintContent(HDC dc)
{
    const bool chinese = g_ChineseUI != 0;
    // The font lives only for this paint; keep holds it selected in dc while the labels are drawn.
    CFont font(CreateSkinFont(14, 300));
    CSelectObject keep(dc, font);
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, kLabelColour);
    for (std::size_t i = 0; i < kAdvancedRowCount; ++i) {
        const Text label = AdvancedRowLabel(i, chinese);
        // Each label is drawn as one vertically centred line in its scaled place, cut with an
        // ellipsis when it does not fit.
        RECT rc = ScaleRect(kRowRects[i].label);
        ::DrawTextW(dc, WideCStr(label), static_cast<int>(label.size()), &rc,
                    DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    }
}

} // namespace k47
