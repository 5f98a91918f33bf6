// SPDX-License-Identifier: MIT
#include "controls/game_menu_wnd.h"

#include "platform/win32/wide_text.h"

#include "config/window_messages.h"
#include "controls/menu_ex_library.h"
#include "framework/msg.h"
#include "framework/screen_scale.h"

#include <algorithm>
#include <string>

namespace k47 {
namespace {

// These offsets are in unscaled pixels. kTextLeft indents the text, and kArrowRoom keeps the right
// end of each row clear. Both pass through ScalePx wherever they are used.
constexpr int kTextLeft = 10;
constexpr int kArrowRoom = 18;

} // namespace

CGameMenuWnd::CGameMenuWnd(std::shared_ptr<GameMenuLook> look, std::uint32_t parentItem,
                           CGameMenuWnd* parentMenu)
    : m_look(std::move(look)), m_nParentItem(parentItem), m_pParentMenu(parentMenu)
{
    // m_rows holds indices into m_look->items, the ones MenuExChildren gives for parentItem. Every
    // row lookup goes through it.
    m_rows = MenuExChildren(m_look->items.data(), m_look->items.size(), parentItem);
}

int CGameMenuWnd::Width() const
{
    int widest = 0;
    // Each text is measured on a screen DC in the menu's font, so the width matches what OnPaint
    // draws.
    CClientDC screen(nullptr);
    CSelectObject font(screen, m_look->font);
    for (std::size_t i : m_rows) {
        const std::wstring text = WideText(MenuExItemText(m_look->items[i]));
        SIZE size{};
        ::GetTextExtentPoint32W(screen, text.c_str(), static_cast<int>(text.size()), &size);
        widest = std::max<int>(widest, size.cx);
    }
    // Example: widest text 120 gives 120 + scaled 10 + scaled 18 + two scaled margins. The scaled
    // minimum width applies when that is smaller.
    return std::max(ScalePx(kMinWidth),
                    widest + ScalePx(kTextLeft) + ScalePx(kArrowRoom) + 2 * ScalePx(kMargin));
}

RECT CGameMenuWnd::RowRect(int row) const
{
    const RECT rc = GetClientRect();
    // rowHeight is used as it stands, unscaled. Row 2 starts at the scaled margin plus 2 ×
    // rowHeight.
    const int top = ScalePx(kMargin) + row * m_look->rowHeight;
    return RECT{ScalePx(kMargin), top, rc.right - ScalePx(kMargin), top + m_look->rowHeight};
}

bool CGameMenuWnd::Create(POINT at, HWND owner, bool activate)
{
    // A level with no rows makes no window. OpenSubMenu relies on this false to delete the object
    // itself.
    if (m_rows.empty())
        return false;
    const int h = static_cast<int>(m_rows.size()) * m_look->rowHeight + 2 * ScalePx(kMargin);
    const RECT rc{at.x, at.y, at.x + Width(), at.y + h};
    // WS_EX_TOOLWINDOW keeps the popup off the taskbar, and WS_EX_TOPMOST keeps it above ordinary
    // windows.
    if (!CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, nullptr, L"", WS_POPUP | WS_CLIPSIBLINGS, rc,
                  owner, 0))
        return false;
    ::ShowWindow(m_hWnd, activate ? SW_SHOW : SW_SHOWNOACTIVATE);
    // Only the top level is activated. Sub-menus open without activation, so the WM_ACTIVATE check
    // stays with the top level.
    if (activate)
        ::SetForegroundWindow(m_hWnd);
    return true;
}

bool CGameMenuWnd::Holds(HWND wnd) const
{
    // The check runs down the chain of open sub-menus, so a click in any of them counts as inside.
    if (wnd == m_hWnd)
        return true;
    return m_pSubMenu && m_pSubMenu->Holds(wnd);
}

bool CGameMenuWnd::HasSubMenu(int row) const
{
    if (row < 0 || static_cast<std::size_t>(row) >= m_rows.size())
        return false;
    const MenuExItem& item = m_look->items[m_rows[std::size_t(row)]];
    // An item naming itself as parent would open itself for ever.
    if (item.nItem == item.nParent)
        return false;
    // A row opens a sub-menu exactly when its item has children of its own.
    return !MenuExChildren(m_look->items.data(), m_look->items.size(), item.nItem).empty();
}

