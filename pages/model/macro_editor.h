// SPDX-License-Identifier: MIT
#pragma once
// The event editor of the macro page: inserting a key or a pause before the
// selected entry, and changing the selected entry.

#include <cstdint>
#include <vector>

#include "pages/model/macro_events.h"

namespace k47 {

// What the editor's OK buttons act on.
enum class EditorOption { None, Key, Pause };

struct EditorInput {
    EditorOption option = EditorOption::None;
    std::uint32_t capturedKey = 0; // 0 when no key was caught
    Text pauseBox;
};

// Inserts before entry selected: a press and a release of the caught key, or
// a pause of the typed number (its low 24 bits). A pause goes into the pause
// just above, else into the selected one when that is a pause (sums at most
// kPauseSumMax), else in as a new entry; nothing at the top, nor without a
// selection, a caught key or a number, nor past kEventListMax entries.
// Returns the index to select afterwards, or -1 when nothing changed.
int InsertEvent(std::vector<EventEntry>& list, int selected, const EditorInput& input);

// Changes entry selected: a key entry takes the caught key keeping its kind,
// a pause takes the typed number (at most kPauseMax). True when it changed.
bool ModifyEvent(std::vector<EventEntry>& list, int selected, const EditorInput& input);

} // namespace k47
