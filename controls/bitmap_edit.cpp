// SPDX-License-Identifier: MIT
#include "controls/bitmap_edit.h"

#include "config/window_messages.h"
#include "controls/model/number_text.h"
#include "framework/msg.h"

#include <algorithm>
#include <string>
#include <utility>

namespace k47 {

bool CBitmapEdit::Create(DWORD style, const RECT& rect, HWND parent, UINT id)
{
    if (!CEdit::Create(style, rect, parent, id))
        return false;
    // Text beyond 256 characters is refused by the control itself, before OnChange sees it.
    LimitText(256);
    // Create reads m_nFontHeight, so a height set before the window exists takes effect here.
    m_font.Attach(CreateSkinFont(m_nFontHeight, 500, L""));
    SetFont(m_font, true);
    // The border and tab stop are removed after creation, whatever style the owner passed in.
    ModifyStyle(WS_BORDER | WS_TABSTOP, 0);
    return true;
}

void CBitmapEdit::SetBackground(const CGdipBitmap& image, int x, int y, int width, int height)
{
    m_imgBackground = image.CloneArea(x, y, width, height);
    // The temporary bitmap is freed at the end of this function. The brush does not depend on it.
    CBitmap bitmap(m_imgBackground.ToHBITMAP(0));
    // The brush keeps its own copy of the bitmap.
    m_brBackground.Attach(bitmap ? ::CreatePatternBrush(bitmap) : nullptr);
    Invalidate();
}

void CBitmapEdit::SetFontHeight(int height)
{
    m_nFontHeight = height;
    // Without a window, only the height is stored, for Create to use.
    if (!m_hWnd)
        return;
    // The box lets go of the old font before it is deleted.
    CFont font(CreateSkinFont(m_nFontHeight, 500, L""));
    SetFont(font, true);
    m_font = std::move(font);
}

void CBitmapEdit::SetRange(int minimum, int maximum)
{
    // A reversed pair is reordered: SetRange(10, 0) gives the range 0..10.
    m_nMin = std::min(minimum, maximum);
    m_nMax = std::max(minimum, maximum);
}

bool CBitmapEdit::OnReflect(UINT msg, WPARAM wp, LPARAM, LRESULT& result)
{
    // The returned pattern brush paints the box with its piece of the page picture, and the text
    // is drawn transparently over it. Without a brush, the default colours apply.
    if (msg == WM_CTLCOLOREDIT || msg == WM_CTLCOLORSTATIC) {
        if (!m_brBackground)
            return false;
        HDC dc = reinterpret_cast<HDC>(wp);
        ::SetTextColor(dc, kTextColour);
        ::SetBkColor(dc, kTextColour);
        ::SetBkMode(dc, TRANSPARENT);
        result = reinterpret_cast<LRESULT>(m_brBackground.Get());
        return true;
    }
    if (msg == WM_COMMAND && CommandCode(wp) == EN_CHANGE) {
        OnChange();
        result = 0;
        return true;
    }
    return false;
}

void CBitmapEdit::OnChange()
{
    // Only number-only boxes are clamped. When ClampedNumberText gives no replacement, the text
    // stays as typed.
    if (GetStyle() & ES_NUMBER) {
        const std::wstring text = GetWindowText();
        const TextView view(reinterpret_cast<const char16_t*>(text.c_str()), text.size());
        // Every change, clamped or not, is then posted to the parent with the box's window and
        // control ID. The box is also erased and redrawn so the pattern shows under the new
        // transparent text.
        if (const auto replacement = ClampedNumberText(view, m_nMin, m_nMax)) {
            // The replacement changes the text again, which comes back here
            // once with a value in range.
            SetWindowText(reinterpret_cast<const wchar_t*>(replacement->c_str()));
        }
    }
    ::PostMessageW(GetParent(), WM_EDIT_CHANGED, reinterpret_cast<WPARAM>(m_hWnd),
                   static_cast<LPARAM>(GetDlgCtrlID()));
    ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
}

} // namespace k47
