// SPDX-License-Identifier: MIT
#pragma once
// The main window's title: its caption, the tray tip, and how a second start
// finds the running one.

namespace k47 {

constexpr wchar_t kMainWindowTitle[] = L"Orvek K47 Gaming Mouse Driver";

} // namespace k47
