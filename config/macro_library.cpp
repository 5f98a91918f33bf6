// SPDX-License-Identifier: MIT
#include "config/macro_library.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "config/app_folder.h"
#include "config/file_image.h"
#include "config/file_messages.h"
#include "config/lang_text.h"
#include "config/macro_table.h"
#include "config/message_box.h"
#include "config/seams.h"
#include "config/text_format.h"

namespace k47 {

namespace {

// A missing file and a missing folder on the way both count as "missing". For example, if the
// application folder does not exist, the open gives kPathNotFound and is treated the same as
// kFileNotFound.
bool IsMissing(std::int32_t error)
{
    return error == win::kFileNotFound || error == win::kPathNotFound;
}

// The worker while it runs; touched only on the user-interface thread.
std::unique_ptr<CoalescingSaver>& SaveWorker()
{
    // An empty pointer means no worker runs. SaveMacroFile uses that to choose between handing the
    // table to the worker and writing it at once.
    static std::unique_ptr<CoalescingSaver> worker;
    return worker;
}

} // namespace

Text MacroFilePath()
{
    return g_AppFolder + u"Macro.cfg";
}

bool LoadMacroFile()
{
    const Text path = MacroFilePath();
    // The table is zeroed first, so a file shorter than the table leaves the remaining slots with
    // Tag 0, which StoreMacro treats as free.
    std::memset(g_MacroTable, 0, sizeof g_MacroTable);
    FileReadResult read =
        ReadFileImage(*ProcessSeams().files, path, g_MacroTable, sizeof g_MacroTable);
    // Success needs both an opened file and a complete read.
    if (read.opened && read.error == win::kSuccess)
        return true;
    IMessageBox& messages = *ProcessSeams().messages;
    if (read.opened) {
        // The read stopped early, so whatever bytes arrived are cleared again and the table is not
        // left half loaded.
        std::memset(g_MacroTable, 0, sizeof g_MacroTable);
        messages.ShowInfoMessage(FormatWithText(kReadFailedText, path), 0);
    } else if (IsMissing(read.error)) {
        messages.ShowInfoMessage(FormatWithText(LangTextOf("str_msg2"), path), 0);
    }
    return false;
}

SaveResult WriteMacroFile(IFileSystem& files, TextView path, const void* table, std::size_t size)
{
    SaveResult result;
    {
        // The probe handle is closed at the end of this block, before WriteFileImage replaces the
        // file, so it is not held open during the replacement.
        File existing(files);
        result.error = existing.Open(path, FileAccess::ReadWriteExisting);
    }
    // A file that exists but cannot be opened for writing is left alone.
    result.wasMissing = IsMissing(result.error);
    // The file is written only when the probe opened it or found it missing. Any other probe error
    // is returned as it is, with no write.
    if (result.error == win::kSuccess || result.wasMissing)
        result.error = WriteFileImage(files, path, table, size);
    return result;
}

void ReportMacroSave(TextView path, const SaveResult& result)
{
    IMessageBox& messages = *ProcessSeams().messages;
    // The missing-file notice is shown even when the write then succeeds.
    if (result.wasMissing)
        messages.ShowPlatformMessage(FormatWithText(kMissingPathText, path), kInfoCaption);
    if (result.error == win::kSuccess)
        return;
    if (result.wasMissing && result.error == win::kAccessDenied)
        messages.ShowInfoMessage(kNoPermissionText, 0);
    else
        messages.ShowInfoMessage(FormatWithText(kWriteFailedText, path), 0);
}

bool SaveMacroFile()
{
    // While the worker exists, the table's bytes are handed to it and true is returned at once;
    // the result of that write comes later through the reporter.
    if (const auto& worker = SaveWorker()) {
        worker->Submit(g_MacroTable, sizeof g_MacroTable);
        return true;
    }
    const Text path = MacroFilePath();
    const SaveResult result =
        WriteMacroFile(*ProcessSeams().files, path, g_MacroTable, sizeof g_MacroTable);
    ReportMacroSave(path, result);
    return result.error == win::kSuccess;
}

void StartMacroSaveWorker(CoalescingSaver::Reporter report, SaveTiming timing)
{
    // Any earlier worker first writes what it still holds and reports it, so no pending save is
    // lost when the new worker takes its place.
    FinishMacroSaves();
    // The path is fixed for the run; the worker writes with the seams of now.
    SaveWorker() = std::make_unique<CoalescingSaver>(
        *ProcessSeams().clock, timing,
        [files = ProcessSeams().files,
         path = MacroFilePath()](const std::vector<std::uint8_t>& data) {
            // The lambda holds its own file-system pointer and path captured at start, so later
            // changes to the seams do not affect this worker.
            return WriteMacroFile(*files, path, data.data(), data.size());
        },
        std::move(report));
}

bool FinishMacroSaves()
{
    // The worker is moved out of the static first, so SaveWorker() is already empty while it
    // flushes, and any save from then on is written at once.
    std::unique_ptr<CoalescingSaver> worker = std::move(SaveWorker());
    if (!worker)
        return true;
    // Flush writes any pending copy, waits for it and returns that write's result. The worker is
    // destroyed before the outcome is reported.
    const SaveResult result = worker->Flush();
    worker.reset();
    ReportMacroSave(MacroFilePath(), result);
    return result.error == win::kSuccess;
}

bool StoreMacro(const BuiltMacro* macro, const std::vector<std::uint32_t>& events)
{
    // Only the top 16 bits of Tag are compared with kMacroTag; the low 16 bits may differ.
    if (!macro || macro->Size < kBuiltMacroMinSize || (macro->Tag >> 16) != (kMacroTag >> 16))
        return false;
    // A slot holds 1000 events; a longer macro is refused whole rather than cut
    // off between a press and its release.
    if (macro->EventCount > kMacroMaxEvents || macro->EventCount > events.size())
        return false;

    int slot = FindMacro(macro->Id);
    const bool replacing = slot >= 0;
    if (!replacing) {
        // Stops at the first slot whose Tag is 0.
        for (std::size_t i = 0; i < kMacroSlots && slot < 0; ++i) {
            if (g_MacroTable[i].Tag == 0)
                slot = int(i);
        }
        if (slot < 0)
            return false;
    }

    MacroRecord& record = g_MacroTable[slot];
    if (replacing)
        std::memset(record.Events, 0, sizeof record.Events);
    // The checks above guarantee that events holds at least EventCount words and that EventCount
    // is at most 1000.
    std::copy(events.begin(), events.begin() + macro->EventCount, record.Events);
    record.Id = macro->Id;
    record.EventCount = macro->EventCount;
    record.Repeat = macro->Repeat;
    record.Reserved = macro->Reserved;
    std::memcpy(record.Name, macro->Name, sizeof record.Name);
    record.Size = macro->Size;
    record.Tag = macro->Tag;
    // The result of the save is not passed on. True means the table holds the macro; a failed
    // write is reported by SaveMacroFile itself.
    SaveMacroFile();
    return true;
}

void DeleteMacro(std::uint32_t id)
{
    int slot = FindMacro(id);
    // Zeroing the whole record sets Tag to 0, which marks the slot free for StoreMacro.
    if (slot >= 0)
        std::memset(&g_MacroTable[slot], 0, sizeof g_MacroTable[slot]);
    // Saves even when no slot held id.
    SaveMacroFile();
}

} // namespace k47
