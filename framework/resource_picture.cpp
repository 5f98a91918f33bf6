// SPDX-License-Identifier: MIT
#include "framework/resource_picture.h"

#include "framework/app_folder.h"
#include "framework/icon.h"
#include "framework/screen_scale.h"
#include "resources/resource_ids.h"

#include <iterator>

namespace k47 {
namespace {

// The names the resource scripts compile the pictures from.
constexpr ResourcePicture kPictures[] = {
    {IDB_INFO_QUESTION_DOWN, L"info_question_down.bmp"},
    {IDB_INFO_DOWN, L"info_down.bmp"},
    {IDB_INFO_QUESTION_NORMAL, L"info_question_normal.bmp"},
    {IDB_INFO_NORMAL, L"info_normal.bmp"},
    {IDB_INFO_QUESTION_OVER, L"info_question_over.bmp"},
    {IDB_INFO_OVER, L"info_over.bmp"},
    {IDB_MAIN_SET_TICKED, L"main_set_ticked.bmp"},
    {IDB_MAIN_SET_PLAIN, L"main_set_plain.bmp"},
    {IDB_MAIN_SET_HOVER, L"main_set_hover.bmp"},
    {IDI_TRAY_EXIT, L"tray_exit.ico"},
    {IDI_TRAY_CONFIG, L"tray_config.ico"},
    {IDB_SCROLL_SKIN, L"scroll_skin.bmp"},
    {IDP_LANGUAGE_MENU_BACK, L"language_menu_back.png"},
    {IDP_MENU_CHINESE, L"menu_flag_chinese.png"},
    {IDP_MENU_ENGLISH, L"menu_flag_english.png"},
    {IDP_MENU_FRENCH, L"menu_flag_french.png"},
    {IDP_MENU_GERMAN, L"menu_flag_german.png"},
    {IDP_MENU_KOREAN, L"menu_flag_korean.png"},
    {IDP_MENU_ITALIAN, L"menu_flag_italian.png"},
    {IDP_MENU_SPANISH, L"menu_flag_spanish.png"},
    {IDP_MENU_DUTCH, L"menu_flag_dutch.png"},
    {IDP_MENU_PORTUGUESE, L"menu_flag_portuguese.png"},
    {IDP_MENU_RUSSIAN, L"menu_flag_russian.png"},
    {IDP_MENU_UKRAINIAN, L"menu_flag_ukrainian.png"},
    {IDP_MENU_TRAD_CHINESE, L"menu_flag_trad_chinese.png"},
    // The language flags of the main window, numbered as the language table has them.
    {173, L"flag_173.bmp"},
    {174, L"flag_174.bmp"},
    {175, L"flag_175.bmp"},
    {176, L"flag_176.bmp"},
    {177, L"flag_177.bmp"},
    {178, L"flag_178.bmp"},
    {179, L"flag_179.bmp"},
    {180, L"flag_180.bmp"},
    {181, L"flag_181.bmp"},
    {182, L"flag_182.bmp"},
    {183, L"flag_183.bmp"},
    {184, L"flag_184.bmp"},
};

} // namespace

const ResourcePicture* ResourcePicturesBegin()
{
    // Begin and end pointers span the whole table, so a caller can walk every entry in order.
    return std::begin(kPictures);
}

const ResourcePicture* ResourcePicturesEnd()
{
    return std::end(kPictures);
}

std::wstring ResourcePicturePath(UINT id)
{
    // At the base scale there is never a file, so callers use the resource itself.
    if (CurrentScale().IsBase())
        return {};
    // A linear search in which the first entry with the id wins. An id missing from the table
    // returns empty, the same as the base scale.
    for (const ResourcePicture& picture : kPictures)
        if (picture.id == id)
            return SkinsPath(picture.file);
    return {};
}

HBITMAP LoadResourceBitmap(UINT id)
{
    const std::wstring path = ResourcePicturePath(id);
    // An empty path, at base scale or for an unknown id, skips straight to the resource.
    if (!path.empty()) {
        // LR_CREATEDIBSECTION gives a DIB section, the same kind the resource branch returns, so
        // callers see one kind either way.
        if (HANDLE file = ::LoadImageW(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0,
                                       LR_LOADFROMFILE | LR_CREATEDIBSECTION))
            return static_cast<HBITMAP>(file);
    }
    // Also taken when the set's file is missing or unreadable. Null only when the module has no
    // such bitmap either.
    return static_cast<HBITMAP>(::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id),
                                             IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
}

CIcon CIcon::LoadPicture(UINT id, int width, int height)
{
    const std::wstring path = ResourcePicturePath(id);
    if (!path.empty()) {
        // The requested width and height are passed to LoadImageW for the file too. When that file
        // fails, Load takes the same size from the module.
        if (HANDLE file =
                ::LoadImageW(nullptr, path.c_str(), IMAGE_ICON, width, height, LR_LOADFROMFILE))
            return CIcon(static_cast<HICON>(file));
    }
    return Load(id, width, height);
}

} // namespace k47
