// SPDX-License-Identifier: MIT
#include "pages/model/game_macro_list.h"

#include "config/built_macro.h"
#include "config/macro_table.h"
#include "fakes/memory_registry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <utility>

namespace k47 {
namespace {

// Each entry's data is its index, so a selection maps straight back to the game number.
TEST(GameMacroList, GameCaptionsInBothLanguagesWithTheirIndex)
{
    // The game list's own texts: game 13 keeps a trailing blank in Chinese.
    const std::pair<const char16_t*, const char16_t*> captions[21] = {
        {u"战地 3", u"Battlefield 3"},
        {u"星球大战:旧共和国", u"Star Wars: The Old Republic"},
        {u"反恐精英:全球攻势", u"Counter-Strike: Global Offensive"},
        {u"上古卷轴5：天际", u"Elder Scrolls V: Skyrim"},
        {u"军团要塞 2", u"Team Fortress 2"},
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
        {u"玩家自定义", u"Customisze"},
    };
    // Both languages must list the same 21 games in the same order, each carrying the same index.
    for (bool chinese : {false, true}) {
        const auto entries = GameListEntries(chinese);
        ASSERT_EQ(entries.size(), 21u);
        for (std::uint32_t k = 0; k < 21; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(entries[k].data, k);
            EXPECT_EQ(entries[k].text, chinese ? captions[k].first : captions[k].second);
        }
    }
}

TEST(GameMacroList, ClickRefillsOnlyForAnotherGameUnderThePointer)
{
    struct Case {
        std::uintptr_t list;
        std::intptr_t under;
        int shown;
        bool refills;
    };
    const Case cases[] = {
        {kGameListId, 0, 20, true},       {kGameListId, 20, 20, false},
        {kGameListId, 5, 4, true},        {kGameListId, 4, 4, false},
        {kMacroListId, 0, 20, false},     {kMacroListId, 20, 20, false},
        {kGameListId, 0x10014, 20, true}, // outside the entries: not the shown game
    };
    // For the game list, a click refills the macro list only when the entry under the pointer
    // differs from the shown one; the macro list never refills. Take 0x10014: its low word 0x14 is
    // 20, but its high word is nonzero, so it does not equal the shown 20 and refills.
    for (const Case& c : cases)
        EXPECT_EQ(RefillsMacrosOnClick(c.list, c.under, c.shown), c.refills)
            << c.list << " " << c.under << " " << c.shown;
}

TEST(GameMacroList, ResultIsTheSelectedIdWithType6OrNothing)
{
    KeyPanelResult result;
    result.m_nButton = 2;
    // Only the result type and value are written; the button index set above stays 2. A selected
    // id ends the panel with code 1.
    MacroPageResult(0x15001234u, result);
    EXPECT_EQ(result.m_nButton, 2);
    EXPECT_EQ(result.m_nResultType, kResultTypeMacro);
    EXPECT_EQ(result.m_nResultValue, 0x15001234);
    EXPECT_EQ(PanelEndCode(result), 1);

    KeyPanelResult none;
    none.m_nResultValue = 77;
    // With no selection the value is cleared to 0, dropping the earlier 77, and the end code
    // becomes 2.
    MacroPageResult(std::nullopt, none);
    EXPECT_EQ(none.m_nResultValue, 0);
    EXPECT_EQ(PanelEndCode(none), 2);
}

class GameMacros : public ::testing::Test {
protected:
    // g_MacroTable is global, so it is cleared before and after each test. Slots filled here never
    // reach other tests.
    void SetUp() override { std::memset(g_MacroTable, 0, sizeof g_MacroTable); }
    void TearDown() override { std::memset(g_MacroTable, 0, sizeof g_MacroTable); }

    // Fills one slot field by field. The name is copied without a terminator, so the cleared table
    // supplies the trailing zeros.
    static void Slot(std::size_t slot, std::uint32_t size, std::uint32_t tag, std::uint32_t id,
                     const char16_t* name)
    {
        MacroRecord& r = g_MacroTable[slot];
        r.Size = size;
        r.Tag = tag;
        r.Id = id;
        std::char_traits<char16_t>::copy(r.Name, name, std::char_traits<char16_t>::length(name));
    }
};

TEST_F(GameMacros, UsedSlotsOfTheGameInSlotOrder)
{
    Slot(3, 112, kMacroTag, 0x15000003, u"Third");
    Slot(1, 108, kMacroTag, 0x15000001, u"First");
    Slot(2, 120, kMacroTag, 0x01000002, u"Battle");
    Slot(4, 0, 0, 0x15000004, u"Deleted");
    Slot(5, 0, 0xE8E80000, 0x15000005, u"Tag only");
    Slot(6, 107, 0x00000010, 0x15000006, u"Too small");
    Slot(7, 116, kMacroTag, 0x01000007, u"Battle two");

    // Game 21 matches Ids whose top byte is 0x15, returned in slot order rather than fill order.
    // Slot 4 (size and tag zero) and slot 6 (size 107, foreign tag) are skipped. Slot 5 passes
    // through its tag despite size 0.
    const auto own = GameMacroEntries(21);
    ASSERT_EQ(own.size(), 3u);
    EXPECT_EQ(own[0].text, u"First");
    EXPECT_EQ(own[0].data, 0x15000001u);
    EXPECT_EQ(own[1].text, u"Third");
    EXPECT_EQ(own[2].text, u"Tag only");
    EXPECT_EQ(own[2].data, 0x15000005u);

    // Game 1 takes the two Ids with top byte 1, slots 2 and 7, again in slot order.
    const auto first = GameMacroEntries(1);
    ASSERT_EQ(first.size(), 2u);
    for (const auto& e : first)
        EXPECT_EQ(e.data >> 24, 1u);
    EXPECT_EQ(first[1].text, u"Battle two");

    // No slot carries top byte 2, so the list is empty.
    EXPECT_TRUE(GameMacroEntries(2).empty());
}

TEST_F(GameMacros, FullLengthNameStopsAtTheField)
{
    Slot(0, 108, kMacroTag, 0x15000000, u"");
    // Every name unit is filled and no terminator remains, so the read has to stop at
    // kMacroNameUnits units.
    for (auto& unit : g_MacroTable[0].Name)
        unit = u'x';
    const auto own = GameMacroEntries(21);
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0].text, Text(kMacroNameUnits, u'x'));
}

