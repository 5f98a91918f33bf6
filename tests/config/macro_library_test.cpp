// SPDX-License-Identifier: MIT
#include "config/macro_library.h"

#include <gtest/gtest.h>

#include <functional>

#include "config/file_image.h"
#include "config/file_messages.h"
#include "config/text_format.h"
#include "fakes/settings_world.h"

namespace k47 {
namespace {

using test::RecordingMessageBox;

constexpr std::size_t kFileSize = 2052000;
constexpr TextView kMacroFile = u"C:\\K47\\Macro.cfg";

class MacroLibraryTest : public test::SettingsWorld {
protected:
    // Table copies the raw bytes of g_MacroTable, so any slot change shows up when compared with
    // the file or with zeros.
    static std::vector<std::uint8_t> Table() { return Bytes(g_MacroTable, sizeof g_MacroTable); }
    // Contents is dereferenced unchecked, so call OnDisk only once the macro file exists.
    const std::vector<std::uint8_t>& OnDisk() const { return *files.Contents(kMacroFile); }

    // A built macro of count events: presses of keys 'A', 'B', ...
    struct Built {
        BuiltMacro head{};
        std::vector<std::uint32_t> events;
    };
    static Built Make(std::uint32_t id, std::size_t count, const char16_t* name = u"Macro")
    {
        Built built;
        built.head.Size = std::uint32_t(104 + 4 * count);
        built.head.Tag = kMacroTag;
        built.head.Id = id;
        built.head.Repeat = 3;
        CopyToField(name, built.head.Name, kMacroNameUnits);
        built.head.EventCount = std::uint32_t(count);
        for (std::size_t i = 0; i < count; ++i)
            built.events.push_back(MacroEvent(kMacroEventPress, 0x41 + std::uint32_t(i % 26)));
        return built;
    }
    // The header and the event words are passed separately, which lets a case make them disagree,
    // as in "fewer words than counted".
    static bool Store(const Built& built) { return StoreMacro(&built.head, built.events); }
};

TEST_F(MacroLibraryTest, MissingFileAtStartUp)
{
    // With no file the load fails, shows one mode-0 box naming the path, and leaves no macros
    // listed for game 21.
    EXPECT_FALSE(LoadMacroFile());
    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_EQ(messages.Boxes()[0].text, u"Missing: C:\\K47\\Macro.cfg");
    EXPECT_EQ(messages.Boxes()[0].mode, 0);
    EXPECT_TRUE(ListMacrosOfGame(21).empty());

    // The first store announces the missing file, then creates it in full.
    ASSERT_TRUE(Store(Make(0x15000001, 2)));
    ASSERT_EQ(messages.Boxes().size(), 2u);
    EXPECT_EQ(messages.Boxes()[1].text, FormatWithText(kMissingPathText, kMacroFile));
    EXPECT_EQ(messages.Boxes()[1].caption, u"Info");
    ASSERT_TRUE(files.Exists(kMacroFile));
    // The new file holds the whole table, not just the slot that was stored.
    EXPECT_EQ(OnDisk().size(), kFileSize);
    EXPECT_EQ(OnDisk(), Table());
    // The first store lands in slot 0 because every slot was free.
    EXPECT_EQ(g_MacroTable[0].Id, 0x15000001u);
}

TEST_F(MacroLibraryTest, FileOfAnySizeLoadsUnexamined)
{
    // Sizes run from empty, through three 4104-byte steps plus 10, to exact and over-long; a short
    // file is zero-filled up to kFileSize and a long one cut at it, with no message.
    for (std::size_t size :
         {std::size_t(0), std::size_t(3 * 4104 + 10), kFileSize, kFileSize + 100}) {
        SCOPED_TRACE(size);
        std::vector<std::uint8_t> content(size);
        for (std::size_t i = 0; i < size; ++i)
            content[i] = std::uint8_t(i * 13 + 1);
        files.Put(kMacroFile, content);
        ASSERT_TRUE(LoadMacroFile());
        auto want = content;
        want.resize(kFileSize, 0);
        EXPECT_EQ(Table(), want);
    }
    EXPECT_TRUE(messages.Boxes().empty());
}

TEST_F(MacroLibraryTest, FileThatCannotBeReadLeavesTheTableEmpty)
{
    // Each case injects one fault into an otherwise good file filled with 0x5A and lists the boxes
    // it should show; a refused open shows none.
    struct Case {
        const char* name;
        std::function<void(test::MemoryFileSystem&)> inject;
        std::vector<Text> shown;
    } cases[] = {
        {"read fails",
         [](auto& f) { f.FailReadsAfter(kMacroFile, 5000, win::kReadFault); },
         {FormatWithText(kReadFailedText, kMacroFile)}},
        {"read ends early",
         [](auto& f) { f.FailReadsAfter(kMacroFile, 5000, win::kSuccess); },
         {FormatWithText(kReadFailedText, kMacroFile)}},
        {"open refused", [](auto& f) { f.FailOpen(kMacroFile, win::kAccessDenied); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh disk and message box per case, installed through ScopedSeam, keep one case's
        // fault out of the next.
        test::MemoryFileSystem disk;
        RecordingMessageBox boxes;
        ScopedSeam<IFileSystem> seam(&Seams::files, &disk);
        ScopedSeam<IMessageBox> shown(&Seams::messages, &boxes);
        disk.Put(kMacroFile, std::vector<std::uint8_t>(kFileSize, 0x5A));
        c.inject(disk);
        EXPECT_FALSE(LoadMacroFile());
        // Even after 5000 bytes have been read, a failed or short read leaves the table all zeros,
        // not partly filled.
        EXPECT_EQ(Table(), std::vector<std::uint8_t>(kFileSize, 0));
        EXPECT_EQ(Texts(boxes.Boxes()), c.shown);
        // No handle stays open on any of these failure paths.
        EXPECT_EQ(disk.OpenHandles(), 0u);
    }
}

TEST_F(MacroLibraryTest, SaveRewritesTheWholeFileWithoutPauses)
{
    // The old file is only 100 bytes, so equality afterwards shows the save wrote the full image
    // rather than patching in place.
    files.Put(kMacroFile, std::vector<std::uint8_t>(100, 1));
    // A change in the last slot proves the save reaches the end of the table.
    g_MacroTable[499].Name[39] = u'z';
    EXPECT_TRUE(SaveMacroFile());
    EXPECT_EQ(OnDisk(), Table());
    EXPECT_TRUE(clock.Sleeps().empty());
    // No replacement file is left beside the target after a successful save.
    EXPECT_FALSE(files.Exists(ReplacementPath(kMacroFile)));
    EXPECT_TRUE(messages.Boxes().empty());
}

TEST_F(MacroLibraryTest, FailedSaveKeepsTheFileAndSaysSo)
{
    const Text written = FormatWithText(kWriteFailedText, kMacroFile);
    const Text missing = FormatWithText(kMissingPathText, kMacroFile);
    // exists chooses whether the old file is present; shown lists every box in order, and a
    // missing file is always announced before the failure itself.
    struct Case {
        const char* name;
        bool exists;
        std::function<void(test::MemoryFileSystem&)> inject;
        std::vector<Text> shown;
    } cases[] = {
        {"missing, folder denied",
         false,
         [](auto& f) { f.DenyWritesIn(u"C:\\K47"); },
         {missing, Text(kNoPermissionText)}},
        {"missing, disk full",
         false,
         [](auto& f) { f.FailWritesAfter(1000, win::kDiskFull); },
         {missing, written}},
        {"read-only", true, [](auto& f) { f.SetReadOnly(kMacroFile); }, {written}},
        {"disk full part-way",
         true,
         [](auto& f) { f.FailWritesAfter(100000, win::kDiskFull); },
         {written}},
        {"write stops", true, [](auto& f) { f.FailWritesAfter(4104, win::kSuccess); }, {written}},
        {"flush fails", true, [](auto& f) { f.FailFlush(win::kWriteFault); }, {written}},
        {"replace fails", true, [](auto& f) { f.FailReplace(win::kAccessDenied); }, {written}},
    };
    // 0x33 differs from every table byte the cases write, so any partial overwrite of the kept
    // file would show.
    const std::vector<std::uint8_t> old(kFileSize, 0x33);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::MemoryFileSystem disk;
        RecordingMessageBox boxes;
        ScopedSeam<IFileSystem> seam(&Seams::files, &disk);
        ScopedSeam<IMessageBox> shown(&Seams::messages, &boxes);
        // The folder exists in every case, so only the injected fault stops the save.
        disk.AddFolder(u"C:\\K47");
        if (c.exists)
            disk.Put(kMacroFile, old);
        c.inject(disk);
        g_MacroTable[0].Size = 120;

        EXPECT_FALSE(SaveMacroFile());
        EXPECT_EQ(Texts(boxes.Boxes()), c.shown);
        if (c.exists) {
            EXPECT_EQ(*disk.Contents(kMacroFile), old);
        } else {
            EXPECT_FALSE(disk.Exists(kMacroFile));
        }
        EXPECT_FALSE(disk.Exists(ReplacementPath(kMacroFile)));
        EXPECT_EQ(g_MacroTable[0].Size, 120u); // the table keeps the change
    }
}

TEST_F(MacroLibraryTest, WorkerWritesABurstOnceWhenTheProgramEnds)
{
    // The file starts with old content so that a single rewrite is visible through ChangeCount.
    const std::vector<std::uint8_t> old(kFileSize, 0x33);
    files.Put(kMacroFile, old);
    std::vector<std::int32_t> reported;
    // The fake clock stands still: only the end of the program writes.
    StartMacroSaveWorker([&](const SaveResult& r) { reported.push_back(r.error); });
    for (std::uint32_t repeat : {7u, 70u, 700u, 7000u, 65533u}) {
        Built built = Make(0x15000001, 3);
        built.head.Repeat = repeat;
        ASSERT_TRUE(Store(built));
    }
    ASSERT_TRUE(Store(Make(0x15000002, 1)));
    DeleteMacro(0x15000002);
    EXPECT_EQ(files.ChangeCount(kMacroFile), 0);

    // Finishing writes the queued burst once, with the last Repeat (65533) in slot 0 and no
    // sleeps.
    EXPECT_TRUE(FinishMacroSaves());
    EXPECT_EQ(files.ChangeCount(kMacroFile), 1);
    EXPECT_EQ(OnDisk(), Table());
    EXPECT_EQ(g_MacroTable[0].Repeat, 65533u);
    EXPECT_TRUE(reported.empty());
    EXPECT_TRUE(messages.Boxes().empty());
    EXPECT_TRUE(clock.Sleeps().empty());

    // Once the worker has ended, saves are written at once again.
    g_MacroTable[0].Repeat = 9;
    EXPECT_TRUE(SaveMacroFile());
    EXPECT_EQ(OnDisk(), Table());
}

TEST_F(MacroLibraryTest, WorkerFailureAtTheEndIsShownAndTheFileKept)
{
    const std::vector<std::uint8_t> old(kFileSize, 0x33);
    files.Put(kMacroFile, old);
    // The callback fails the test if called: the failure of the final write is shown as a box
    // instead.
    StartMacroSaveWorker([](const SaveResult&) { ADD_FAILURE() << "reported twice"; });
    ASSERT_TRUE(Store(Make(0x15000001, 3)));
    // The fault is injected after the store, so only the write done at the end meets the full
    // disk.
    files.FailWritesAfter(100000, win::kDiskFull);
    EXPECT_FALSE(FinishMacroSaves());
    EXPECT_EQ(OnDisk(), old);
    EXPECT_FALSE(files.Exists(ReplacementPath(kMacroFile)));
    EXPECT_EQ(Shown(), std::vector<Text>{FormatWithText(kWriteFailedText, kMacroFile)});
    // The worker's own failures reach the same message.
    ReportMacroSave(kMacroFile, SaveResult{win::kAccessDenied, true});
    EXPECT_EQ(Shown().size(), 3u);
    EXPECT_EQ(Shown()[1], FormatWithText(kMissingPathText, kMacroFile));
    EXPECT_EQ(Shown()[2], kNoPermissionText);
}

TEST_F(MacroLibraryTest, BadBuiltMacrosAreRefused)
{
    files.Put(kMacroFile, std::vector<std::uint8_t>(kFileSize, 0));
    // Each case spoils one part of a good five-event macro; the table must stay all zeros and the
    // file unwritten.
    struct Case {
        const char* name;
        std::function<void(Built&)> spoil;
    } cases[] = {
        {"size below 108", [](Built& b) { b.head.Size = 107; }},
        {"wrong tag", [](Built& b) { b.head.Tag = 0xE8E70010; }},
        {"more than 1000 events", [](Built& b) { b = Make(b.head.Id, 1001); }},
        {"fewer words than counted", [](Built& b) { b.events.pop_back(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Built built = Make(0x15000001, 5);
        c.spoil(built);
        EXPECT_FALSE(Store(built));
        EXPECT_EQ(Table(), std::vector<std::uint8_t>(kFileSize, 0));
    }
    // A null header is refused as well.
    EXPECT_FALSE(StoreMacro(nullptr, {}));
    EXPECT_EQ(files.ChangeCount(kMacroFile), 0);

    // A full slot's worth is fine, and ends exactly at the slot's name.
    ASSERT_TRUE(Store(Make(0x15000002, 1000, u"Long")));
    // 999 % 26 is 11, so the last event presses 0x4C.
    EXPECT_EQ(g_MacroTable[0].Events[999], MacroEvent(kMacroEventPress, 0x41 + 999 % 26));
    EXPECT_EQ(FieldText(g_MacroTable[0].Name, kMacroNameUnits), u"Long");
    EXPECT_EQ(g_MacroTable[1].Size, 0u);
}

TEST_F(MacroLibraryTest, StoreReplacesItsIdOrTakesTheFirstFreeTag)
{
    files.Put(kMacroFile, std::vector<std::uint8_t>(kFileSize, 0));
    // Slot 0 holds another id; slot 1 has a Size but a zero tag, so it counts as free; slots 3 and
    // 4 share one id.
    g_MacroTable[0] = {120, kMacroTag, 0x15000009, 0, 1, 1, {}, {}};
    g_MacroTable[1].Size = 200; // listed, yet free by its tag
    g_MacroTable[1].Events[7] = 0xDEAD;
    g_MacroTable[3] = {120, kMacroTag, 0x15000001, 0, 1, 1, {}, {}};
    g_MacroTable[4] = {120, kMacroTag, 0x15000001, 0, 1, 1, {}, {}};

    // An existing id: its first slot, events past the new count cleared.
    for (std::uint32_t i = 0; i < 10; ++i)
        g_MacroTable[3].Events[i] = 0xC0000041;
    Built small = Make(0x15000001, 2, u"Again");
    small.head.Repeat = kMacroSinglePress;
    ASSERT_TRUE(Store(small));
    const MacroRecord& again = g_MacroTable[3];
    // 104 + 4 * 2 = 112.
    EXPECT_EQ(again.Size, 112u);
    EXPECT_EQ(again.Tag, kMacroTag);
    EXPECT_EQ(again.EventCount, 2u);
    EXPECT_EQ(again.Repeat, kMacroSinglePress);
    EXPECT_EQ(again.Events[1], MacroEvent(kMacroEventPress, 0x42));
    // Every word past the new count, up to at least index 9, is zeroed when an id's slot is
    // replaced.
    EXPECT_EQ(again.Events[2], 0u);
    EXPECT_EQ(again.Events[9], 0u);
    EXPECT_EQ(FieldText(again.Name, kMacroNameUnits), u"Again");
    EXPECT_EQ(g_MacroTable[4].EventCount, 1u); // the second copy is left alone

    // A new id: the first slot whose tag is 0; words past the new ones stay.
    ASSERT_TRUE(Store(Make(0x15000002, 3, u"New")));
    // Slot 1 is chosen over slot 2, both free by tag, since it comes first; its Size of 200 does
    // not make it used.
    EXPECT_EQ(g_MacroTable[1].Id, 0x15000002u);
    EXPECT_EQ(g_MacroTable[1].EventCount, 3u);
    EXPECT_EQ(g_MacroTable[1].Events[7], 0xDEADu);
    EXPECT_EQ(OnDisk(), Table());
    // Each successful store saves once, so two stores give two changes.
    EXPECT_EQ(files.ChangeCount(kMacroFile), 2);
}

TEST_F(MacroLibraryTest, FullTableStoresNothingAndWritesNothing)
{
    // Every slot gets a distinct id and the full tag, leaving no free slot.
    for (std::size_t i = 0; i < kMacroSlots; ++i)
        g_MacroTable[i] = {108, kMacroTag, 0x15000000 + std::uint32_t(i), 0, 1, 1, {}, {}};
    files.Put(kMacroFile, Table());
    const auto before = Table();
    // A new id fails with the table, file and message boxes all untouched.
    EXPECT_FALSE(Store(Make(0x15FFFFFF, 1)));
    EXPECT_EQ(Table(), before);
    EXPECT_EQ(files.ChangeCount(kMacroFile), 0);
    EXPECT_TRUE(messages.Boxes().empty());
    // Its own id still finds its slot.
    EXPECT_TRUE(Store(Make(0x15000007, 1)));
}

TEST_F(MacroLibraryTest, DeleteClearsTheFirstSlotAndAlwaysSaves)
{
    files.Put(kMacroFile, std::vector<std::uint8_t>(kFileSize, 0));
    // "One" lands in slot 0 and "Two" in slot 1; slot 2 then gets a copy of slot 0.
    ASSERT_TRUE(Store(Make(0x15000001, 4, u"One")));
    ASSERT_TRUE(Store(Make(0x15000002, 4, u"Two")));
    g_MacroTable[2] = g_MacroTable[0]; // a duplicate id further on
    const int before = files.ChangeCount(kMacroFile);

    DeleteMacro(0x15000001);
    // Delete zeroes the whole record of the first matching slot, not just its tag, and leaves the
    // later duplicate in place.
    EXPECT_EQ(Bytes(&g_MacroTable[0], sizeof(MacroRecord)),
              std::vector<std::uint8_t>(sizeof(MacroRecord), 0));
    EXPECT_FALSE(IsMacroSlotUsed(g_MacroTable[0]));
    EXPECT_EQ(g_MacroTable[2].Id, 0x15000001u);
    // The list returns the used slots in slot order.
    EXPECT_EQ(ListMacrosOfGame(21), (std::vector<std::size_t>{1, 2}));
    EXPECT_EQ(files.ChangeCount(kMacroFile), before + 1);

    // Deleting an id that is in no slot still saves the file.
    DeleteMacro(0x15ABCDEF);
    EXPECT_EQ(files.ChangeCount(kMacroFile), before + 2);
    EXPECT_EQ(OnDisk(), Table());
}

} // namespace
} // namespace k47
