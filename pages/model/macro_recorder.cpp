// SPDX-License-Identifier: MIT
#include "pages/model/macro_recorder.h"

#include <algorithm>

namespace k47 {

std::uint32_t g_LastHookKey = 0;
std::uint32_t g_LastHookFlags = 0;

bool IsRepeatedHookInput(std::uint32_t key, std::uint32_t flags)
{
    return key == g_LastHookKey &&
           (flags & kHookReleaseFlag) == (g_LastHookFlags & kHookReleaseFlag);
}

void MacroRecorder::Start()
{
    m_nRecordedKeys = 0;
    m_dwLastTick = 0;
    m_bTicked = false;
    m_bFull = false;
    m_held.clear();
}

std::vector<EventEntry> MacroRecorder::Take(std::uint32_t key, std::uint32_t flags,
                                            std::uint32_t tick, bool delayBoxSet,
                                            std::size_t listEntries)
{
    if (IsRepeatedHookInput(key, flags))
        return {};
    const bool release = (flags & kHookReleaseFlag) != 0;
    const bool pause = !delayBoxSet && m_bTicked;
    const std::size_t cost = pause ? 2 : 1;
    // A later release costs its key entry and a pause: the delay box may be
    // cleared before it comes.
    const std::size_t laterCost = 2;
    const auto held = std::find(m_held.begin(), m_held.end(), key);
    const bool isHeld = held != m_held.end();

    std::size_t keysAfter = m_nRecordedKeys + 1;
    std::size_t entriesAfter = listEntries + cost;
    if (!release) {
        // Room for the release of every key held down after this press.
        const std::size_t pending = m_held.size() + (isHeld ? 0 : 1);
        keysAfter += pending;
        entriesAfter += pending * laterCost;
    } else if (isHeld) {
        // Its room was kept by its press; the other held keys keep theirs.
        keysAfter += m_held.size() - 1;
        entriesAfter += (m_held.size() - 1) * laterCost;
    } else {
        keysAfter += m_held.size();
        entriesAfter += m_held.size() * laterCost;
    }
    if (keysAfter > kRecordedKeysMax || entriesAfter > kEventListMax)
        m_bFull = true;
    // A full recording still takes the releases it kept room for.
    if (m_bFull && !(release && isHeld))
        return {};

    std::vector<EventEntry> out;
    if (!delayBoxSet) {
        if (m_bTicked)
            out.push_back(PauseEntry(tick - m_dwLastTick));
        m_dwLastTick = tick;
        m_bTicked = true;
    }
    out.push_back(release ? ReleaseEntry(key) : PressEntry(key));
    if (release && isHeld)
        m_held.erase(held);
    else if (!release && !isHeld)
        m_held.push_back(key);
    ++m_nRecordedKeys;
    g_LastHookFlags = flags;
    g_LastHookKey = key;
    return out;
}

} // namespace k47
