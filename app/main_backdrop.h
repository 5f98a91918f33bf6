// SPDX-License-Identifier: MIT
#pragma once
// The main window's skinned surface: the backdrop picture the window takes
// its size and place from, and the close, minimise and language buttons cut
// from the backdrop's pictures.

#include "controls/gdi_bitmap_btn.h"
#include "framework/gdi.h"

namespace k47 {

class CMainBackdrop {
public:
    // Sizes window to the picture, centres it on the screen and makes the buttons.
    void Create(HWND window);
    void Paint(HDC dc) const;

    bool IsClose(HWND from) const { return from && from == m_btnClose.GetSafeHwnd(); }
    bool IsMinimise(HWND from) const { return from && from == m_btnMinimise.GetSafeHwnd(); }
    bool IsLanguage(HWND from) const { return from && from == m_btnLanguage.GetSafeHwnd(); }
    const CGDIBitmapBtn& LanguageButton() const { return m_btnLanguage; }

private:
    CBitmap m_bmpNormal;
    SIZE m_szBackdrop{0, 0};
    CGDIBitmapBtn m_btnClose;
    CGDIBitmapBtn m_btnMinimise;
    CGDIBitmapBtn m_btnLanguage;
};

} // namespace k47
