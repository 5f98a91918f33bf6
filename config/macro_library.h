// SPDX-License-Identifier: MIT
#pragma once
// The macro library on disk: "Macro.cfg" in the application folder holds
// g_MacroTable byte for byte and is rewritten in full after every change.
// Files go through ProcessSeams().files, time through .clock and messages
// through .messages. The table lives on the user-interface thread; once the
// save worker runs, its writes happen on that worker from a copy.

#include <cstdint>
#include <functional>
#include <vector>

#include "config/built_macro.h"
#include "config/coalescing_saver.h"
#include "config/text.h"

namespace k47 {

class IFileSystem;

// g_AppFolder + "Macro.cfg".
Text MacroFilePath();

// Reads the file into the zeroed table, at most the table's size; a shorter
// file leaves the rest free. A missing file shows str_msg2 with the path; a
// file that cannot be read in full is reported and the table stays zero.
// False unless the table holds the file.
bool LoadMacroFile();

// A burst of edits is written once, when the edits pause, at the latest two
// seconds after the first of them.
constexpr SaveTiming kMacroSaveTiming{400, 2000};

// Writes size bytes of the table as the whole file at path, replacing it in
// one step: the file holds its old content or the new one, never a part.
// Runs on any thread.
SaveResult WriteMacroFile(IFileSystem& files, TextView path, const void* table, std::size_t size);

// Tells the user what a write of the file came to: a file that was missing
// (the platform message box, owned by the main window), then a failure. The
// table keeps the change for the next save. Nothing for a plain success.
void ReportMacroSave(TextView path, const SaveResult& result);

// Saves the whole table. While the save worker runs, the table is copied and
// the write happens on the worker (failures come to its reporter); otherwise
// it is written and reported at once. True unless a write at once failed.
bool SaveMacroFile();

// Moves the saves of the table off the calling thread (see above). report runs
// on the worker after each write and is handed to ReportMacroSave on the
// user-interface thread.
void StartMacroSaveWorker(CoalescingSaver::Reporter report, SaveTiming timing = kMacroSaveTiming);

// Writes what the worker still holds, waits for it, reports a failure and
// stops the worker; later saves are written at once. Called when the program
// ends, whichever way. True when the file holds the table's last save.
bool FinishMacroSaves();

// Puts a built macro and its first EventCount words of events into the slot
// of its Id, or into the first slot whose Tag is 0, then saves. Refused (false,
// nothing changes) for no macro, a Size below 108, a wrong tag, more than 1000
// events or fewer words in events than EventCount; false too when every slot
// is taken.
bool StoreMacro(const BuiltMacro* macro, const std::vector<std::uint32_t>& events);

// Clears the first slot holding id, if any, and saves either way.
void DeleteMacro(std::uint32_t id);

} // namespace k47
