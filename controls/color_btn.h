// SPDX-License-Identifier: MIT
#pragma once
// A colour swatch: filled with one colour, outlined in a colour that shows
// whether it is selected, held down or under the pointer.

#include "controls/button_tooltip.h"
#include "controls/hover_tracker.h"
#include "controls/quick_click.h"
#include "framework/button.h"

namespace k47 {

class CColorBtn : public CButton {
public:
    // Created like the bitmap button: empty caption, owner-drawn, control ID 0.
    bool Create(HWND parent, const RECT& rect);

    bool PreTranslateMessage(MSG& msg) override;
    void SetTooltipText(const wchar_t* text) { m_ToolTip.SetText(m_hWnd, text); }

    // Each setter redraws the swatch when its look changes.
    void SetColor(COLORREF colour);
    COLORREF GetColor() const { return m_crColor; }
    void SetSelected(bool selected);
    bool IsSelected() const { return m_bSelected; }
    void SetOutline(bool outline);
    bool IsHover() const { return m_hover.IsHover(); }
    void SetHover(bool hover) { m_hover.SetHover(m_hWnd, hover); }

protected:
    LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;
    void PreSubclassWindow() override;
    void DrawItem(const DRAWITEMSTRUCT& dis) override;

private:
    CButtonTooltip m_ToolTip;
    CHoverTracker m_hover;
    CQuickClick m_quickClick;
    bool m_bSelected = false;
    COLORREF m_crColor = RGB(255, 255, 255);
    bool m_bOutline = false;
};

} // namespace k47
