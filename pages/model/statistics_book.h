// SPDX-License-Identifier: MIT
#pragma once
// What the statistics page keeps across runs and decides: the counters, the
// trophy level reached, the last cursor sample, the reset after its question
// and when the counters go to the registry.

#include <cstdint>

#include "pages/model/statistics_counters.h"

namespace k47 {

class IRegistry;
class IMessageBox;

// Counts reach the registry at least this often while they change, so an
// abnormal end of the process loses no more than this much of them.
constexpr std::uint32_t kStatisticsSaveIntervalMs = 5 * 60 * 1000;

// What shows the counters; told of each change the book counts.
class IStatisticsView {
public:
    virtual ~IStatisticsView() = default;
    // A press or notch was counted: the numbers and perhaps the level changed.
    virtual void CountsChanged() = 0;
    virtual void BouncesChanged() = 0;
};

class StatisticsBook {
public:
    // The counters of the registry and the level they reach.
    void Load(IRegistry& registry);
    // Counts an event code; false when the code counts nothing.
    bool Count(std::uint32_t code);
    // Counts a bounce of the button whose press message is given; false for
    // another message.
    bool CountBounce(std::uint32_t pressMessage);
    // The view told of what is counted from now on; null for none.
    void SetView(IStatisticsView* view) { m_pView = view; }
    IStatisticsView* View() const { return m_pView; }
    // The cursor position the travel is measured from.
    void StartSampling(Point at) { m_ptLast = at; }
    void Sample(Point at) { AddCursorTravel(m_counters, m_ptLast, at); }

    // Asks before a reset; on OK every counter and the level start again from
    // 0 and are saved at once. False when the user declines: nothing changes.
    bool AskReset(IRegistry& registry, IMessageBox& messages, bool chinese);

    // Writes every counter; a key that cannot be made is reported when
    // report is given.
    bool Save(IRegistry& registry, IMessageBox* report);
    // Writes the counters, quietly, when they changed since they were last
    // read or written.
    bool SaveIfChanged(IRegistry& registry);

    const StatisticsCounters& Counters() const { return m_counters; }
    std::int32_t Level() const { return m_nLevel; }
    Point LastSample() const { return m_ptLast; }

private:
    StatisticsCounters m_counters;
    StatisticsCounters m_saved;
    std::int32_t m_nLevel = 0;
    Point m_ptLast;
    IStatisticsView* m_pView = nullptr;
};

} // namespace k47
