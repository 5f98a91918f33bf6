// SPDX-License-Identifier: MIT
#pragma once
// The base of every skinned page, panel and dialog: it paints its normal
// picture of the skins folder (off-screen, with what the window draws over
// it), never erases, lends the pressed and hover pictures its controls cut
// their faces from, ends from no key, and passes forwarded hook input down
// to the panel or sub-page that captures it.

#include "framework/dialog.h"
#include "framework/gdi.h"

#include <string>

namespace k47 {

class CSkinDialog : public CDialog {
public:
    // Pictures are paths below the skins folder; over and down may be null.
    CSkinDialog(UINT templateId, const wchar_t* title, const wchar_t* normal,
                const wchar_t* over = nullptr, const wchar_t* down = nullptr);

    // Enter, Escape, Space and the extra key are swallowed unless a focused
    // control takes them; system keys go on to the main window.
    bool PreTranslateMessage(MSG& msg) override;

    // While set, WM_HOOK_INPUT goes on to child instead of OnHookInput.
    void SetHookInputChild(CSkinDialog* child) { m_pHookChild = child; }
    CSkinDialog* HookInputChild() const { return m_pHookChild; }

    const CBitmap& NormalPicture() const { return m_bmpNormal; }
    // The hover and pressed pictures serve the controls that cut their faces
    // while the window is initialised; they are let go of after it, as every
    // page keeps three whole-page pictures otherwise, and loaded again when
    // asked for later.
    const CBitmap& OverPicture();
    const CBitmap& DownPicture();
    SIZE PictureSize() const { return m_szPicture; }
    // Lets go of the hover and pressed pictures until they are asked for again.
    void ReleaseFacePictures();
    bool HoldsFacePictures() const { return m_bmpOver || m_bmpDown; }

protected:
    BOOL OnInitDialog() override;
    void OnInitDialogDone() override;
    LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;
    void OnOK() override {}
    void OnCancel() override {}
    // Draws what the window shows over its picture, off-screen.
    virtual void PaintContent(HDC) {}
    // A forwarded key or mouse event, when no child captures it.
    virtual void OnHookInput(WPARAM, LPARAM) {}
    // One more key that never reaches the window's controls (VK_F1 on some pages).
    void SwallowKey(WPARAM key) { m_nExtraKey = key; }

private:
    void Paint(HDC dc);

    const wchar_t* m_szTitle;
    std::wstring m_strNormal;
    std::wstring m_strOver;
    std::wstring m_strDown;
    CBitmap m_bmpNormal;
    CBitmap m_bmpOver;
    CBitmap m_bmpDown;
    SIZE m_szPicture{0, 0};
    WPARAM m_nExtraKey = 0;
    CSkinDialog* m_pHookChild = nullptr;
};

} // namespace k47
