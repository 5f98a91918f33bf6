// SPDX-License-Identifier: MIT
#pragma once
// The platform's file-open and file-save dialogs in their explorer style.

#include "framework/win32.h"

#include <string>

namespace k47 {

struct FileDialogOptions {
    // Pairs of description and pattern separated by '|', ending in "||".
    const wchar_t* filter = nullptr;
    // Appended to a name typed without one; no period.
    const wchar_t* defaultExtension = nullptr;
    DWORD flags = 0;
    HWND owner = nullptr;
};

// The full path the user chose, or empty when the dialog was cancelled.
std::wstring ChooseFileToOpen(const FileDialogOptions& options);
std::wstring ChooseFileToSave(const FileDialogOptions& options);

} // namespace k47
