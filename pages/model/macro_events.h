// SPDX-License-Identifier: MIT
#pragma once
// The entries of the macro editor's event list: a press, a release or a pause,
// kept in the list as kind x 2^24 + value, and what the list shows of them.

#include <cstdint>
#include <optional>
#include <vector>

#include "config/macro_record.h"
#include "config/text.h"

namespace k47 {

// The kinds of the list; they pick the marker the list draws.
constexpr std::uint32_t kEntryRelease = 2;
constexpr std::uint32_t kEntryPress = 3;
constexpr std::uint32_t kEntryPause = 4;

// Limits of pauses: a value of 24 bits, and a sum of two pauses.
constexpr std::uint32_t kPauseMax = 0x00FFFFFF;
constexpr std::uint32_t kPauseSumMax = 327670;

// A recording or an edit stops adding entries here: a macro holds 1000 events.
constexpr std::size_t kEventListMax = kMacroMaxEvents;

struct EventEntry {
    std::uint32_t kind = 0;  // kEntryRelease, kEntryPress or kEntryPause
    std::uint32_t value = 0; // virtual key, or milliseconds

    bool IsKey() const { return kind == kEntryPress || kind == kEntryRelease; }
    bool operator==(const EventEntry& o) const { return kind == o.kind && value == o.value; }
};

inline EventEntry PressEntry(std::uint32_t key)
{
    return {kEntryPress, key & kPauseMax};
}
inline EventEntry ReleaseEntry(std::uint32_t key)
{
    return {kEntryRelease, key & kPauseMax};
}
inline EventEntry PauseEntry(std::uint32_t ms)
{
    return {kEntryPause, ms & kPauseMax};
}

// The item data of an entry in the list, and back.
std::uint32_t EntryData(const EventEntry& entry);
EventEntry EntryFromData(std::uint32_t data);

// The name of a key by the low 8 bits of its code; empty when no row has it.
Text MacroKeyText(std::uint32_t key);

// What the list shows: the key name, or the pause as "%d  ms".
Text EntryText(const EventEntry& entry);

// The sum of two pauses, at most kPauseSumMax.
std::uint32_t AddPauses(std::uint32_t a, std::uint32_t b);

// The entries a stored macro shows, in order, up to the first word of no
// known kind; bad is set when one stopped the list.
struct MacroEntries {
    std::vector<EventEntry> entries;
    bool bad = false;
};
MacroEntries EntriesOfMacro(const MacroRecord& record);

// The repeat box's text for a stored macro: "1" for a single press.
Text RepeatBoxText(std::uint32_t repeat);

// The repeat box read as a number: nothing unless the text (its first 100
// characters) is digits only; an empty box counts as 0.
std::optional<std::uint32_t> ReadRepeatBox(TextView text);

// The repeat box rule: the text to put in the box, or nothing when it stays.
// Not a number or 0 gives "1", above 65533 gives "65533".
std::optional<Text> RepeatBoxCorrection(TextView text);

// The repeat count the box gives a built macro: 1 to 65533.
std::uint32_t RepeatOfBox(TextView text);

// The box of a typed pause read as a decimal number of digits only; nothing
// for an empty box or anything else.
std::optional<std::uint32_t> ReadPauseBox(TextView text);

} // namespace k47
