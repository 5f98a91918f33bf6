// SPDX-License-Identifier: MIT
#pragma once
// What the game macro page lists: the 21 game captions on the left, the
// macros of the chosen game on the right, the refill of the game list from
// the registry's macro sub-keys, and the page's answer to OK.

#include <cstdint>
#include <optional>
#include <vector>

#include "config/registry.h"
#include "config/text.h"
#include "config/window_messages.h"
#include "pages/model/key_panel_result.h"

namespace k47 {

// Refills the game list from the registry; no part of the program sends it.
constexpr std::uint32_t WM_RELOAD_REGISTRY_MACROS = kWmUser + 134;
static_assert(WM_RELOAD_REGISTRY_MACROS == 1158);

constexpr int kGameListId = 10001;
constexpr int kMacroListId = 10002;

struct MacroPageEntry {
    Text text;
    std::uint32_t data = 0;
};

// Entry k (0-20): the caption of game number k + 1, Chinese while chinese
// is set, with k as its data.
std::vector<MacroPageEntry> GameListEntries(bool chinese);

// The used slots of game number game in slot order: Name with Id as data.
std::vector<MacroPageEntry> GameMacroEntries(std::uint32_t game);

// A selection change reported by a list (its id, the entry under the
// pointer): true when the macro list is refilled, that is, it came from
// the game list and the entry under the pointer is not the game shown.
bool RefillsMacrosOnClick(std::uintptr_t listId, std::intptr_t entryUnderPointer, int shownGame);

// The macro sub-keys below kMacroRegistryKey, in enumeration order: each
// default value of type REG_BINARY that holds a BuiltMacro's fixed part and
// passes the slot-used test gives its Name with its Id as data. Values that
// are too large for the first buffer are read again into one of their size.
// Nothing (no value) when the key cannot be opened.
extern const TextView kMacroRegistryKey;
std::optional<std::vector<MacroPageEntry>> RegistryMacroEntries(IRegistry& registry);

// OK on the page: value 0, or with a macro selected type 6 and its Id.
void MacroPageResult(std::optional<std::uint32_t> selectedId, KeyPanelResult& result);

} // namespace k47