void CGameMenuWnd::SetHover(int row)
{
    // Repeated moves within one row do no work and do not reopen the sub-menu.
    if (row == m_nHover)
        return;
    m_nHover = row;
    Invalidate(false);
    // A row of -1 (off all rows) neither opens nor closes. The sub-menu stays open while the
    // pointer travels toward it.
    if (row >= 0 && HasSubMenu(row))
        OpenSubMenu(row);
    else if (row >= 0)
        CloseSubMenu();
}

void CGameMenuWnd::OpenSubMenu(int row)
{
    if (m_pSubMenu && m_nSubRow == row)
        return;
    CloseSubMenu();
    const RECT wr = GetWindowRect();
    const RECT rr = RowRect(row);
    // The sub-menu shares m_look. Once its window exists, PostNcDestroy deletes it; if Create
    // fails, it is deleted here.
    auto* sub = new CGameMenuWnd(m_look, m_look->items[m_rows[std::size_t(row)]].nItem, this);
    // The sub-menu overlaps this right edge by one pixel. Its top is set so that its first row
    // lines up with the hovered row: wr.top + rr.top − margin, plus its own margin, lands on the
    // row.
    if (!sub->Create(POINT{wr.right - 1, wr.top + rr.top - ScalePx(kMargin)}, m_hWnd, false)) {
        delete sub;
        return;
    }
    m_pSubMenu = sub;
    m_nSubRow = row;
}

void CGameMenuWnd::CloseSubMenu()
{
    if (!m_pSubMenu)
        return;
    // The link is cleared before DestroyWindow, because the sub-menu deletes itself as it is
    // destroyed.
    CGameMenuWnd* sub = m_pSubMenu;
    m_pSubMenu = nullptr;
    m_nSubRow = -1;
    sub->DestroyWindow();
    // The repaint drops the highlight that the open sub-menu was holding on its row.
    Invalidate(false);
}

void CGameMenuWnd::Pick(int row)
{
    // The owner and item number are read before DestroyMenuEx; after that call, this object is not
    // used.
    const HWND owner = m_look->owner;
    const std::uint32_t number = m_look->items[m_rows[std::size_t(row)]].nItem;
    // The menu is gone before the owner hears of the pick, so the owner may
    // open another one at once.
    DestroyMenuEx();
    // The owner may be gone by now, so it is checked before the message is sent.
    if (owner && ::IsWindow(owner))
        ::SendMessageW(owner, WM_MENUEX_PICK, 0, static_cast<LPARAM>(number));
}

void CGameMenuWnd::OnPaint(HDC target)
{
    const RECT rc = GetClientRect();
    COffscreenDC mem(target, rc.right, rc.bottom);
    {
        // Filling the whole window in the pressed text colour and then a 1-pixel inset in the dark
        // colour leaves a 1-pixel frame. Both brushes are freed at the end of the block.
        CBrush frame(::CreateSolidBrush(m_look->pressedText));
        CBrush back(::CreateSolidBrush(RGB(20, 22, 26)));
        ::FillRect(mem, &rc, frame);
        RECT inner{1, 1, rc.right - 1, rc.bottom - 1};
        ::FillRect(mem, &inner, back);
    }
    CMemDC pic(target);
    CSelectObject font(mem, m_look->font);
    ::SetBkMode(mem, TRANSPARENT);
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const int row = static_cast<int>(i);
        const bool sub = HasSubMenu(row);
        // The row whose sub-menu is open stays highlighted even after the pointer leaves it.
        const bool hover = row == m_nHover || (m_pSubMenu && row == m_nSubRow);
        // A row shows as pressed only while the pointer is still over the row that was pressed.
        const MenuExRowState state = (row == m_nPressed && row == m_nHover)
                                         ? MenuExRowState::Pressed
                                     : hover ? MenuExRowState::Hover
                                             : MenuExRowState::Normal;
        const RECT r = RowRect(row);
        // The picture is chosen by whether the row has a sub-menu and by its state. A missing
        // picture leaves only the text.
        const CBitmap& face = m_look->pictures[MenuExPicture(sub, state)];
        if (face) {
            const SIZE size = BitmapSize(face);
            CSelectObject p(pic, face);
            ::SetStretchBltMode(mem, COLORONCOLOR);
            ::StretchBlt(mem, r.left, r.top, r.right - r.left, r.bottom - r.top, pic, 0, 0, size.cx,
                         size.cy, SRCCOPY);
        }
        const COLORREF colour = state == MenuExRowState::Pressed ? m_look->pressedText
                                : state == MenuExRowState::Hover ? m_look->hoverText
                                                                 : m_look->normalText;
        ::SetTextColor(mem, colour);
        // The text stops short of the arrow room on the right, and ellipsis cuts any overflow.
        RECT tr{r.left + ScalePx(kTextLeft), r.top, r.right - ScalePx(kArrowRoom), r.bottom};
        const std::wstring text = WideText(MenuExItemText(m_look->items[m_rows[i]]));
        ::DrawTextW(mem, text.c_str(), -1, &tr,
                    DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
    }
}

