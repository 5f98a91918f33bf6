// SPDX-License-Identifier: MIT
#include "framework/file_dialog.h"

#include "framework/modal_loop.h"

#include <commdlg.h>

#include <vector>

namespace k47 {

namespace {

std::wstring Choose(const FileDialogOptions& options, bool save)
{
    // No dialog opens while the application ends; EndModalLoops cancels an open one.
    if (ModalLoopsRefused())
        return std::wstring();
    // The filter's '|' separators are the NULs the dialog reads.
    std::wstring filter = options.filter ? options.filter : L"";
    for (wchar_t& c : filter)
        if (c == L'|')
            c = L'\0';
    filter.push_back(L'\0');
    std::vector<wchar_t> file(32768, L'\0');

    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof(ofn);
    ofn.hwndOwner = options.owner;
    ofn.lpstrFilter = filter.c_str();
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = file.data();
    ofn.nMaxFile = static_cast<DWORD>(file.size());
    ofn.lpstrDefExt = options.defaultExtension;
    ofn.Flags = options.flags | OFN_EXPLORER;
    const BOOL chosen = save ? ::GetSaveFileNameW(&ofn) : ::GetOpenFileNameW(&ofn);
    return chosen ? std::wstring(file.data()) : std::wstring();
}

} // namespace

std::wstring ChooseFileToOpen(const FileDialogOptions& options)
{
    return Choose(options, false);
}

std::wstring ChooseFileToSave(const FileDialogOptions& options)
{
    return Choose(options, true);
}

} // namespace k47
