// SPDX-License-Identifier: MIT
#pragma once
// The main window's page table.

namespace k47 {

class CPageHost;
class StatisticsBook;

// Adds a row for each page of the main window, in the order of creation and
// teardown. statistics: the application's counts, which the statistics page
// shows.
void AddMainPages(CPageHost& host, StatisticsBook& statistics);

} // namespace k47