// A BuiltMacro as the editor stores it in a sub-key's default value.
std::vector<std::uint8_t> Value(std::uint32_t size, std::uint32_t tag, std::uint32_t id,
                                const char16_t* name, std::size_t bytes = sizeof(BuiltMacro))
{
    BuiltMacro m{};
    m.Size = size;
    m.Tag = tag;
    m.Id = id;
    std::char_traits<char16_t>::copy(m.Name, name, std::char_traits<char16_t>::length(name));
    // Bytes past the struct are 0xAB, not zero. When bytes is smaller than the struct, only that
    // many bytes are copied, giving a cut value.
    std::vector<std::uint8_t> data(bytes, 0xAB);
    std::memcpy(data.data(), &m, std::min(bytes, sizeof m));
    return data;
}

// 3 is the registry's binary value type, and the 4 used below is its DWORD type.
constexpr std::uint32_t kBinary = 3;
constexpr TextView kKey = u"Software\\ORVEK\\K47\\Macro";

TEST(RegistryMacros, UsedBinaryValuesOfEverySubKey)
{
    test::MemoryRegistry registry;
    const Text key(kKey);
    registry.Put(key + u"\\a", u"", kBinary, Value(108, kMacroTag, 0x15000001, u"Small"));
    // Larger than the first buffer: read again into one of its size.
    registry.Put(key + u"\\b", u"", kBinary, Value(2000, kMacroTag, 0x15000002, u"Large", 2000));
    // The wrong type, though its bytes pass.
    registry.Put(key + u"\\c", u"", 4, Value(108, kMacroTag, 0x15000003, u"Dword"));
    // Fails the slot-used test, whatever its Id.
    registry.Put(key + u"\\d", u"", kBinary, Value(100, 0x00000010, 0x15000004, u"Unused"));
    // Only the tag's upper half passes.
    registry.Put(key + u"\\e", u"", kBinary, Value(0, 0xE8E80000, 0x01000005, u"Tagged"));
    // A named value is not the default one.
    registry.Put(key + u"\\f", u"Other", kBinary, Value(108, kMacroTag, 0x15000006, u"Named"));
    // Too short to hold a name and an Id.
    registry.Put(key + u"\\g", u"", kBinary, Value(108, kMacroTag, 0x15000007, u"Cut", 40));
    // A sub-key that cannot be opened.
    registry.Put(key + u"\\h", u"", kBinary, Value(108, kMacroTag, 0x15000008, u"Locked"));
    registry.FailOpen(key + u"\\h", win::kAccessDenied);
    // Exactly the first buffer's size.
    registry.Put(key + u"\\i", u"", kBinary, Value(1024, kMacroTag, 0x15000009, u"Full", 1024));

    // Of the nine sub-keys, four pass: a, b, e and i, returned in sub-key order. Both a value
    // larger than the first buffer and one exactly its size are read whole.
    const auto entries = RegistryMacroEntries(registry);
    ASSERT_TRUE(entries.has_value());
    ASSERT_EQ(entries->size(), 4u);
    EXPECT_EQ((*entries)[0].text, u"Small");
    EXPECT_EQ((*entries)[0].data, 0x15000001u);
    EXPECT_EQ((*entries)[1].text, u"Large");
    EXPECT_EQ((*entries)[1].data, 0x15000002u);
    EXPECT_EQ((*entries)[2].text, u"Tagged");
    EXPECT_EQ((*entries)[2].data, 0x01000005u);
    EXPECT_EQ((*entries)[3].text, u"Full");
    // Every key is opened with the settings access mask. Every handle, including those of sub-keys
    // opened and then skipped, is closed by the end.
    EXPECT_EQ(registry.LastAccess(), kSettingsKeyAccess);
    EXPECT_EQ(registry.OpenHandles(), 0u);
}

TEST(RegistryMacros, NothingWithoutTheKeyAnEmptyListWithoutSubKeys)
{
    test::MemoryRegistry registry;
    // A missing key gives no list at all, unlike a key without sub-keys, which gives an empty one.
    EXPECT_FALSE(RegistryMacroEntries(registry).has_value());

    // The key's own default value is never read; only sub-keys count.
    registry.Put(kKey, u"", kBinary, Value(108, kMacroTag, 0x15000001, u"On the key itself"));
    const auto entries = RegistryMacroEntries(registry);
    ASSERT_TRUE(entries.has_value());
    EXPECT_TRUE(entries->empty());

    registry.FailOpen(kKey, win::kAccessDenied);
    // An open failure on the main key is treated like a missing key, and nothing is left open.
    EXPECT_FALSE(RegistryMacroEntries(registry).has_value());
    EXPECT_EQ(registry.OpenHandles(), 0u);
}

} // namespace
} // namespace k47
