// SPDX-License-Identifier: MIT
#pragma once
// The texts of the macro page's game menu and the captions of its buttons.

#include <cstdint>

#include "config/text.h"

namespace k47 {

constexpr std::uint32_t kGameMenuItems = 21;

// The text of menu item item (1-21, the game numbers) in the language shown
// (g_ChineseUI): the game's caption, with a few texts of the menu's own.
Text GameMenuItemText(std::uint32_t item);

// The built-in pairs of the page, chosen by g_ChineseUI.
TextView RecordCaption(bool recording);
TextView NewMacroName();
TextView MacroInUseMessage();

} // namespace k47
