// SPDX-License-Identifier: MIT
#include "controls/list_box_ex.h"

#include "platform/win32/wide_text.h"

#include "config/window_messages.h"
#include "controls/model/list_item_data.h"
#include "controls/skin_scroll_wnd.h"
#include "framework/app_folder.h"
#include "framework/gdiplus.h"
#include "framework/msg.h"
#include "framework/png_picture.h"
#include "framework/screen_scale.h"

#include <vector>

namespace k47 {
namespace {

// The rename box accepts at most this many characters through LimitText.
constexpr int kRenameLimit = 20;
// GetWindowTextW reads at most this many characters plus the terminator when a rename is
// committed.
constexpr int kRenameReadLimit = 2048;

} // namespace

// The edit box over an entry being renamed: Enter commits, Escape cancels
// (both on the key's release), losing the focus commits.
class CListBoxEx::CRenameEdit : public CEdit {
public:
    // The edit keeps a reference to its list to report commit and cancel and to clear the list's
    // pointer when it is destroyed.
    explicit CRenameEdit(CListBoxEx& list) : m_list(list) {}

protected:
    LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override
    {
        switch (msg) {
        case WM_GETDLGCODE:
            // Asking for all keys keeps a dialog from taking Enter and Escape for its default and
            // cancel buttons, so they reach WM_KEYUP here.
            return DLGC_WANTALLKEYS | DefWindowProc(msg, wp, lp);
        case WM_CHAR:
            // No beep for the keys that end the rename.
            if (wp == VK_RETURN || wp == VK_ESCAPE)
                return 0;
            break;
        case WM_KEYUP:
            if (wp == VK_RETURN) {
                // CommitRename clears the list's edit handle before destroying this window, so the
                // focus loss caused by the destruction finds nothing left to commit.
                m_list.CommitRename();
                return 0;
            }
            if (wp == VK_ESCAPE) {
                // The list's handle is cleared before this box is destroyed, so the WM_KILLFOCUS
                // that destruction sends calls CommitRename, which then returns at once; the
                // rename ends unsaved.
                m_list.CancelRename();
                return 0;
            }
            break;
        case WM_SETFOCUS: {
            // The name stays selected whole until the user changes it.
            const LRESULT r = DefWindowProc(msg, wp, lp);
            if (!SendMessage(EM_GETMODIFY))
                SendMessage(EM_SETSEL, 0, -1);
            return r;
        }
        case WM_KILLFOCUS: {
            const LRESULT r = DefWindowProc(msg, wp, lp);
            m_list.CommitRename();
            return r;
        }
        default:
            break;
        }
        return CEdit::WndProc(msg, wp, lp);
    }
    void PostNcDestroy() override
    {
        // The pointer is cleared only if the list still points at this box, and then the box
        // deletes itself; BeginRename allocated it with new and gave up ownership once the window
        // existed.
        if (m_list.m_pRenameEdit == this)
            m_list.m_pRenameEdit = nullptr;
        delete this;
    }

private:
    CListBoxEx& m_list;
};

// The font height is scaled once, at construction. The disabled brush takes the system's
// inactive-border colour and is used for the background while the window is disabled.
CListBoxEx::CListBoxEx()
    : m_Font(::CreateFontW(ScalePx(14), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                           OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, 32,
                           L"MS Shell Dlg")),
      m_brDisabled(::CreateSolidBrush(::GetSysColor(COLOR_INACTIVEBORDER)))
{
}

bool CListBoxEx::Create(DWORD style, const RECT& rect, HWND parent, UINT id)
{
    // Variable owner-draw makes the list ask MeasureItem for each entry, and has-strings lets
    // GetText read the labels. Notify brings LBN_SELCHANGE to OnReflect, and clip-children keeps
    // the list's painting off the rename box.
    return CListBox::Create(style | LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS | LBS_NOTIFY |
                                WS_CLIPCHILDREN,
                            rect, parent, id);
}

void CListBoxEx::PreSubclassWindow()
{
    // Defaults come from the system colours. SetColours and SetItemHeight may replace them
    // afterwards.
    m_nItemHeight = ScalePx(20);
    m_crSelectedText = ::GetSysColor(COLOR_HIGHLIGHTTEXT);
    m_crText = ::GetSysColor(COLOR_WINDOWTEXT);
    m_crSelectedFill = ::GetSysColor(COLOR_HIGHLIGHT);
    // A list from a template may lack the clipping the rename box needs.
    ModifyStyle(0, WS_CLIPCHILDREN);
}

void CListBoxEx::SetItemHeight(int height)
{
    m_nItemHeight = height;
    if (!m_hWnd)
        return;
    // With variable heights each existing entry keeps its own height, so each is set one by one;
    // entries added later get the new value through MeasureItem.
    for (int i = 0, count = GetCount(); i < count; ++i)
        SendMessage(LB_SETITEMHEIGHT, static_cast<WPARAM>(i), MAKELPARAM(height, 0));
    Invalidate();
}

void CListBoxEx::SetColours(COLORREF text, COLORREF selectedText, COLORREF selectedFill)
{
    m_crText = text;
    m_crSelectedText = selectedText;
    m_crSelectedFill = selectedFill;
    if (m_hWnd)
        Invalidate();
}

void CListBoxEx::SetBackground(COLORREF colour)
{
    m_Background.Attach(::CreateSolidBrush(colour));
    if (m_hWnd)
        Invalidate();
}

void CListBoxEx::SetRenameOnDoubleClick(bool on)
{
    // Turning renaming off closes an open box without committing it.
    m_bRename = on ? TRUE : FALSE;
    if (!on)
        CloseRename();
}

void CListBoxEx::SetMarkers(bool on)
{
    m_bIcons = on ? TRUE : FALSE;
    if (m_hWnd)
        Invalidate();
}

HWND CListBoxEx::NotifyWindow() const
{
    // An explicit target set by SetNotifyTarget takes priority over both parents.
    if (m_hNotifyTarget)
        return m_hNotifyTarget;
    // A list with skinned scroll bars sits in the frame's clipping window;
    // its parent as the page knows it is the frame's.
    if (CSkinScrollWnd* frame = CSkinScrollWnd::FromTarget(m_hWnd))
        return frame->GetParent();
    return GetParent();
}

int CListBoxEx::AddItem(int kind, const wchar_t* text, std::uint32_t value, bool rename)
{
    // The rename box is closed first, because adding or replacing entries moves the entries under
    // it.
    CloseRename();
    const int index = AddString(text ? text : L"");
    if (index < 0)
        return -1;
    // The system measured the new entry at its own scale, so the height is refitted before the
    // entry is drawn.
    FitItemHeight(index);
    SetItemData(index, PackListItemData(kind, value));
    SetCurSel(index);
    m_nLastSel = index;
    if (rename)
        BeginRename(index);
    return index;
}

int CListBoxEx::InsertItem(int index, int kind, const wchar_t* text, std::uint32_t value)
{
    CloseRename();
    const int at = InsertString(index, text ? text : L"");
    if (at < 0)
        return -1;
    FitItemHeight(at);
    SetItemData(at, PackListItemData(kind, value));
    SetCurSel(at);
    m_nLastSel = at;
    return at;
}

int CListBoxEx::ReplaceItem(int index, int kind, const wchar_t* text, std::uint32_t value)
{
    if (index < 0 || index >= GetCount())
        return -1;
    CloseRename();
    // Replacing is done by deleting and inserting at the same index, so item data and height are
    // set again, as for a new entry.
    DeleteString(index);
    const int at = InsertString(index, text ? text : L"");
    if (at < 0)
        return -1;
    FitItemHeight(at);
    SetItemData(at, PackListItemData(kind, value));
    SetCurSel(at);
    m_nLastSel = at;
    return at;
}

std::uint32_t CListBoxEx::GetItemValue(int index) const
{
    const auto data = static_cast<std::uint32_t>(GetItemData(index));
    // A nonzero kind keeps only bits 0-23 as the value. For example, 0x02ABCDEF yields 0x00ABCDEF.
    // A kind of 0 returns all 32 bits.
    return ListItemKind(data) != 0 ? (data & 0x00FFFFFFu) : data;
}

bool CListBoxEx::BeginRename(int index)
{
    // Only one rename box exists at a time, and m_hRenameEdit is what marks it open.
    if (m_hRenameEdit || index < 0 || index >= GetCount())
        return false;
    const RECT rc = GetItemRect(index);
    auto* edit = new CRenameEdit(*this);
    // The box is created over the entry's rectangle as a child of the list. If creation fails, it
    // is deleted here, since PostNcDestroy never runs for it.
    if (!edit->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, rc, m_hWnd, 0)) {
        delete edit;
        return false;
    }
    m_pRenameEdit = edit;
    m_hRenameEdit = edit->GetSafeHwnd();
    m_nRenameItem = index;
    edit->SetFont(m_Font);
    edit->LimitText(kRenameLimit);
    edit->SetWindowText(GetText(index).c_str());
    // The whole name starts selected, and the box takes the focus so that typing replaces it.
    edit->SendMessage(EM_SETSEL, 0, -1);
    ::SetFocus(m_hRenameEdit);
    return true;
}

