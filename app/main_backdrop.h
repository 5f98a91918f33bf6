// SPDX-License-Identifier: MIT
#pragma once
// The main window's skinned surface: the backdrop picture the window takes
// its size and place from, and the close, minimise and language buttons cut
// from the backdrop's pictures.

#include "controls/gdi_bitmap_btn.h"
#include "framework/gdi.h"
#include "pages/common/main_region_button.h"

namespace k47 {

class CMainBackdrop {
public:
    // Sizes window to the layout at the current scale, centres it on the
    // screen and makes the buttons.
    void Create(HWND window);
    void Paint(HDC dc) const;
    // The pictures the main window's region buttons cut their faces from,
    // until ReleaseFaces.
    MainFaces Faces() const { return MainFaces{m_bmpNormal, m_bmpDown, m_bmpOver}; }
    // Lets go of the hover and pressed pictures once every face is cut.
    void ReleaseFaces();
    // Destroys the buttons and lets go of the pictures, before a Create at
    // another scale.
    void Destroy();

    bool IsClose(HWND from) const { return from && from == m_btnClose.GetSafeHwnd(); }
    bool IsMinimise(HWND from) const { return from && from == m_btnMinimise.GetSafeHwnd(); }
    bool IsLanguage(HWND from) const { return from && from == m_btnLanguage.GetSafeHwnd(); }
    const CGDIBitmapBtn& LanguageButton() const { return m_btnLanguage; }

private:
    CBitmap m_bmpNormal;
    CBitmap m_bmpOver;
    CBitmap m_bmpDown;
    SIZE m_szBackdrop{0, 0};
    CGDIBitmapBtn m_btnClose;
    CGDIBitmapBtn m_btnMinimise;
    CGDIBitmapBtn m_btnLanguage;
};

} // namespace k47
