// SPDX-License-Identifier: MIT
#pragma once
// Colours the macro page's parts share: the selected list text, the game
// button's caption and the hover caption.

#include "framework/win32.h"

namespace k47::macro_colours {

constexpr COLORREF kListSelectedText = 0xB98C15;
constexpr COLORREF kGameCaption = 0x676153;
constexpr COLORREF kWhite = 0xFFFFFF;

} // namespace k47::macro_colours
