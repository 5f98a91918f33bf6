// SPDX-License-Identifier: MIT
#pragma once
// The macro the editor stores: built from its event list and repeat box.

#include <cstdint>
#include <optional>
#include <vector>

#include "config/built_macro.h"
#include "pages/model/macro_events.h"

namespace k47 {

// Joins every run of neighbouring pauses into one pause of their sum (each
// addition at most kPauseSumMax). Returns the index of the last entry that
// took in another, or -1 when nothing was joined.
int MergeAdjacentPauses(std::vector<EventEntry>& list);

struct BuiltEvents {
    BuiltMacro head{};
    std::vector<std::uint32_t> events;
};

// Merges the list's pauses, then builds the macro: Size 104 + 4 x the entries,
// pauses before the first key left out, Repeat 65534 for a single press, else
// the repeat box's count. Id and Name are left to the caller. Nothing for a
// list without a key entry.
std::optional<BuiltEvents> BuildMacro(std::vector<EventEntry>& list, TextView repeatBox);

} // namespace k47
