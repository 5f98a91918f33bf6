// SPDX-License-Identifier: MIT
#pragma once
#include <string>

namespace k47 {

// The folder of the running executable, ending in a backslash.
std::wstring ExecutableFolder();

// A file of the skins folder beside the executable: "Main_Normal.bmp",
// "Menu\\MenuNorL.BMP".
std::wstring SkinsPath(const std::wstring& relative);

} // namespace k47
