// SPDX-License-Identifier: MIT
#pragma once
// The main window's language menu and the flag that shows the chosen
// language: what choosing a language asks of the window.

#include "config/language_window.h"
#include "framework/win32.h"

namespace k47 {

class CLanguageMenu : public ILanguageWindow {
public:
    // The flag picture (control 1001 of window) goes to its place.
    void Attach(HWND window);
    // Opens the menu by the language button's screen rectangle, in place of
    // one that is open.
    void Open(const RECT& button);
    // The menu goes at once (the end of the application).
    void Destroy();

    // ILanguageWindow
    bool HasLanguageMenu() override;
    void ShowLanguagePicture(std::uint16_t flagBitmap) override;
    void CloseLanguageMenu() override;

private:
    HWND m_hWnd = nullptr;
    HWND m_hMenu = nullptr;
};

} // namespace k47
