// SPDX-License-Identifier: MIT
#pragma once
// The statistics counters in the registry: nine REG_BINARY values of 4
// little-endian bytes under Software\ORVEK\K47\STS, the bounce counters
// last so that a key from before them loads as it did.

#include "config/text.h"
#include "pages/model/statistics_counters.h"

namespace k47 {

class IRegistry;
class IMessageBox;

constexpr TextView kStatisticsKeyPath = u"Software\\ORVEK\\K47\\STS";

// Reads the values in their order into counters, each straight into its
// counter, and stops after the first that is missing, longer than 4 bytes or
// not REG_BINARY: what was read stays, the counters after it are left alone.
void LoadStatistics(IRegistry& registry, StatisticsCounters& counters);

// Writes the nine values, creating the key when it is missing. When it can be
// neither opened nor created nothing is written, false comes back and, when
// report is given, the platform message box says so.
bool SaveStatistics(IRegistry& registry, const StatisticsCounters& counters, IMessageBox* report);

} // namespace k47
