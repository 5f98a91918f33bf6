// SPDX-License-Identifier: MIT
#include "controls/menu_ex.h"

#include "controls/layer_canvas.h"
#include "controls/model/popup_menu_layout.h"
#include "framework/screen_scale.h"

namespace k47 {
namespace {

// These are the popup's fixed colours, drawn at every scale.
constexpr COLORREF kText = RGB(5, 5, 5);
constexpr COLORREF kHoverFill = RGB(0, 147, 209);
constexpr COLORREF kHoverText = RGB(245, 245, 245);
constexpr COLORREF kSeparator = RGB(245, 245, 245);

// One box is made per entry, in the same order, so box indices match m_Items.
std::vector<PopupItemBox> Boxes(const std::vector<MenuExEntry>& items)
{
    std::vector<PopupItemBox> boxes;
    boxes.reserve(items.size());
    for (const MenuExEntry& e : items)
        boxes.push_back(PopupItemBox{
            e.bSeparator != 0, Rect{e.rcItem.left, e.rcItem.top, e.rcItem.right, e.rcItem.bottom}});
    return boxes;
}

// An item's place (kept in the layout's pixels for the rules) at the scale.
RECT Scaled(const RECT& r)
{
    return ScaleRect(Rect{r.left, r.top, r.right, r.bottom});
}

void Fill(HDC dc, const RECT& r, COLORREF c)
{
    // Each fill makes a temporary brush for that one call.
    CBrush brush(::CreateSolidBrush(c));
    ::FillRect(dc, &r, brush);
}

} // namespace

int CMenuEx::AddItem(const wchar_t* text, UINT pngResource, int value)
{
    MenuExEntry e;
    e.nValue = value;
    e.strText = text ? text : L"";
    // The picture comes at the current scale, and its own size is recorded for centring and
    // blending.
    e.pImage = LoadPngResource(pngResource);
    e.nImageWidth = e.pImage.Width();
    e.nImageHeight = e.pImage.Height();
    m_Items.push_back(std::move(e));
    Layout();
    // The return value is the new entry count, that is, the entry's one-based position, not its
    // index.
    return static_cast<int>(m_Items.size());
}

int CMenuEx::AddSeparator()
{
    MenuExEntry e;
    e.bSeparator = 1;
    m_Items.push_back(std::move(e));
    Layout();
    return static_cast<int>(m_Items.size());
}

void CMenuEx::Layout()
{
    std::vector<PopupItemBox> boxes = Boxes(m_Items);
    // LayoutPopupItems sets each box's rectangle in layout pixels and returns the total height.
    // Only the window size is scaled.
    const int height = LayoutPopupItems(boxes);
    for (std::size_t i = 0; i < m_Items.size(); ++i)
        m_Items[i].rcItem =
            RECT{boxes[i].rect.left, boxes[i].rect.top, boxes[i].rect.right, boxes[i].rect.bottom};
    if (m_hWnd)
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, ScalePx(kPopupMenuWidth), ScalePx(height),
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CMenuEx::DrawItems(HDC dc, const RECT&)
{
    CSelectObject font(dc, Font());
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, kText);
    for (std::size_t i = 0; i < m_Items.size(); ++i) {
        const MenuExEntry& e = m_Items[i];
        const RECT item = Scaled(e.rcItem);
        if (e.bSeparator) {
            Fill(dc, item, kSeparator);
            continue;
        }
        // The label sits from 30 to 112 layout pixels past the entry's left edge, to the right of
        // the picture column.
        RECT tr =
            Scaled(RECT{e.rcItem.left + 30, e.rcItem.top, e.rcItem.left + 112, e.rcItem.bottom});
        const UINT format = DT_SINGLELINE | DT_VCENTER | DT_WORD_ELLIPSIS | DT_NOPREFIX;
        // The hovered entry is filled and drawn in the hover colour, and then the normal colour is
        // restored for the entries that follow.
        if (static_cast<int>(i) == m_nHover) {
            Fill(dc, item, kHoverFill);
            ::SetTextColor(dc, kHoverText);
            ::DrawTextW(dc, e.strText.c_str(), -1, &tr, format);
            ::SetTextColor(dc, kText);
        } else {
            ::DrawTextW(dc, e.strText.c_str(), -1, &tr, format);
        }
    }
}

void CMenuEx::DrawImages(HDC dc, const RECT&)
{
    for (const MenuExEntry& e : m_Items) {
        if (e.bSeparator || !e.pImage)
            continue;
        const RECT item = Scaled(e.rcItem);
        // Pictures are centred in a 25-pixel column and vertically in the entry. For example, at
        // 100 % with a 16-pixel picture in a 30-pixel entry, the picture goes 4 pixels in and 7
        // pixels down.
        const int x = item.left + (ScalePx(25) - e.nImageWidth) / 2;
        const int y = item.top + (item.bottom - item.top - e.nImageHeight) / 2;
        // The pixels are premultiplied again on every draw, and they show only when dc belongs to
        // a registered canvas.
        BlendPixelsOnDc(dc, PremultipliedPixels(e.pImage), e.nImageWidth, e.nImageHeight, x, y);
    }
}

bool CMenuEx::TrackHover(POINT pt)
{
    // The pointer is unscaled because the rectangles are kept in layout pixels.
    const HoverChange h = TrackHoverIndex(Boxes(m_Items), m_nHover, UnscalePoint(pt));
    m_nHover = h.hover;
    return h.changed;
}

bool CMenuEx::OnPress(POINT)
{
    return false;
}

bool CMenuEx::OnRelease(POINT pt)
{
    // ReleaseOutcome decides from the hover and the release point together. Only Notify uses the
    // hovered entry's value.
    switch (ReleaseOutcome(Boxes(m_Items), m_nHover, UnscalePoint(pt))) {
    case ReleaseAction::None:
        return false;
    case ReleaseAction::ClearHover:
        m_nHover = -1;
        return true;
    case ReleaseAction::Notify: {
        // The owner is asked when the popup has no parent. The message is sent synchronously with
        // the entry's value, and no repaint is asked for.
        HWND parent = GetParent();
        if (!parent)
            parent = GetOwner();
        ::SendMessageW(parent, NotifyMessage(), 0,
                       static_cast<LPARAM>(m_Items[std::size_t(m_nHover)].nValue));
        return false;
    }
    }
    return false;
}

} // namespace k47
