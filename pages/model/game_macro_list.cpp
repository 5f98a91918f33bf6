// SPDX-License-Identifier: MIT
#include "pages/model/game_macro_list.h"

#include <cstring>

#include "config/built_macro.h"
#include "config/game_names.h"
#include "config/macro_table.h"

namespace k47 {
namespace {

// The registry's binary value type. ReadMacroValue drops a value of any other type.
constexpr std::uint32_t kRegBinary = 3;
// The size of the first read. A larger value costs a second query with the size the first one
// reported.
constexpr std::uint32_t kFirstBuffer = 1024;

// Uses memcpy so the offset needs no alignment and bytes are taken in the machine's order. The
// caller keeps offset + 4 within data; RegistryMacroEntries does so by requiring the whole fixed
// part.
std::uint32_t WordAt(const std::vector<std::uint8_t>& data, std::size_t offset)
{
    std::uint32_t word = 0;
    std::memcpy(&word, data.data() + offset, sizeof word);
    return word;
}

// The NUL-terminated name, at most kMacroNameUnits long.
Text NameAt(const std::vector<std::uint8_t>& data, std::size_t offset)
{
    Text name;
    for (std::size_t i = 0; i < kMacroNameUnits; ++i) {
        char16_t unit = 0;
        // A name with no NUL among its first kMacroNameUnits units is cut at that count.
        std::memcpy(&unit, data.data() + offset + 2 * i, sizeof unit);
        if (!unit)
            break;
        name.push_back(unit);
    }
    return name;
}

// The default value of the sub-key, when it reads as REG_BINARY.
std::optional<std::vector<std::uint8_t>> ReadMacroValue(RegKey& key)
{
    std::vector<std::uint8_t> data(kFirstBuffer);
    std::uint32_t type = 0;
    std::uint32_t size = kFirstBuffer;
    // Size goes in as the buffer's length. On kMoreData it comes back as the length the value
    // needs, and the buffer is regrown to it.
    std::int32_t rc = key.Query(u"", type, data.data(), size);
    if (rc == win::kMoreData) {
        data.assign(size, 0);
        rc = key.Query(u"", type, data.data(), size);
    }
    // A second kMoreData or any other failure gives nothing. The size check keeps resize from
    // growing past the bytes the query filled.
    if (rc != win::kSuccess || type != kRegBinary || size > data.size())
        return std::nullopt;
    data.resize(size);
    return data;
}

} // namespace

const TextView kMacroRegistryKey = u"Software\\ORVEK\\K47\\Macro";

std::vector<MacroPageEntry> GameListEntries(bool chinese)
{
    // The list's Chinese caption of game 13 keeps the trailing blank its
    // menu item has.
    constexpr std::size_t kDota = 12;
    std::vector<MacroPageEntry> entries;
    for (std::size_t k = 0; k < kGameNames.size(); ++k) {
        Text caption(chinese ? kGameNames[k].chinese : kGameNames[k].english);
        if (chinese && k == kDota)
            caption += u' ';
        // The data is the zero-based index k, not the game number.
        entries.push_back({caption, static_cast<std::uint32_t>(k)});
    }
    return entries;
}

std::vector<MacroPageEntry> GameMacroEntries(std::uint32_t game)
{
    std::vector<MacroPageEntry> entries;
    for (std::size_t slot : ListMacrosOfGame(game)) {
        const MacroRecord& record = g_MacroTable[slot];
        Text name;
        // A Name with no NUL takes every unit of the array.
        for (char16_t unit : record.Name) {
            if (!unit)
                break;
            name.push_back(unit);
        }
        entries.push_back({name, record.Id});
    }
    return entries;
}

bool RefillsMacrosOnClick(std::uintptr_t listId, std::intptr_t entryUnderPointer, int shownGame)
{
    // The entry is compared signed against shownGame. For example, entry 3 while game 3 is shown
    // gives false and no refill. Any other value from the game list, negative ones included, gives
    // true.
    return listId == static_cast<std::uintptr_t>(kGameListId) && entryUnderPointer != shownGame;
}

std::optional<std::vector<MacroPageEntry>> RegistryMacroEntries(IRegistry& registry)
{
    RegKey root(registry);
    // Failure to open gives nothing, which callers can tell apart from an empty list of an opened
    // key.
    if (root.Open(kMacroRegistryKey) != win::kSuccess)
        return std::nullopt;
    std::vector<MacroPageEntry> entries;
    Text name;
    // Enumeration stops at the first EnumKey failure. The index still advances past sub-keys that
    // are skipped below.
    for (std::uint32_t index = 0; root.EnumKey(index, name) == win::kSuccess; ++index) {
        RegKey sub(registry);
        // Opens each sub-key by the full path from the key's text, not relative to root.
        if (sub.Open(Text(kMacroRegistryKey) + u'\\' + name) != win::kSuccess)
            continue;
        const auto value = ReadMacroValue(sub);
        // A value too short for the fixed part has no name or Id to show.
        if (!value || value->size() < sizeof(BuiltMacro))
            continue;
        // Only Size and Tag are read from the value; every other field of the probe stays zero for
        // IsMacroSlotUsed.
        MacroRecord probe{};
        probe.Size = WordAt(*value, offsetof(BuiltMacro, Size));
        probe.Tag = WordAt(*value, offsetof(BuiltMacro, Tag));
        if (!IsMacroSlotUsed(probe))
            continue;
        entries.push_back(
            {NameAt(*value, offsetof(BuiltMacro, Name)), WordAt(*value, offsetof(BuiltMacro, Id))});
    }
    return entries;
}

void MacroPageResult(std::optional<std::uint32_t> selectedId, KeyPanelResult& result)
{
    // Cleared first, so with no selection the value is 0 and PanelEndCode ends the panel with
    // cancel. The type stays as it was.
    result.m_nResultValue = 0;
    if (!selectedId)
        return;
    result.m_nResultType = kResultTypeMacro;
    result.m_nResultValue = static_cast<std::int32_t>(*selectedId);
}

} // namespace k47
