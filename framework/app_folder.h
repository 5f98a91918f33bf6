// SPDX-License-Identifier: MIT
#pragma once
#include <string>

namespace k47 {

// The full path of the running executable; empty when the system cannot
// tell it.
std::wstring ExecutablePath();

// The folder of the running executable, ending in a backslash; ".\\" when
// its path is not known.
std::wstring ExecutableFolder();

// A file of the current scale's picture set in the skins folder beside the
// executable: "Main_Normal.bmp", "Menu\\MenuNorL.BMP" (skins\\ itself at
// 100 %, skins\\150\\ at 150 %).
std::wstring SkinsPath(const std::wstring& relative);

} // namespace k47
