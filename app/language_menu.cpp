// SPDX-License-Identifier: MIT
#include "app/language_menu.h"

#include "controls/menu_ex_a.h"
#include "framework/resource_picture.h"
#include "framework/screen_scale.h"
#include "geometry/layout.h"
#include "resources/resource_ids.h"

namespace k47 {
namespace {

// The menu opens this far above the language button's bottom.
constexpr int kLanguageMenuRise = 287;

} // namespace

// Attach has to come before Open and ShowLanguagePicture: both work from m_hWnd, the window the
// menu is made over and the flag picture is looked up in.
void CLanguageMenu::Attach(HWND window)
{
    m_hWnd = window;
    // A window without the flag control keeps its handle but has nothing placed.
    if (HWND picture = ::GetDlgItem(m_hWnd, IDC_LANGUAGE_PICTURE)) {
        const RECT place = ScaleRect(geometry::kMainLanguagePicture);
        ::MoveWindow(picture, place.left, place.top, place.right - place.left,
                     place.bottom - place.top, TRUE);
    }
}

void CLanguageMenu::Open(const RECT& button)
{
    // An open menu is only asked to close by a posted message, so it goes later; m_hMenu is left
    // for the new menu alone.
    CloseLanguageMenu();
    const int left = button.left - ScalePx(4);
    // Where ScalePx(n) gives n, a button whose bottom is 600 puts the menu's top at 313 and its
    // left 4 pixels left of the button.
    const int top = button.bottom - ScalePx(kLanguageMenuRise);
    const RECT at{left, top, left + 1, top + 1};
    // The menu deletes itself when its window goes.
    auto* menu = new CMenuExA;
    menu->LoadBackground();
    // When Create fails no window exists to delete the menu, so it is deleted here; m_hMenu stays
    // null from CloseLanguageMenu.
    if (!menu->Create(m_hWnd, at)) {
        delete menu;
        return;
    }
    m_hMenu = menu->GetSafeHwnd();
}

void CLanguageMenu::Destroy()
{
    // Unlike CloseLanguageMenu, the window is destroyed now rather than through a posted WM_CLOSE.
    if (HasLanguageMenu())
        ::DestroyWindow(m_hMenu);
    m_hMenu = nullptr;
}

bool CLanguageMenu::HasLanguageMenu()
{
    // The menu deletes itself when its window goes, so a kept handle can outlive it; IsWindow
    // checks it still names a window.
    return m_hMenu != nullptr && ::IsWindow(m_hMenu);
}

void CLanguageMenu::ShowLanguagePicture(std::uint16_t flagBitmap)
{
    HWND picture = ::GetDlgItem(m_hWnd, IDC_LANGUAGE_PICTURE);
    // At the base scale the flag comes from the module's own bitmap resources; at any other scale
    // LoadResourceBitmap supplies it.
    HBITMAP flag = CurrentScale().IsBase()
                       ? ::LoadBitmapW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(flagBitmap))
                       : LoadResourceBitmap(flagBitmap);
    if (!picture || !flag)
        return;
    // STM_SETIMAGE hands back the bitmap shown before, which is deleted unless it is the same
    // handle, so the control keeps only the current flag.
    HBITMAP old = reinterpret_cast<HBITMAP>(
        ::SendMessageW(picture, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(flag)));
    if (old && old != flag)
        ::DeleteObject(old);
}

void CLanguageMenu::CloseLanguageMenu()
{
    if (m_hMenu && ::IsWindow(m_hMenu))
        ::PostMessageW(m_hMenu, WM_CLOSE, 0, 0);
    m_hMenu = nullptr;
}

} // namespace k47
