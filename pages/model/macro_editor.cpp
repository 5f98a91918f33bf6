// SPDX-License-Identifier: MIT
#include "pages/model/macro_editor.h"

namespace k47 {

namespace {

// Rejects -1 and any index past the end, so neither insert nor modify acts without a real
// selection.
bool Valid(const std::vector<EventEntry>& list, int i)
{
    return i >= 0 && std::size_t(i) < list.size();
}

} // namespace

int InsertEvent(std::vector<EventEntry>& list, int selected, const EditorInput& input)
{
    if (!Valid(list, selected))
        return -1;
    const auto at = list.begin() + selected;
    if (input.option == EditorOption::Key) {
        if (input.capturedKey == 0 || list.size() + 2 > kEventListMax)
            return -1;
        // The press lands at selected and the release after it, so the returned index selects the
        // release and the old entry moves two down.
        list.insert(at, {PressEntry(input.capturedKey), ReleaseEntry(input.capturedKey)});
        return selected + 1;
    }
    if (input.option != EditorOption::Pause)
        return -1;
    const std::optional<std::uint32_t> typed = ReadPauseBox(input.pauseBox);
    if (!typed || selected == 0)
        return -1;
    // A pause joins a neighbour before any room is checked, so a full list still takes a pause
    // that merges. For [press, release, pause 50] with selected 2 and 30 typed, the release above
    // is no pause, so the pause becomes 80 and 2 is returned.
    const std::uint32_t d = *typed & kPauseMax;
    EventEntry& above = list[std::size_t(selected) - 1];
    if (above.kind == kEntryPause) {
        above.value = AddPauses(above.value, d);
        return selected - 1;
    }
    if (at->kind == kEntryPause) {
        at->value = AddPauses(at->value, d);
        return selected;
    }
    if (list.size() + 1 > kEventListMax)
        return -1;
    list.insert(at, PauseEntry(d));
    return selected;
}

bool ModifyEvent(std::vector<EventEntry>& list, int selected, const EditorInput& input)
{
    if (!Valid(list, selected))
        return false;
    EventEntry& entry = list[std::size_t(selected)];
    if (entry.IsKey()) {
        if (input.capturedKey == 0)
            return false;
        entry.value = input.capturedKey & kPauseMax;
        return true;
    }
    if (entry.kind != kEntryPause)
        return false;
    const std::optional<std::uint32_t> typed = ReadPauseBox(input.pauseBox);
    if (!typed)
        return false;
    // Clamped rather than masked: 20000000 typed becomes 16777215.
    entry.value = *typed > kPauseMax ? kPauseMax : *typed;
    return true;
}

} // namespace k47
