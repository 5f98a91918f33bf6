// SPDX-License-Identifier: MIT
#include "pages/key_panel/path_chooser.h"

#include "platform/win32/wide_text.h"

#include <commdlg.h>
#include <shlobj.h>

namespace k47 {
namespace {

// Null means the system chooser is used; SetPathChooser changes this.
IPathChooser* g_pChooser = nullptr;

bool ChooseFile(HWND owner, const AdvancedChooser& chooser, std::wstring& path)
{
    const std::wstring filter = WideText(FileDialogFilter(chooser.filter));
    const std::wstring extension = WideText(FileDialogDefaultExtension(chooser.defaultExtension));
    wchar_t file[MAX_PATH] = {};
    // The buffer starts as the initial name, cut to MAX_PATH - 1 characters so that the zeroed
    // last element still ends the string.
    wcsncpy(file, reinterpret_cast<const wchar_t*>(chooser.initialName), MAX_PATH - 1);
    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof(ofn);
    ofn.hwndOwner = owner;
    ofn.lpstrFilter = filter.c_str();
    // 1 selects the first filter pair.
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = file;
    ofn.nMaxFile = MAX_PATH;
    ofn.lpstrInitialDir = reinterpret_cast<const wchar_t*>(chooser.initialFolder);
    // An empty default extension is passed as null, so no extension is appended to a name the user
    // types.
    ofn.lpstrDefExt = extension.empty() ? nullptr : extension.c_str();
    ofn.Flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_EXPLORER;
    // Returns false on cancel or error, and path is left untouched.
    if (!::GetOpenFileNameW(&ofn))
        return false;
    path = file;
    return true;
}

bool ChooseFolder(HWND owner, std::wstring& path)
{
    BROWSEINFOW info{};
    info.hwndOwner = owner;
    // A zeroed BROWSEINFOW leaves the default root, title and flags.
    PIDLIST_ABSOLUTE list = ::SHBrowseForFolderW(&info);
    if (!list)
        return false;
    wchar_t folder[MAX_PATH] = {};
    const bool got = ::SHGetPathFromIDListW(list, folder) != FALSE;
    ::CoTaskMemFree(list);
    // Items with no file-system path, such as virtual folders, leave folder empty and count as no
    // choice.
    if (!got || !folder[0])
        return false;
    path = folder;
    return true;
}

} // namespace

bool CSystemPathChooser::Choose(HWND owner, const AdvancedChooser& chooser, std::wstring& path)
{
    // Only the Folder kind uses the folder browser; every other kind gets the file dialog.
    return chooser.kind == ChooserKind::Folder ? ChooseFolder(owner, path)
                                               : ChooseFile(owner, chooser, path);
}

IPathChooser& PathChooser()
{
    // Built on the first call and kept for the rest of the process.
    static CSystemPathChooser system;
    return g_pChooser ? *g_pChooser : system;
}

IPathChooser* SetPathChooser(IPathChooser* chooser)
{
    // The previous chooser is returned so a test can put it back afterwards.
    IPathChooser* previous = g_pChooser;
    g_pChooser = chooser;
    return previous;
}

} // namespace k47
