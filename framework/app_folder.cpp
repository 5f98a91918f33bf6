// SPDX-License-Identifier: MIT
#include "framework/app_folder.h"

#include "framework/screen_scale.h"
#include "framework/win32.h"

#include <vector>

namespace k47 {

std::wstring ExecutablePath()
{
    std::vector<wchar_t> buf(MAX_PATH);
    for (;;) {
        const DWORD n = ::GetModuleFileNameW(nullptr, buf.data(), static_cast<DWORD>(buf.size()));
        if (n == 0)
            return {};
        // A result equal to the buffer size means the path was cut short, so the buffer doubles
        // and the call repeats; a result of zero means failure and gives an empty path.
        if (n < buf.size())
            return std::wstring(buf.data(), n);
        buf.resize(buf.size() * 2);
    }
}

std::wstring ExecutableFolder()
{
    const std::wstring path = ExecutablePath();
    const auto slash = path.find_last_of(L"\\/");
    // Either slash counts as a separator and is kept at the end of the folder.
    return slash == std::wstring::npos ? L".\\" : path.substr(0, slash + 1);
}

std::wstring SkinsPath(const std::wstring& relative)
{
    return ExecutableFolder() + L"skins\\" + PictureSetFolder(CurrentScale().dpi) + relative;
}

} // namespace k47
