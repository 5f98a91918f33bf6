// SPDX-License-Identifier: MIT
// The macro page on a parent of the main window's size, with the macro
// library in memory: the event editor's key capture and its way out, quick
// pairs of clicks, the Modify-event road, deleting a macro and the repeat box
// at the start.
#include "pages/macros/macro_dlg.h"

#include "config/app_folder.h"
#include "config/button_setting.h"
#include "config/function_types.h"
#include "config/hook_switches.h"
#include "config/macro_library.h"
#include "config/macro_table.h"
#include "config/profile_entry.h"
#include "config/seams.h"
#include "fakes/fake_clock.h"
#include "fakes/memory_file_system.h"
#include "fakes/recording_message_box.h"
#include "fakes/scoped_chinese_ui.h"
#include "pages/model/macro_recorder.h"
#include "pages/page_harness.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace k47 {
namespace {

constexpr std::uint32_t kOwnMacro = 0x15000101;
constexpr std::uint32_t kOtherMacro = 0x15000202;
constexpr std::uint32_t kA = 'A', kB = 'B';

// Both ids serve only as distinct keys that FindMacro looks up in g_MacroTable. Nothing here reads
// their bits.
void PutMacro(std::size_t slot, std::uint32_t id, const char16_t* name,
              const std::vector<std::uint32_t>& events)
{
    // Writes the record straight into the global table, bypassing the page. The page therefore
    // finds it only through FillMacroList when Open runs.
    MacroRecord& r = g_MacroTable[slot];
    // The record size grows by four bytes per event: three events give 104 + 12 = 116.
    r.Size = 104 + 4 * std::uint32_t(events.size());
    r.Tag = kMacroTag;
    r.Id = id;
    // Every planted macro repeats three times, so a page opened on one shows "3" in the repeat
    // box.
    r.Repeat = 3;
    r.EventCount = std::uint32_t(events.size());
    std::copy(events.begin(), events.end(), r.Events);
    // Only the name's characters are copied. The terminating zero comes from the fixture
    // constructor's memset of the table.
    std::char_traits<char16_t>::copy(r.Name, name, std::char_traits<char16_t>::length(name));
}

// Reads the events back from the table rather than from the page, so a check passes only once the
// page has stored its change. It returns an empty vector when FindMacro gives a negative slot, as
// it does after a delete.
std::vector<std::uint32_t> StoredEvents(std::uint32_t id)
{
    const int slot = FindMacro(id);
    if (slot < 0)
        return {};
    const MacroRecord& r = g_MacroTable[slot];
    return std::vector<std::uint32_t>(r.Events, r.Events + r.EventCount);
}

class MacroDlgTest : public ::testing::Test {
protected:
    // Each test starts from an empty macro table and profile list, with every button given type 1.
    // The button settings are saved first so the destructor can put them back.
    MacroDlgTest()
    {
        std::memset(g_MacroTable, 0, sizeof g_MacroTable);
        std::memset(g_ProfileList, 0, sizeof g_ProfileList);
        m_savedButtons.assign(g_ButtonSettings, g_ButtonSettings + kButtonCount);
        for (std::size_t i = 0; i < kButtonCount; ++i)
            g_ButtonSettings[i].nType = 1;
        m_savedFolder = g_AppFolder;
        // The app folder is set before the macro file is placed, and MacroFilePath is only called
        // after that.
        g_AppFolder = u"C:\\K47\\";
        // The in-memory macro file holds zeros the size of the whole table, so the page finds a
        // file of the expected length.
        files.Put(MacroFilePath(), std::vector<std::uint8_t>(sizeof g_MacroTable, 0));
        // Ends any forwarding and clears the last hooked key, so a capture left by an earlier test
        // cannot reach this one.
        StopForwarding();
        g_LastHookKey = 0;
        g_LastHookFlags = 0;
    }
    ~MacroDlgTest() override
    {
        // The page is destroyed first, while the tables and button settings it may still read are
        // intact. Only then are they wiped and restored.
        harness.reset();
        std::memset(g_MacroTable, 0, sizeof g_MacroTable);
        std::copy(m_savedButtons.begin(), m_savedButtons.end(), g_ButtonSettings);
        g_AppFolder = m_savedFolder;
        StopForwarding();
    }
    // The page as the main window makes it: created, then game 21 listed.
    CMacroDlg& Open()
    {
        // Each call builds a fresh page. The language test opens twice, and a second Open replaces
        // the first harness.
        harness = std::make_unique<PageHarness<CMacroDlg>>();
        Page().FillMacroList(21);
        // Lets the messages posted during creation and listing settle before the caller checks
        // anything.
        PumpThroughPreTranslate();
        return Page();
    }
    CMacroDlg& Page() { return harness->page; }
    void Click(HWND control) { harness->Click(control); }
    // Types text into an edit control of the page through the program's
    // loop, as the characters the keyboard's presses make.
    void Type(HWND edit, const wchar_t* text)
    {
        ::SetFocus(edit);
        // Each character is posted rather than sent, with a repeat count of 1. Pumping through
        // PreTranslate then gives a running key capture the chance to take it first, as the
        // program's own loop would.
        for (const wchar_t* c = text; *c; ++c)
            ::PostMessageW(edit, WM_CHAR, WPARAM(*c), 1);
        PumpThroughPreTranslate();
    }

