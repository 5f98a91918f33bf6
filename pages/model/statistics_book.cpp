// SPDX-License-Identifier: MIT
#include "pages/model/statistics_book.h"

#include "config/message_box.h"
#include "pages/model/statistics_levels.h"
#include "pages/model/statistics_store.h"

namespace k47 {

void StatisticsBook::Load(IRegistry& registry)
{
    // The counters are zeroed first because LoadStatistics leaves alone every counter it does not
    // read, so a missing key or value loads as 0.
    m_counters = StatisticsCounters{};
    LoadStatistics(registry, m_counters);
    m_saved = m_counters;
    // Starting from 0 makes the level whatever the loaded totals reach: 600,000 clicks and 50
    // notches give level 2.
    m_nLevel = ReachedLevel(0, ClickTotal(m_counters), ScrollTotal(m_counters));
}

bool StatisticsBook::Count(std::uint32_t code)
{
    if (!CountStatsEvent(m_counters, code))
        return false;
    // The current level is passed in, so a level once reached never drops, even when a total later
    // wraps at 2^32.
    m_nLevel = ReachedLevel(m_nLevel, ClickTotal(m_counters), ScrollTotal(m_counters));
    if (m_pView)
        m_pView->CountsChanged();
    return true;
}

bool StatisticsBook::CountBounce(std::uint32_t pressMessage)
{
    if (!k47::CountBounce(m_counters, pressMessage))
        return false;
    if (m_pView)
        m_pView->BouncesChanged();
    return true;
}

bool StatisticsBook::AskReset(IRegistry& registry, IMessageBox& messages, bool chinese)
{
    if (messages.ShowInfoMessage(ResetQuestion(chinese), 1) != 1)
        return false;
    m_counters = StatisticsCounters{};
    m_nLevel = 0;
    // Its result is not used: the zeroed counters stand in memory either way. m_saved changes only
    // when the save succeeds, so SaveIfChanged writes again later.
    Save(registry, &messages);
    return true;
}

bool StatisticsBook::Save(IRegistry& registry, IMessageBox* report)
{
    if (!SaveStatistics(registry, m_counters, report))
        return false;
    // m_saved is the last copy known to be in the registry, the baseline SaveIfChanged compares
    // against.
    m_saved = m_counters;
    return true;
}

bool StatisticsBook::SaveIfChanged(IRegistry& registry)
{
    // Equal counters return true without touching the registry; otherwise the result is that of
    // the quiet Save.
    return m_counters == m_saved || Save(registry, nullptr);
}

} // namespace k47
