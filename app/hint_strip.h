// SPDX-License-Identifier: MIT
#pragma once
// How the main window writes a hint into its strip: one font and colour,
// the text rectangle of the skin layout. The end-to-end tests draw the hint
// they expect with the same function and compare it with the screen.

#include "framework/gdi.h"
#include "framework/win32.h"

#include <cstdint>
#include <string>

namespace k47 {

// The strip's font, owned by the caller.
HFONT CreateHintFont();
// Draws text over the backdrop already painted on dc (main window client
// coordinates).
void DrawHintText(HDC dc, HFONT font, const wchar_t* text);

// The strip of the main window and the hint it shows.
class CHintStrip {
public:
    void Create(HWND window);
    // Shows text (empty: none) and has the strip drawn again.
    void Show(const std::wstring& text);
    // The hint of a WM_SHOW_HINT code, with the buttons' names as they are now.
    void ShowCode(std::int64_t code);
    bool Empty() const { return m_strHint.empty(); }
    void Paint(HDC dc) const;

private:
    HWND m_hWnd = nullptr;
    CFont m_font;
    std::wstring m_strHint;
};

} // namespace k47