    test::MemoryFileSystem files;
    test::FakeClock clock;
    test::RecordingMessageBox messages;
    ScopedSeam<IFileSystem> filesSeam{&Seams::files, &files};
    ScopedSeam<IClock> clockSeam{&Seams::clock, &clock};
    ScopedSeam<IMessageBox> messagesSeam{&Seams::messages, &messages};
    // Held by pointer so a test can destroy and rebuild the page in the middle, as the
    // two-language loop does.
    std::unique_ptr<PageHarness<CMacroDlg>> harness;

private:
    std::vector<ButtonSetting> m_savedButtons;
    Text m_savedFolder;
};

TEST_F(MacroDlgTest, TheRepeatBoxShowsOneAtTheStartWithoutMacros)
{
    // The start state is checked under both UI languages, with the captions differing per
    // language.
    for (int chinese : {0, 1}) {
        const test::ScopedChineseUI language(chinese);
        CMacroDlg& page = Open();
        EXPECT_EQ(page.MacroList().GetCount(), 0);
        EXPECT_EQ(page.EventList().GetCount(), 0);
        EXPECT_EQ(page.RepeatBox().GetWindowText(), L"1");
        EXPECT_EQ(page.RecordButton().Caption(), chinese ? L"开始录制" : L"Start Record");
        EXPECT_EQ(page.GameButton().Caption(), chinese ? L"玩家自定义" : L"Customisze");
        // The page is destroyed while this pass's language scope is still alive, before the next
        // pass opens a page under the other language.
        harness.reset();
    }
}

TEST_F(MacroDlgTest, OpensOnTheLastMacroOfTheUsersOwnWithItsEvents)
{
    // Slot 0 holds the user's macro and slot 1 the other. The page opens on index 1, the last
    // listed, and shows that macro's three events and its repeat count of 3.
    PutMacro(0, kOwnMacro, u"First", {MacroEvent(kMacroEventPress, kA)});
    PutMacro(1, kOtherMacro, u"Second",
             {MacroEvent(kMacroEventPress, kB), MacroEvent(kMacroEventPause, 40),
              MacroEvent(kMacroEventRelease, kB)});
    CMacroDlg& page = Open();
    ASSERT_EQ(page.MacroList().GetCount(), 2);
    EXPECT_EQ(page.MacroList().GetCurSel(), 1);
    EXPECT_EQ(page.m_nSelectedMacro, 1);
    EXPECT_EQ(page.Events(),
              (std::vector<EventEntry>{{kEntryPress, kB}, {kEntryPause, 40}, {kEntryRelease, kB}}));
    EXPECT_EQ(page.RepeatBox().GetWindowText(), L"3");
}

// Insert event, the Key option, then Modify event with no event selected:
// forwarding ends, and the capture with it, so typing reaches the page again.
TEST_F(MacroDlgTest, KeyCaptureEndsWhenModifyEventFindsNothingSelected)
{
    PutMacro(0, kOwnMacro, u"Own",
             {MacroEvent(kMacroEventPress, kA), MacroEvent(kMacroEventRelease, kA)});
    CMacroDlg& page = Open();
    // Insert event followed by the Key option starts both the capture and the key forwarding that
    // the asserts check.
    Click(page.InsertEventButton());
    Click(page.KeyOption());
    ASSERT_TRUE(page.m_bCaptureKey);
    ASSERT_TRUE(ForwardsKeys());
    // Clearing the selection leaves Modify event with no event to work on.
    page.EventList().SetCurSel(-1);
    Click(page.ModifyEventButton());
    EXPECT_FALSE(ForwardsKeys());
    EXPECT_FALSE(page.m_bCaptureKey);
    // The repeat box takes typing; nothing is caught by a drawn mouse button.
    page.RepeatBox().SetWindowText(L"");
    // "42" arriving in the box shows the ended capture no longer swallows characters.
    Type(page.RepeatBox(), L"42");
    EXPECT_EQ(page.RepeatBox().GetWindowText(), L"42");
    // Were the capture still running, this click would set m_nCapturedKey and fill the key box.
    Click(page.MouseButton(0));
    EXPECT_EQ(page.m_nCapturedKey, 0u);
    EXPECT_EQ(page.KeyBox().GetWindowText(), L"");
}

// A capture whose forwarding the main window ended (hidden to the tray,
// minimised) swallows no typing.
TEST_F(MacroDlgTest, KeysReachThePageOnceForwardingHasEnded)
{
    PutMacro(0, kOwnMacro, u"Own", {MacroEvent(kMacroEventPress, kA)});
    CMacroDlg& page = Open();
    Click(page.InsertEventButton());
    Click(page.KeyOption());
    // The box is emptied so that any character getting past the capture would show.
    page.RepeatBox().SetWindowText(L"");
    Type(page.RepeatBox(), L"5");
    EXPECT_EQ(page.RepeatBox().GetWindowText(), L"") << "a key went past a running capture";
    // Does what the main window does when it hides or minimises; the capture flag itself is left
    // as it was.
    StopForwarding();
    Type(page.RepeatBox(), L"7");
    EXPECT_EQ(page.RepeatBox().GetWindowText(), L"7");
}

TEST_F(MacroDlgTest, ModifyEventReplacesTheSelectedKeyAndStoresIt)
{
    PutMacro(0, kOwnMacro, u"Own",
             {MacroEvent(kMacroEventPress, kA), MacroEvent(kMacroEventPause, 25),
              MacroEvent(kMacroEventRelease, kA)});
    CMacroDlg& page = Open();
    // Index 2 is the release of A.
    page.EventList().SetCurSel(2);
    Click(page.ModifyEventButton());
    // Modifying a key event shows the Key option already checked, hides the Pause option and
    // starts forwarding with no extra click.
    EXPECT_TRUE(::IsWindowVisible(page.KeyOption()));
    EXPECT_TRUE(page.KeyOption().GetCheck());
    EXPECT_FALSE(::IsWindowVisible(page.PauseOption()));
    EXPECT_TRUE(ForwardsKeys());
    // Feeds 'B' as if caught by the keyboard hook; the key box shows the key's name.
    harness->HookInput(kB, 0);
    EXPECT_EQ(page.KeyBox().GetWindowText(), L"B");
    // OK ends the capture and replaces only the selected entry. The press of A and the 25 ms pause
    // stay, both on the page and in the table.
    Click(page.KeyOkButton());
    EXPECT_FALSE(ForwardsKeys());
    EXPECT_FALSE(page.m_bCaptureKey);
    EXPECT_FALSE(::IsWindowVisible(page.KeyOption()));
    EXPECT_EQ(page.Events(),
              (std::vector<EventEntry>{{kEntryPress, kA}, {kEntryPause, 25}, {kEntryRelease, kB}}));
    EXPECT_EQ(StoredEvents(kOwnMacro),
              (std::vector<std::uint32_t>{MacroEvent(kMacroEventPress, kA),
                                          MacroEvent(kMacroEventPause, 25),
                                          MacroEvent(kMacroEventRelease, kB)}));

    // A pause modified to 300 ms.
    page.EventList().SetCurSel(1);
    // A pause under modification needs no key forwarding; the value typed into the pause box is
    // stored on OK.
    Click(page.ModifyEventButton());
    EXPECT_TRUE(page.PauseOption().GetCheck());
    EXPECT_FALSE(ForwardsKeys());
    Type(page.PauseBox(), L"300");
    Click(page.PauseOkButton());
    EXPECT_EQ(StoredEvents(kOwnMacro)[1], MacroEvent(kMacroEventPause, 300));
}

TEST_F(MacroDlgTest, DeletingAMacroNoButtonUsesRemovesIt)
{
    const test::ScopedChineseUI english(0);
    // Slots 0 and 3 leave a gap; the list still shows two macros and opens on the last, "Gone".
    PutMacro(0, kOwnMacro, u"Kept", {MacroEvent(kMacroEventPress, kA)});
    PutMacro(3, kOtherMacro, u"Gone", {MacroEvent(kMacroEventPress, kB)});
    CMacroDlg& page = Open();
    ASSERT_EQ(page.MacroList().GetCurSel(), 1);
    Click(page.DeleteMacroButton());
    // No button uses "Gone", so it goes without any message box. Its slot's tag is zeroed, and
    // "Kept" stays in slot 0.
    EXPECT_TRUE(messages.Boxes().empty());
    EXPECT_EQ(FindMacro(kOtherMacro), -1);
    EXPECT_EQ(g_MacroTable[3].Tag, 0u);
    EXPECT_EQ(FindMacro(kOwnMacro), 0);
    ASSERT_EQ(page.MacroList().GetCount(), 1);
    EXPECT_EQ(page.MacroList().GetText(0), L"Kept");
    // After the delete the event list is empty rather than showing "Kept"'s one event.
    EXPECT_EQ(page.EventList().GetCount(), 0);

    // The one a button uses is refused with the message and stays.
    g_ButtonSettings[2].nType = kTypeMacro;
    g_ButtonSettings[2].nMacroId = kOwnMacro;
    page.MacroList().SetCurSel(0);
    Click(page.DeleteMacroButton());
    // Exactly one box is shown, with the English text because the language scope above is English.
    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_EQ(messages.Boxes()[0].text, u"The macro is being applied and cannot be deleted!");
    EXPECT_EQ(FindMacro(kOwnMacro), 0);
    EXPECT_EQ(page.MacroList().GetCount(), 1);
}

// Every click of a quick pair counts: the delay box is back as it was, and
// the drawn mouse button gives two presses and releases to a recording.
TEST_F(MacroDlgTest, AQuickPairOfClicksIsTwoClicks)
{
    PutMacro(0, kOwnMacro, u"Own", {MacroEvent(kMacroEventPress, kA)});
    CMacroDlg& page = Open();
    // The pair toggles the box twice and leaves it unticked; a single click then ticks it.
    harness->DoubleClick(page.DelayBox());
    EXPECT_FALSE(page.DelayBox().GetCheck());
    Click(page.DelayBox());
    ASSERT_TRUE(page.DelayBox().GetCheck());

    // The first click on the record button starts recording and the second stops it.
    Click(page.RecordButton());
    ASSERT_TRUE(page.m_bRecording);
    // Both clicks of the fast pair on the drawn mouse button are recorded. Each gives a press and
    // a release, with the value 1.
    harness->DoubleClick(page.MouseButton(0));
    PumpThroughPreTranslate();
    EXPECT_EQ(page.Events(),
              (std::vector<EventEntry>{
                  {kEntryPress, 1}, {kEntryRelease, 1}, {kEntryPress, 1}, {kEntryRelease, 1}}));
    Click(page.RecordButton());
    EXPECT_FALSE(page.m_bRecording);
    // Four events are stored, not five: the recording replaces the macro's one press instead of
    // adding to it.
    EXPECT_EQ(StoredEvents(kOwnMacro).size(), 4u);
}

} // namespace
} // namespace k47
