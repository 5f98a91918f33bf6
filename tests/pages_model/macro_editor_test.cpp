// SPDX-License-Identifier: MIT
#include "pages/model/macro_editor.h"

#include "config/chinese_ui.h"
#include "config/game_names.h"
#include "pages/model/game_menu_texts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <utility>

namespace k47 {
namespace {

// Two distinct key codes used as the caught key in editor inputs.
constexpr std::uint32_t kA = 0x41, kB = 0x42;

// A key input carries the caught code and an empty box text. A code of 0 means no key was caught.
EditorInput Key(std::uint32_t k)
{
    return {EditorOption::Key, k, {}};
}
// A pause input carries only the box text, which InsertEvent and ModifyEvent parse as
// milliseconds.
EditorInput Pause(const char16_t* box)
{
    return {EditorOption::Pause, 0, box};
}

// A key goes in as a press and release pair before the selected entry, and the result is the index
// of the inserted release. In the first case the pair lands at 2 and 3, so 3 is returned. A pause
// is added into the pause at the selection or just above it, and the result is that pause's index.
// Each refusal returns -1 and leaves the list as it was.
TEST(MacroEditor, InsertsKeysAndPauses)
{
    const std::vector<EventEntry> base = {PressEntry(kA), PauseEntry(200), ReleaseEntry(kA)};
    struct Case {
        const char* what;
        int selected;
        EditorInput input;
        std::vector<EventEntry> out;
        int select;
    };
    const Case cases[] = {
        {"key pair before the selection",
         2,
         Key(kB),
         {PressEntry(kA), PauseEntry(200), PressEntry(kB), ReleaseEntry(kB), ReleaseEntry(kA)},
         3},
        {"key at the top",
         0,
         Key(kB),
         {PressEntry(kB), ReleaseEntry(kB), PressEntry(kA), PauseEntry(200), ReleaseEntry(kA)},
         1},
        {"no key caught", 2, Key(0), base, -1},
        {"no selection", -1, Key(kB), base, -1},
        {"pause into the pause above",
         2,
         Pause(u"300"),
         {PressEntry(kA), PauseEntry(500), ReleaseEntry(kA)},
         1},
        {"pause into the selected pause",
         1,
         Pause(u"300"),
         {PressEntry(kA), PauseEntry(500), ReleaseEntry(kA)},
         1},
        {"no pause at the top", 0, Pause(u"300"), base, -1},
        {"pause not a number", 2, Pause(u"3a"), base, -1},
        {"empty pause box", 2, Pause(u""), base, -1},
        {"no option", 2, EditorInput{}, base, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<EventEntry> list = base;
        EXPECT_EQ(InsertEvent(list, c.selected, c.input), c.select);
        EXPECT_EQ(list, c.out);
    }

    std::vector<EventEntry> keys = {PressEntry(kA), ReleaseEntry(kA)};
    // No pause is next to the selection, so a new pause entry goes in at index 1 and that index is
    // returned.
    EXPECT_EQ(InsertEvent(keys, 1, Pause(u"7")), 1);
    const std::vector<EventEntry> withPause = {PressEntry(kA), PauseEntry(7), ReleaseEntry(kA)};
    EXPECT_EQ(keys, withPause);

    std::vector<EventEntry> big = {PressEntry(kA), PauseEntry(327000), ReleaseEntry(kA)};
    // 327000+9999 is 336999, which is above the cap, so the joined pause holds kPauseSumMax.
    EXPECT_EQ(InsertEvent(big, 2, Pause(u"9999")), 1);
    EXPECT_EQ(big[1], PauseEntry(kPauseSumMax));
}

// The list has one free slot left before kEventListMax.
TEST(MacroEditor, InsertStopsAtTheEventsAMacroHolds)
{
    std::vector<EventEntry> full(kEventListMax - 1, PressEntry(kA));
    // A key needs two entries, a press and its release, so it does not fit.
    EXPECT_EQ(InsertEvent(full, 5, Key(kB)), -1);
    // A new pause needs one entry; it fills the last slot at index 5.
    EXPECT_EQ(InsertEvent(full, 5, Pause(u"5")), 5);
    EXPECT_EQ(full.size(), kEventListMax);
    // Entry 6 is a press, not a pause, so a new entry would be needed and the full list refuses
    // it.
    EXPECT_EQ(InsertEvent(full, 7, Pause(u"5")), -1);
    // Joining a pause adds no entry, so it still works in a full list.
    EXPECT_EQ(InsertEvent(full, 6, Pause(u"5")), 5);
    EXPECT_EQ(full[5], PauseEntry(10));
}

// ModifyEvent keeps the kind of the selected entry and replaces its key or its milliseconds. A key
// of 0, text that is not a number, or an index outside the list is refused.
TEST(MacroEditor, ModifiesTheSelectedEntry)
{
    std::vector<EventEntry> list = {PressEntry(kA), PauseEntry(200), ReleaseEntry(kA)};
    EXPECT_TRUE(ModifyEvent(list, 2, Key(kB)));
    EXPECT_EQ(list[2], ReleaseEntry(kB));
    EXPECT_TRUE(ModifyEvent(list, 0, Key(kB)));
    EXPECT_EQ(list[0], PressEntry(kB));
    EXPECT_FALSE(ModifyEvent(list, 0, Key(0)));
    EXPECT_TRUE(ModifyEvent(list, 1, Pause(u"42")));
    EXPECT_EQ(list[1], PauseEntry(42));
    EXPECT_FALSE(ModifyEvent(list, 1, Pause(u"x")));
    EXPECT_TRUE(ModifyEvent(list, 1, Pause(u"99999999")));
    // A single pause set by modifying is capped at kPauseMax, a separate limit from kPauseSumMax
    // used when pauses are joined.
    EXPECT_EQ(list[1], PauseEntry(kPauseMax));
    EXPECT_FALSE(ModifyEvent(list, 3, Key(kB)));
    EXPECT_FALSE(ModifyEvent(list, -1, Key(kB)));
}

TEST(MacroEvents, EntriesOfAStoredMacroAndTheirTexts)
{
    MacroRecord record{};
    // The fourth word is not a press, release or pause, so decoding stops there and marks the
    // record bad. The fifth word is never reached.
    const std::uint32_t words[] = {
        MacroEvent(kMacroEventPress, kA), MacroEvent(kMacroEventPause, 75),
        MacroEvent(kMacroEventRelease, 0x141), 0x12000001, MacroEvent(kMacroEventPress, kB)};
    std::memcpy(record.Events, words, sizeof words);
    record.EventCount = 5;
    const MacroEntries shown = EntriesOfMacro(record);
    EXPECT_TRUE(shown.bad);
    const std::vector<EventEntry> want = {PressEntry(kA), PauseEntry(75), ReleaseEntry(0x141)};
    EXPECT_EQ(shown.entries, want);
    EXPECT_EQ(EntryText(shown.entries[0]), u"A");
    // The text is the number followed by two spaces and "ms".
    EXPECT_EQ(EntryText(shown.entries[1]), u"75  ms");
    EXPECT_EQ(EntryText(shown.entries[2]), u"A"); // named by the low 8 bits
    // A code with no name gives empty text.
    EXPECT_EQ(EntryText(PressEntry(0x07)), u"");
    EXPECT_EQ(EntryText(PressEntry(1)), u"Left Button");
    // The high byte carries the kind (0x02 for release, 0x04 for pause) and the low bits carry the
    // value. 0xC8 is 200.
    EXPECT_EQ(EntryData(ReleaseEntry(kA)), 0x02000041u);
    EXPECT_EQ(EntryFromData(0x040000C8), PauseEntry(200));

    record.EventCount = 2000; // more than a slot holds: read no further than its end
    EXPECT_LE(EntriesOfMacro(record).entries.size(), kMacroMaxEvents);
}

// RepeatBoxCorrection returns the text the box must be changed to, or nothing when its text is
// acceptable. A value of zero, empty text or non-digits become "1". Anything above 65533 becomes
// "65533", even a number too large for 32 bits.
TEST(MacroEvents, RepeatBoxRule)
{
    struct Case {
        const char16_t* text;
        const char16_t* correction; // nullptr: stays
    };
    // "007" is accepted as it stands; the leading zeros are not corrected.
    const Case cases[] = {{u"0", u"1"},         {u"", u"1"},          {u"abc", u"1"},
                          {u"70000", u"65533"}, {u"65534", u"65533"}, {u"65533", nullptr},
                          {u"1", nullptr},      {u"007", nullptr},    {u"99999999999", u"65533"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(ToUtf8(c.text));
        const auto got = RepeatBoxCorrection(c.text);
        if (c.correction)
            EXPECT_EQ(got, Text(c.correction));
        else
            EXPECT_FALSE(got);
    }
    // A single-press macro shows 1 in the repeat box.
    EXPECT_EQ(RepeatBoxText(kMacroSinglePress), u"1");
    EXPECT_EQ(RepeatBoxText(12), u"12");
}

// The texts depend on the global g_ChineseUI, so the test saves it and puts it back at the end.
TEST(GameMenuTexts, ItemsAndCaptionsInBothLanguages)
{
    // Every item of the game menu, Chinese then English.
    const std::pair<const char16_t*, const char16_t*> items[21] = {
        {u"战地 3 ", u"Battlefield 3 "},
        {u"星球大战:旧共和国", u"Star Wars: The Old Republic"},
        {u"反恐精英:全球攻势", u"Counter-Strike: Global Offensive"},
        {u"上古卷轴5：天际", u"Elder Scrolls V: Skyrim"},
        {u"军团要塞2", u"Team Fortress 2"},
        {u"蝙蝠侠：阿甘之城", u"Batman Arkham City"},
        {u"文明 5 ", u"Civilization 5 "},
        {u"坦克世界", u"World of Tanks"},
        {u"无主之地 2", u"Borderlands 2"},
        {u"纪元 2070：雷诺起源", u"Anno 2070"},
        {u"英雄联盟(LOL)", u"League of Legends"},
        {u"足球经理 2013 (EA)", u"Football Manager 2013 (EA)"},
        {u"远古遗迹守卫2（Dota 2） ", u"Dota 2 "},
        {u"战地 4", u"Battlefield 4"},
        {u"战机世界", u"World of Warplanes"},
        {u"足球经理 2013 (SEGA)", u"Football Manager 2013 (SEGA)"},
        {u"我的世界", u"Minecraft"},
        {u"无冬之夜", u"Neverwinter"},
        {u"流亡黯道", u"Path of Exile"},
        {u"战争雷霆", u"War Thunder"},
        {u"玩家自定义", u"Customize"},
    };
    const int saved = g_ChineseUI;
    for (int chinese : {1, 0}) {
        g_ChineseUI = chinese;
        // Items are numbered from 1, so item n is row n-1 of the table. The trailing spaces in
        // some names are part of the expected text.
        for (std::uint32_t n = 1; n <= kGameMenuItems; ++n) {
            SCOPED_TRACE(n);
            EXPECT_EQ(GameMenuItemText(n), chinese ? items[n - 1].first : items[n - 1].second);
        }
        // Numbers outside 1..kGameMenuItems, here 0 and 22, give empty text.
        EXPECT_EQ(GameMenuItemText(0), u"");
        EXPECT_EQ(GameMenuItemText(22), u"");
    }
    g_ChineseUI = 1;
    EXPECT_EQ(RecordCaption(false), u"开始录制");
    EXPECT_EQ(RecordCaption(true), u"停止录制");
    EXPECT_EQ(NewMacroName(), u"新建宏");
    g_ChineseUI = 0;
    EXPECT_EQ(RecordCaption(true), u"Stop Record");
    EXPECT_EQ(MacroInUseMessage(), u"The macro is being applied and cannot be deleted!");
    g_ChineseUI = saved;
}

} // namespace
} // namespace k47
