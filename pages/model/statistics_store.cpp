// SPDX-License-Identifier: MIT
#include "pages/model/statistics_store.h"

#include "config/message_box.h"
#include "config/registry.h"

namespace k47 {
namespace {

// The registry value's name and, as a pointer to member, the counter it holds.
struct ValueRow {
    TextView name;
    std::uint32_t StatisticsCounters::*counter;
};

// LoadStatistics walks these rows in order and stops at the first that fails, so a row's position
// decides which counters a damaged key still fills.
constexpr ValueRow kValues[] = {
    {u"LeftClickCount", &StatisticsCounters::leftClicks},
    {u"MidClickCount", &StatisticsCounters::middleClicks},
    {u"RightClickCount", &StatisticsCounters::rightClicks},
    {u"ScrollUpCount", &StatisticsCounters::scrollUps},
    {u"ScrollDownCount", &StatisticsCounters::scrollDowns},
    {u"Distance", &StatisticsCounters::distance},
    {u"LeftBounceCount", &StatisticsCounters::leftBounces},
    {u"MidBounceCount", &StatisticsCounters::middleBounces},
    {u"RightBounceCount", &StatisticsCounters::rightBounces},
};

} // namespace

void LoadStatistics(IRegistry& registry, StatisticsCounters& counters)
{
    RegKey key(registry);
    // When the key cannot be opened, every counter keeps what the caller passed in.
    if (key.Open(kStatisticsKeyPath) != win::kSuccess)
        return;
    for (const ValueRow& row : kValues) {
        // A shorter value fills only the low bytes of what the counter held.
        std::uint32_t value = counters.*row.counter;
        // Low byte first, the counter's current value is placed in the buffer: 0x01020304 becomes
        // 04 03 02 01.
        std::uint8_t bytes[4];
        for (int i = 0; i < 4; ++i)
            bytes[i] = std::uint8_t(value >> (8 * i));
        std::uint32_t type = 0;
        // Both in and out: 4 caps what the query may copy, and a longer value fails the query,
        // which ends the loading.
        std::uint32_t size = sizeof bytes;
        if (key.Query(row.name, type, bytes, size) != win::kSuccess)
            return;
        // The value is rebuilt from all four bytes, so a 2-byte value replaces only bytes 0 and 1
        // of the old counter.
        value = 0;
        for (int i = 0; i < 4; ++i)
            value |= std::uint32_t(bytes[i]) << (8 * i);
        counters.*row.counter = value;
        // The value is stored before the type check, so a value of another type still lands in its
        // counter and only stops the rows after it.
        if (type != win::kRegBinary)
            return;
    }
}

bool SaveStatistics(IRegistry& registry, const StatisticsCounters& counters, IMessageBox* report)
{
    RegKey key(registry);
    // Create is tried only when Open fails.
    if (key.Open(kStatisticsKeyPath) != win::kSuccess &&
        key.Create(kStatisticsKeyPath) != win::kSuccess) {
        if (report)
            report->ShowPlatformMessage(u"Reg_SaveData Create key failed", u"Error");
        return false;
    }
    for (const ValueRow& row : kValues) {
        const std::uint32_t value = counters.*row.counter;
        std::uint8_t bytes[4];
        for (int i = 0; i < 4; ++i)
            bytes[i] = std::uint8_t(value >> (8 * i));
        // The result of each Set is not checked, so one value that fails to write stops neither
        // the others nor the true result.
        key.Set(row.name, win::kRegBinary, bytes, sizeof bytes);
    }
    return true;
}

} // namespace k47
