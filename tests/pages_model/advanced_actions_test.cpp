// SPDX-License-Identifier: MIT
#include "pages/model/advanced_actions.h"

#include "config/advanced_action.h"

#include <gtest/gtest.h>

namespace k47 {
namespace {

using Rows = std::array<AdvancedRowState, kAdvancedRowCount>;

TEST(AdvancedActions, RowWordsPerButton)
{
    // AdvancedRowWord(1, 3) gives 0xD30006: the low 16 bits are 0x0006, AdvancedActionCode reads
    // back 0xD, and AdvancedActionButton reads back 3.
    EXPECT_EQ(AdvancedRowWord(0, 0), 0xC00006u);
    EXPECT_EQ(AdvancedRowWord(1, 3), 0xD30006u);
    const std::uint32_t word = AdvancedRowWord(1, 3);
    EXPECT_EQ(word & 0xFFFF, 0x0006u);
    EXPECT_EQ(AdvancedActionButton(word), 3);
    EXPECT_EQ(AdvancedActionCode(word), 0xD);
    // Unique per button and row, and each one a word the PC side runs.
    for (std::size_t row = 0; row < kAdvancedRowCount; ++row)
        for (int button = 0; button < 7; ++button) {
            // Every row with buttons 0 to 6 must decode. The action comes out as 0xC plus the row,
            // and the button comes back unchanged.
            const std::uint32_t w = AdvancedRowWord(row, button);
            AdvancedAction action{};
            ASSERT_TRUE(DecodeAdvancedAction(w, &action));
            EXPECT_EQ(static_cast<int>(action), 0xC + static_cast<int>(row));
            EXPECT_EQ(AdvancedActionButton(w), button);
        }
}

TEST(AdvancedActions, ResultFromTheFirstTickedRowWithAPath)
{
    KeyPanelResult result;
    result.m_nButton = 3;
    result.m_nResultValue = 99;
    Rows rows{};
    // With no row qualifying, the value and type are reset to 0, even though the value held 99
    // before.
    AdvancedPageResult(rows, result);
    EXPECT_EQ(result.m_nResultValue, 0);
    EXPECT_EQ(result.m_nResultType, 0);

    // A path chosen in row 1, then row 2 ticked without one: nothing.
    rows[1].path = u"C:\\Games\\run.exe";
    // A ticked row without a path does not count, and an unticked row with a path is ignored as
    // well.
    rows[2].ticked = true;
    AdvancedPageResult(rows, result);
    EXPECT_EQ(result.m_nResultValue, 0);

    rows[2].ticked = false;
    rows[1].ticked = true;
    AdvancedPageResult(rows, result);
    // Row 1 with button 3 yields the same word as AdvancedRowWord(1, 3), with type 19 and the
    // row's path copied into the text field.
    EXPECT_EQ(result.m_nResultValue, 0xD30006);
    EXPECT_EQ(result.m_nResultType, 19);
    EXPECT_EQ(FieldText(result.m_szResultText, kButtonPathUnits), u"C:\\Games\\run.exe");
}

TEST(AdvancedActions, PathCutTo259Characters)
{
    struct Case {
        Text path;
        std::size_t kept;
    };
    const Text long300(300, u'a');
    Text surrogateAtCut(258, u'b');
    surrogateAtCut += u"\U0001F600tail";
    // kButtonPathUnits holds 259 characters plus a terminator. A surrogate pair straddling the cut
    // is dropped whole, so 258 'b's remain rather than a lone high surrogate.
    const Case cases[] = {
        {Text(259, u'x'), 259}, {Text(260, u'y'), 259}, {long300, 259}, {surrogateAtCut, 258}};
    for (const Case& c : cases) {
        KeyPanelResult result;
        Rows rows{};
        rows[0] = {true, c.path};
        AdvancedPageResult(rows, result);
        const Text kept = FieldText(result.m_szResultText, kButtonPathUnits);
        EXPECT_EQ(kept.size(), c.kept);
        EXPECT_EQ(kept, c.path.substr(0, c.kept));
        // In every case the field's last unit is the terminator, whatever the input length.
        EXPECT_EQ(result.m_szResultText[kButtonPathUnits - 1], 0);
        // Row 0 yields 0xC00006, matching AdvancedRowWord(0, 0).
        EXPECT_EQ(result.m_nResultValue, 0xC00006);
    }
}

TEST(AdvancedActions, ChoosersAsTheFileDialogTakesThem)
{
    // Filters are built as null-separated description and pattern pairs ending in a double null,
    // so the expected Text needs an explicit length; a plain literal would stop at the first null.
    EXPECT_EQ(FileDialogFilter(kAdvancedRows[0].chooser.filter), Text(u"(*.wav*)\0*.wav*\0\0", 17));
    EXPECT_EQ(FileDialogFilter(kAdvancedRows[1].chooser.filter), Text(u"(*.exe)\0*.exe\0\0", 15));
    EXPECT_EQ(FileDialogFilter(kAdvancedRows[2].chooser.filter), Text(u"(*.*)\0*.*\0\0", 11));
    EXPECT_EQ(FileDialogDefaultExtension(kAdvancedRows[0].chooser.defaultExtension), u"wav*");
    EXPECT_EQ(FileDialogDefaultExtension(kAdvancedRows[1].chooser.defaultExtension), u"exe");
    // Row 2 has no default extension and yields an empty string.
    EXPECT_EQ(FileDialogDefaultExtension(kAdvancedRows[2].chooser.defaultExtension), u"");
    EXPECT_EQ(Text(kAdvancedRows[1].chooser.initialName), u"*.exe");
    EXPECT_EQ(Text(kAdvancedRows[0].chooser.initialFolder), u"c:\\Windows\\Media");
    // Row 3 chooses a folder rather than a file.
    EXPECT_EQ(kAdvancedRows[3].chooser.kind, ChooserKind::Folder);
    EXPECT_EQ(AdvancedRowLabel(0, true), u"播放声音(.wav)");
    EXPECT_EQ(AdvancedRowLabel(3, false), u"Open Directory");
    EXPECT_EQ(BrowseCaption(true), u"浏览");
    EXPECT_EQ(BrowseCaption(false), u"Browse");
}

} // namespace
} // namespace k47
