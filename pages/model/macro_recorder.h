// SPDX-License-Identifier: MIT
#pragma once
// The recorder of the macro editor: which forwarded key events it takes, and
// the pause and key entries each one adds to the event list.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "pages/model/macro_events.h"

namespace k47 {

// The key and flag word of the last event the recorder took. They outlive a
// recording and belong to the macro editor alone.
extern std::uint32_t g_LastHookKey;
extern std::uint32_t g_LastHookFlags;

constexpr std::uint32_t kHookReleaseFlag = 0x80;
// Key events one recording takes at most.
constexpr std::uint32_t kRecordedKeysMax = 999;

// True for a key-down repeated while held, or a second release of the same
// key: the key and the release bit equal those of the last event taken.
bool IsRepeatedHookInput(std::uint32_t key, std::uint32_t flags);

// One recording. A recording stops taking events at 999 key events, and
// before the event list would pass the 1000 events a macro holds; from the
// first event that finds no room it takes only releases of keys held down. Each press keeps
// room for the release of every key held down, so that a full recording
// never ends with a key left pressed.
class MacroRecorder {
public:
    void Start();

    // The entries to append for a forwarded key event, given the tick count,
    // whether the delay box is set and how many entries the list has. Empty
    // when the event is a repeat or the recording is full. Taking an event
    // updates g_LastHookKey and g_LastHookFlags.
    std::vector<EventEntry> Take(std::uint32_t key, std::uint32_t flags, std::uint32_t tick,
                                 bool delayBoxSet, std::size_t listEntries);

    std::uint32_t RecordedKeys() const { return m_nRecordedKeys; }
    std::uint32_t LastTick() const { return m_dwLastTick; }

private:
    std::uint32_t m_nRecordedKeys = 0;
    std::uint32_t m_dwLastTick = 0;
    bool m_bTicked = false;
    bool m_bFull = false; // an event found no room: the recording takes no more
    std::vector<std::uint32_t> m_held;
};

} // namespace k47