void CListBoxEx::CommitRename()
{
    if (!m_hRenameEdit || m_nRenameItem < 0)
        return;
    const int index = m_nRenameItem;
    // The item is cleared before any window work, so a repeated call while this one runs returns
    // early.
    m_nRenameItem = -1;
    std::vector<wchar_t> buf(kRenameReadLimit + 1, L'\0');
    ::GetWindowTextW(m_hRenameEdit, buf.data(), kRenameReadLimit + 1);
    // The entry is rebuilt with the typed text but keeps its data, and therefore its kind and
    // value, and is selected again.
    const DWORD_PTR data = GetItemData(index);
    DeleteString(index);
    const int at = InsertString(index, buf.data());
    SetItemData(at, data);
    SetCurSel(at);
    m_nLastSel = at;
    // The handle is cleared before DestroyWindow, so the rename box's WM_KILLFOCUS does not commit
    // a second time.
    HWND edit = m_hRenameEdit;
    m_hRenameEdit = nullptr;
    ::DestroyWindow(edit);
    ::PostMessageW(NotifyWindow(), WM_LIST_ITEM_EDITED, static_cast<WPARAM>(GetDlgCtrlID()),
                   static_cast<LPARAM>(at));
}

// CancelRename reselects the renamed entry, sends no notification and gives the focus back to the
// list.
void CListBoxEx::CancelRename()
{
    if (!m_hRenameEdit)
        return;
    if (m_nRenameItem >= 0)
        SetCurSel(m_nRenameItem);
    m_nRenameItem = -1;
    HWND edit = m_hRenameEdit;
    m_hRenameEdit = nullptr;
    ::DestroyWindow(edit);
    ::SetFocus(m_hWnd);
}

