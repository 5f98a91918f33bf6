// SPDX-License-Identifier: MIT
#pragma once
// The settings transfer reads g_Settings, g_ButtonMacroIds and the macro
// table on its own thread while the progress dialog's loop still delivers
// messages to the pages (changes their controls posted before, timers). The
// main window holds the settings for the transfer's whole length; a page
// asks before it writes them, so the transfer sends, and the completion
// saves, one consistent record.

namespace k47 {

// True while a TransferHold lives. User-interface thread only.
bool SettingsHeldByTransfer();

class TransferHold {
public:
    TransferHold();
    ~TransferHold();
    TransferHold(const TransferHold&) = delete;
    TransferHold& operator=(const TransferHold&) = delete;
};

} // namespace k47
