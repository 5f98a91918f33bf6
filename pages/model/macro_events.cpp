// SPDX-License-Identifier: MIT
#include "pages/model/macro_events.h"

#include "config/macro_key_names.h"

namespace k47 {

namespace {

constexpr std::uint32_t kRepeatMax = 65533;
// Only the first 100 characters are read, so anything past them, digit or not, is ignored.
constexpr std::size_t kBoxReadMax = 100;

// Digits only; the value saturates rather than wraps, so a long run of digits
// stays large.
std::optional<std::uint32_t> ReadDigits(TextView text, bool emptyIsZero)
{
    if (text.size() > kBoxReadMax)
        text = text.substr(0, kBoxReadMax);
    if (text.empty())
        return emptyIsZero ? std::optional<std::uint32_t>(0) : std::nullopt;
    std::uint64_t value = 0;
    for (char16_t c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + std::uint64_t(c - u'0');
        // Saturates at the 32-bit maximum: eleven nines read as 4294967295 instead of wrapping.
        if (value > 0xFFFFFFFFu)
            value = 0xFFFFFFFFu;
    }
    return std::uint32_t(value);
}

Text Decimal(std::uint32_t value)
{
    return FromAscii(std::to_string(value));
}

} // namespace

// Kind goes in the top byte and the value in the low 24 bits: a pause of 500 gives 0x040001F4, and
// EntryFromData splits it back the same way.
std::uint32_t EntryData(const EventEntry& entry)
{
    return (entry.kind << 24) | (entry.value & kPauseMax);
}

EventEntry EntryFromData(std::uint32_t data)
{
    return {data >> 24, data & kPauseMax};
}

Text MacroKeyText(std::uint32_t key)
{
    const MacroKeyName* row = FindMacroKeyName(key & 0xFF);
    return row ? Text(row->name) : Text();
}

Text EntryText(const EventEntry& entry)
{
    // A 250 pause shows as 250, two spaces and ms.
    if (entry.kind == kEntryPause)
        return Decimal(entry.value) + u"  ms";
    return MacroKeyText(entry.value);
}

std::uint32_t AddPauses(std::uint32_t a, std::uint32_t b)
{
    // Summed in 64 bits so nothing wraps: 300000 plus 100000 gives 327670.
    const std::uint64_t sum = std::uint64_t(a) + b;
    return sum > kPauseSumMax ? kPauseSumMax : std::uint32_t(sum);
}

MacroEntries EntriesOfMacro(const MacroRecord& record)
{
    MacroEntries out;
    // EventCount is capped at the array's size, so a larger stored count reads no further than
    // kMacroMaxEvents words.
    const std::uint32_t count =
        record.EventCount < kMacroMaxEvents ? record.EventCount : std::uint32_t(kMacroMaxEvents);
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t word = record.Events[i];
        const std::uint32_t value = MacroEventValue(word);
        switch (MacroEventKind(word)) {
        case kMacroEventRelease:
            out.entries.push_back({kEntryRelease, value});
            break;
        case kMacroEventPress:
            out.entries.push_back({kEntryPress, value});
            break;
        case kMacroEventPause:
            out.entries.push_back({kEntryPause, value});
            break;
        default:
            // Entries before the unknown word are kept; the rest of the record is not read.
            out.bad = true;
            return out;
        }
    }
    return out;
}

Text RepeatBoxText(std::uint32_t repeat)
{
    return repeat == kMacroSinglePress ? Text(u"1") : Decimal(repeat);
}

std::optional<std::uint32_t> ReadRepeatBox(TextView text)
{
    return ReadDigits(text, true);
}

std::optional<Text> RepeatBoxCorrection(TextView text)
{
    const std::optional<std::uint32_t> n = ReadRepeatBox(text);
    // An empty box reads as 0 and so is corrected to 1; 70000 becomes 65533, while 12 leaves the
    // text as typed.
    if (!n || *n == 0)
        return Text(u"1");
    if (*n > kRepeatMax)
        return Decimal(kRepeatMax);
    return std::nullopt;
}

std::uint32_t RepeatOfBox(TextView text)
{
    // Same rule as the correction, as a number: abc or 0 gives 1, 70000 gives 65533.
    const std::optional<std::uint32_t> n = ReadRepeatBox(text);
    if (!n || *n == 0)
        return 1;
    return *n > kRepeatMax ? kRepeatMax : *n;
}

std::optional<std::uint32_t> ReadPauseBox(TextView text)
{
    // Unlike the repeat box, an empty pause box yields nothing.
    return ReadDigits(text, false);
}

} // namespace k47