// CloseRename differs from CancelRename by leaving the selection and the focus alone.
void CListBoxEx::CloseRename()
{
    if (!m_hRenameEdit)
        return;
    m_nRenameItem = -1;
    HWND edit = m_hRenameEdit;
    m_hRenameEdit = nullptr;
    ::DestroyWindow(edit);
}

void CListBoxEx::NotifyClick()
{
    // The pointer's position at the moment of the call is used, and the whole LB_ITEMFROMPOINT
    // result is posted, so its high word tells the receiver that the point lay outside the
    // entries.
    POINT pt{};
    ::GetCursorPos(&pt);
    ::ScreenToClient(m_hWnd, &pt);
    ::PostMessageW(NotifyWindow(), WM_LIST_ITEM_CLICK, static_cast<WPARAM>(GetDlgCtrlID()),
                   static_cast<LPARAM>(ItemFromPoint(pt)));
}

void CListBoxEx::RedrawItem(int index)
{
    // An index of -1, which means no hover, is ignored, so callers can pass the old hover as it
    // stands.
    if (index < 0 || index >= GetCount())
        return;
    const RECT rc = GetItemRect(index);
    ::InvalidateRect(m_hWnd, &rc, TRUE);
}

void CListBoxEx::OnMouseMove(POINT pt)
{
    // Leave tracking is requested once and re-armed after each WM_MOUSELEAVE, which clears the
    // flag.
    if (!m_bTrackingLeave) {
        TRACKMOUSEEVENT tme{sizeof(tme), TME_LEAVE, m_hWnd, 0};
        m_bTrackingLeave = ::TrackMouseEvent(&tme);
    }
    // The hover is frozen while a rename box is open.
    if (m_hRenameEdit)
        return;
    const DWORD hit = ItemFromPoint(pt);
    const int item = (HIWORD(hit) != 0 || GetCount() == 0) ? -1 : static_cast<int>(LOWORD(hit));
    if (item == m_nHoverItem)
        return;
    // Both the entry left and the entry entered are repainted.
    RedrawItem(m_nHoverItem);
    RedrawItem(item);
    m_nHoverItem = item;
}

