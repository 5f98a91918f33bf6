// SPDX-License-Identifier: MIT
#include "pages/model/macro_builder.h"

namespace k47 {

// Walks the list once, joining each pause into the one before it: [pause 100, pause 200, pause 50,
// key] becomes [pause 350, key], and 0 is returned.
int MergeAdjacentPauses(std::vector<EventEntry>& list)
{
    int last = -1;
    std::size_t i = 0;
    while (i + 1 < list.size()) {
        if (list[i].kind == kEntryPause && list[i + 1].kind == kEntryPause) {
            list[i].value = AddPauses(list[i].value, list[i + 1].value);
            list.erase(list.begin() + std::ptrdiff_t(i) + 1);
            last = int(i);
        } else {
            // The index moves on only when no join happened, so a run of any length collapses into
            // its first pause.
            ++i;
        }
    }
    return last;
}

std::optional<BuiltEvents> BuildMacro(std::vector<EventEntry>& list, TextView repeatBox)
{
    // The list is changed in place, so the caller's list shows the joined pauses even when no
    // macro comes back.
    MergeAdjacentPauses(list);
    if (list.empty())
        return std::nullopt;
    BuiltEvents built;
    built.head.Size = std::uint32_t(sizeof(BuiltMacro) + 4 * list.size());
    built.head.Tag = kMacroTag;
    built.head.Reserved = 0;
    bool keySeen = false;
    for (const EventEntry& entry : list) {
        switch (entry.kind) {
        case kEntryRelease:
            built.events.push_back(MacroEvent(kMacroEventRelease, entry.value));
            keySeen = true;
            break;
        case kEntryPress:
            built.events.push_back(MacroEvent(kMacroEventPress, entry.value));
            keySeen = true;
            break;
        case kEntryPause:
            // A macro never starts with a pause.
            if (keySeen)
                built.events.push_back(MacroEvent(kMacroEventPause, entry.value));
            break;
        default:
            break;
        }
    }
    // Pauses alone make no macro; the stored one keeps its events.
    if (built.events.empty())
        return std::nullopt;
    built.head.EventCount = std::uint32_t(built.events.size());
    // A lone press counts even when pauses stood before it in the list, since those were left out
    // above.
    const bool singlePress =
        built.events.size() == 1 && MacroEventKind(built.events[0]) == kMacroEventPress;
    built.head.Repeat = singlePress ? kMacroSinglePress : RepeatOfBox(repeatBox);
    return built;
}

} // namespace k47