LRESULT CGameMenuWnd::WndProc(UINT msg, WPARAM wp, LPARAM lp)
{
    switch (msg) {
    case WM_ERASEBKGND:
        // OnPaint covers the whole client area, so the erase step is skipped.
        return TRUE;
    case WM_PAINT: {
        CPaintDC dc(m_hWnd);
        OnPaint(dc);
        return 0;
    }
    case WM_MOUSEACTIVATE:
        // Sub-menus take clicks without taking the activation from the top level.
        return m_pParentMenu ? MA_NOACTIVATE : MA_ACTIVATE;
    case WM_MOUSEMOVE: {
        // Leave tracking is requested once per entry and asked for again after each WM_MOUSELEAVE.
        if (!m_bTracking) {
            TRACKMOUSEEVENT tme{sizeof(tme), TME_LEAVE, m_hWnd, 0};
            m_bTracking = ::TrackMouseEvent(&tme) != FALSE;
        }
        const POINT pt = PointFromLParam(lp);
        SetHover(MenuExRowAt(pt.y, ScalePx(kMargin), m_look->rowHeight, m_rows.size()));
        return 0;
    }
    case WM_MOUSELEAVE:
        m_bTracking = false;
        m_nPressed = -1;
        // When a sub-menu is open, the hover row is kept so the path to it stays lit.
        if (!m_pSubMenu) {
            m_nHover = -1;
            Invalidate(false);
        }
        return 0;
    case WM_LBUTTONDOWN: {
        const POINT pt = PointFromLParam(lp);
        m_nPressed = MenuExRowAt(pt.y, ScalePx(kMargin), m_look->rowHeight, m_rows.size());
        Invalidate(false);
        return 0;
    }
    case WM_LBUTTONUP: {
        const POINT pt = PointFromLParam(lp);
        const int row = MenuExRowAt(pt.y, ScalePx(kMargin), m_look->rowHeight, m_rows.size());
        // A pick needs the release on the row that was pressed, and that row must have no
        // sub-menu. Rows with sub-menus act on hover only.
        const bool pick = row >= 0 && row == m_nPressed && !HasSubMenu(row);
        m_nPressed = -1;
        if (pick) {
            Pick(row); // this level is gone now
            return 0;
        }
        Invalidate(false);
        return 0;
    }
    case WM_KEYDOWN:
        if (wp == VK_ESCAPE) {
            // Escape ends the whole menu, not only this level.
            DestroyMenuEx();
            return 0;
        }
        break;
    case WM_ACTIVATE:
        // Losing the activation to anything outside the menu closes it.
        if (LOWORD(wp) == WA_INACTIVE && !m_pParentMenu && !Holds(reinterpret_cast<HWND>(lp))) {
            ::PostMessageW(m_hWnd, WM_CLOSE, 0, 0);
        }
        break;
    case WM_CLOSE:
        if (!m_pParentMenu) {
            DestroyMenuEx();
            return 0;
        }
        break;
    case WM_DESTROY:
        // Unlinking from the parent keeps it from reaching a deleted sub-menu later.
        if (m_pParentMenu && m_pParentMenu->m_pSubMenu == this) {
            m_pParentMenu->m_pSubMenu = nullptr;
            m_pParentMenu->m_nSubRow = -1;
        }
        // Closing a level also closes every level below it, one window at a time.
        if (m_pSubMenu) {
            CGameMenuWnd* sub = m_pSubMenu;
            m_pSubMenu = nullptr;
            sub->DestroyWindow();
        }
        break;
    default:
        break;
    }
    return CWnd::WndProc(msg, wp, lp);
}

void CGameMenuWnd::PostNcDestroy()
{
    // Every CGameMenuWnd must be created with new, since its destruction ends here.
    delete this;
}

} // namespace k47