void CListBoxEx::FitItemHeight(int index)
{
    const int system = SystemDpi();
    const int scale = CurrentScale().dpi;
    // Nothing changes when the two scales agree. For example, at a system DPI of 96 and a current
    // 144, a height of 20 becomes MulDiv(20, 144, 96) = 30.
    if (system == scale || system <= 0)
        return;
    const LRESULT height = SendMessage(LB_GETITEMHEIGHT, static_cast<WPARAM>(index), 0);
    if (height <= 0 || height == LB_ERR)
        return;
    const int fitted = ::MulDiv(static_cast<int>(height), scale, system);
    SendMessage(LB_SETITEMHEIGHT, static_cast<WPARAM>(index), MAKELPARAM(fitted, 0));
}

void CListBoxEx::MeasureItem(MEASUREITEMSTRUCT& mis)
{
    // Every entry is measured at the same height, the one last set by SetItemHeight or the
    // default.
    mis.itemHeight = static_cast<UINT>(m_nItemHeight);
}

void CListBoxEx::DrawMarker(HDC dc, int kind, bool selected, int x, int y)
{
    const TextView file = ListMarkerFile(kind, selected);
    if (file.empty())
        return;
    // Slots pair each marker kind with normal and selected. For example, the up marker selected is
    // slot 1, and the delay marker normal is slot 4. DrawItem lets only marker kinds through,
    // which keeps the slot within 0-5.
    const std::size_t slot = std::size_t(kind - kListUpMarker) * 2 + (selected ? 1 : 0);
    if (!m_markerRead[slot]) {
        // A missing file draws nothing; it is not looked for again.
        m_markerRead[slot] = true;
        const std::wstring path = SkinsPath(WideText(file));
        m_markers[slot] = DecodePictureFile(path.c_str());
    }
    const CGdipBitmap& picture = m_markers[slot];
    if (!picture)
        return;
    CGdipGraphics g(dc);
    // The picture is stretched to the icon size, whatever its own size is.
    g.DrawImage(picture, x, y, m_nIconWidth, m_nIconHeight, 0, 0, picture.Width(),
                picture.Height());
}

