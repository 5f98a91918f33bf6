// SPDX-License-Identifier: MIT
// libFuzzer target: "Macro.cfg" as it may be found on disk, loaded at start-up
// and then read the ways the program reads it: the lists of every game, the
// editor's entries and texts, and the encoding for the mouse.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "config/app_folder.h"
#include "config/macro_library.h"
#include "config/macro_table.h"
#include "config/seams.h"
#include "device/macro_encoder.h"
#include "fakes/fake_clock.h"
#include "fakes/memory_file_system.h"
#include "fakes/recording_message_box.h"
#include "pages/model/game_macro_list.h"
#include "pages/model/macro_events.h"

namespace {

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "macro file: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    k47::test::MemoryFileSystem disk;
    k47::test::FakeClock clock;
    k47::test::RecordingMessageBox messages;
    k47::ScopedSeam<k47::IFileSystem> files(&k47::Seams::files, &disk);
    k47::ScopedSeam<k47::IClock> clocks(&k47::Seams::clock, &clock);
    k47::ScopedSeam<k47::IMessageBox> boxes(&k47::Seams::messages, &messages);
    k47::g_AppFolder = u"C:\\K47\\";
    disk.Put(k47::MacroFilePath(), std::vector<std::uint8_t>(data, data + size));

    if (!k47::LoadMacroFile())
        return 0;
    // Every game number the file names, and the user's own.
    bool named[256] = {};
    named[21] = true;
    for (const k47::MacroRecord& slot : k47::g_MacroTable)
        if (k47::IsMacroSlotUsed(slot))
            named[k47::MacroGame(slot.Id)] = true;
    for (std::uint32_t game = 0; game < 256; ++game) {
        if (!named[game])
            continue;
        for (std::size_t slot : k47::ListMacrosOfGame(game)) {
            const k47::MacroRecord& macro = k47::g_MacroTable[slot];
            if (k47::FindMacro(macro.Id) < 0)
                Fail("a listed macro that cannot be found");
            const k47::MacroEntries shown = k47::EntriesOfMacro(macro);
            if (shown.entries.size() > macro.EventCount && shown.entries.size() > 1000)
                Fail("more entries than events");
            for (const k47::EventEntry& entry : shown.entries)
                k47::EntryText(entry);
            k47::RepeatBoxText(macro.Repeat);
            k47::MacroBuffer buffer;
            if (k47::EncodeMacro(macro, buffer) > k47::kMacroMaxUnits)
                Fail("an encoding longer than the mouse's buffer");
        }
        if (game >= 1 && game <= 21)
            k47::GameMacroEntries(game);
    }
    return 0;
}