void CListBoxEx::DrawItem(const DRAWITEMSTRUCT& dis)
{
    HDC dc = dis.hDC;
    RECT r = dis.rcItem;
    const bool selected = (dis.itemState & ODS_SELECTED) != 0;
    const bool selectionChanged = (dis.itemAction & ODA_SELECT) != 0;
    HBRUSH back = m_Background ? m_Background.Get() : ::GetSysColorBrush(COLOR_WINDOW);
    // A selected entry gets the selection fill. An entry that has just lost the selection is
    // painted over again with the background in the next step.
    if (selected || selectionChanged) {
        CBrush fill(::CreateSolidBrush(m_crSelectedFill));
        ::FillRect(dc, &r, fill);
    }
    if (!selected && (selectionChanged || (dis.itemAction & ODA_DRAWENTIRE)))
        ::FillRect(dc, &r, back);
    COLORREF text = selected ? m_crSelectedText : m_crText;
    if (dis.itemState & ODS_DISABLED)
        text = ::GetSysColor(COLOR_BTNSHADOW);
    // The fills above run even for an invalid itemID, such as the -1 an empty list sends; only the
    // marker and the text need a real entry.
    if (static_cast<int>(dis.itemID) < 0 || static_cast<int>(dis.itemID) >= GetCount())
        return;
    const int index = static_cast<int>(dis.itemID);
    const int kind = ListItemKind(static_cast<std::uint32_t>(dis.itemData));
    if (m_bIcons && kind >= kListUpMarker && kind <= kListDelayMarker)
        DrawMarker(dc, kind, selected, r.left + ScalePx(5), r.top + ScalePx(1));
    RECT tr = r;
    // The indent is the layout's, beside the marker's picture at the scale.
    const DisplayScale scale = CurrentScale();
    // ListTextIndent works in unscaled pixels, so the icon width is unscaled going in and the
    // result is scaled going out.
    tr.left += scale.Px(ListTextIndent(kind, m_bIcons != FALSE, scale.Unscaled(m_nIconWidth)));
    const std::wstring label = GetText(index);
    CSelectObject font(dc, m_Font);
    // The background mode and text colour are restored after drawing, because the device context
    // belongs to the system.
    const int oldMode = ::SetBkMode(dc, TRANSPARENT);
    const COLORREF oldColour = ::SetTextColor(dc, text);
    ::DrawTextW(dc, label.c_str(), -1, &tr,
                DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
    ::SetTextColor(dc, oldColour);
    ::SetBkMode(dc, oldMode);
}

bool CListBoxEx::OnReflect(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result)
{
    if (IsCtlColor(msg)) {
        const bool enabled = ::IsWindowEnabled(m_hWnd) != FALSE;
        HBRUSH back = m_Background ? m_Background.Get() : ::GetSysColorBrush(COLOR_WINDOW);
        // While disabled, the list's background comes from the disabled brush instead.
        result = reinterpret_cast<LRESULT>(enabled ? back : m_brDisabled.Get());
        return true;
    }
    if (msg == WM_COMMAND && CommandCode(wp) == LBN_SELCHANGE) {
        // The selection is recorded before the click is posted.
        m_nLastSel = GetCurSel();
        NotifyClick();
        result = 0;
        return true;
    }
    return CListBox::OnReflect(msg, wp, lp, result);
}

LRESULT CListBoxEx::WndProc(UINT msg, WPARAM wp, LPARAM lp)
{
    switch (msg) {
    case WM_ERASEBKGND: {
        const bool enabled = ::IsWindowEnabled(m_hWnd) != FALSE;
        HBRUSH back = m_Background ? m_Background.Get() : ::GetSysColorBrush(COLOR_WINDOW);
        const RECT rc = GetClientRect();
        ::FillRect(reinterpret_cast<HDC>(wp), &rc, enabled ? back : m_brDisabled.Get());
        return TRUE;
    }
    case WM_MOUSEMOVE:
        OnMouseMove(PointFromLParam(lp));
        break;
    case WM_MOUSELEAVE:
        m_bTrackingLeave = FALSE;
        if (!m_hRenameEdit && m_nHoverItem != -1) {
            RedrawItem(m_nHoverItem);
            m_nHoverItem = -1;
        }
        break;
    case WM_LBUTTONDBLCLK: {
        // Default handling runs first, so the selection moves to the clicked entry before the
        // rename box opens over it.
        const LRESULT r = DefWindowProc(msg, wp, lp);
        if (m_bRename && !m_hRenameEdit) {
            const DWORD hit = ItemFromPoint(PointFromLParam(lp));
            // A nonzero high word means the click fell outside the entries, and then no rename
            // starts.
            if (HIWORD(hit) == 0 && GetCount() > 0)
                BeginRename(static_cast<int>(LOWORD(hit)));
        }
        return r;
    }
    case WM_VSCROLL:
    case WM_MOUSEWHEEL:
        // The rename box would stay behind while its entry moves.
        CommitRename();
        break;
    case WM_DESTROY:
        // An open rename box is closed when the list is destroyed, without a notification.
        CloseRename();
        break;
    default:
        break;
    }
    return CListBox::WndProc(msg, wp, lp);
}

} // namespace k47
