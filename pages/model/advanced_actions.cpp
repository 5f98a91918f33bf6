// SPDX-License-Identifier: MIT
#include "pages/model/advanced_actions.h"

#include "config/advanced_action.h"

namespace k47 {

// Row order is the index that AdvancedRowWord and AdvancedPageResult use. Each actionBase is the
// word for button 0.
const std::array<AdvancedRow, kAdvancedRowCount> kAdvancedRows = {{
    {u"播放声音(.wav)",
     u"Play Sound",
     0xC00006,
     {ChooserKind::FileOpen, u".wav*", u"*.wav*", u"(*.wav*)|*.wav*||", u"c:\\Windows\\Media"}},
    {u"启动程序",
     u"Launch Program",
     0xD00006,
     {ChooserKind::FileOpen, u".exe", u"*.exe", u"(*.exe)|*.exe||", u"c:\\Program Files"}},
    {u"打开文件",
     u"Open file",
     0xE00006,
     {ChooserKind::FileOpen, u".", u"*.*", u"(*.*)|*.*||", u"D:\\"}},
    {u"打开目录",
     u"Open Directory",
     0xF00006,
     {ChooserKind::Folder, nullptr, nullptr, nullptr, nullptr}},
}};

// The table's bases must equal what MakeAdvancedActionWord builds for button 0, so a change to
// either one fails the build here (only the first and last rows are checked).
static_assert(MakeAdvancedActionWord(0, AdvancedAction::PlaySound) == 0xC00006);
static_assert(MakeAdvancedActionWord(0, AdvancedAction::OpenFolder) == 0xF00006);

Text AdvancedRowLabel(std::size_t row, bool chinese)
{
    // A row past the table gives empty text.
    if (row >= kAdvancedRows.size())
        return Text();
    return chinese ? kAdvancedRows[row].chinese : kAdvancedRows[row].other;
}

Text BrowseCaption(bool chinese)
{
    return chinese ? u"浏览" : u"Browse";
}

std::uint32_t AdvancedRowWord(std::size_t row, int button)
{
    if (row >= kAdvancedRows.size())
        return 0;
    // For example, row 1 (launch program) with button 2 gives 0xD00006 + 0x20000 = 0xD20006.
    return kAdvancedRows[row].actionBase + (static_cast<std::uint32_t>(button) << 16);
}

void AdvancedPageResult(const std::array<AdvancedRowState, kAdvancedRowCount>& rows,
                        KeyPanelResult& result)
{
    // The value is reset first, so a page with no ticked row that has a path answers 0 and leaves
    // the type and text as they were.
    result.m_nResultValue = 0;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (!rows[row].ticked || rows[row].path.empty())
            continue;
        result.m_nResultValue = static_cast<std::int32_t>(AdvancedRowWord(row, result.m_nButton));
        result.m_nResultType = kResultTypeAdvanced;
        TextView path = rows[row].path;
        // The path is kept one unit shorter than the field (259 units when cut).
        constexpr std::size_t kKept = kButtonPathUnits - 1;
        if (path.size() > kKept) {
            path = path.substr(0, kKept);
            // Half a surrogate pair is no character: the cut goes before it.
            if (path.back() >= 0xD800 && path.back() <= 0xDBFF)
                path.remove_suffix(1);
        }
        CopyToField(path, result.m_szResultText, kButtonPathUnits);
        return;
    }
}

// Each "|" is replaced in place, so the size is unchanged and the NULs stay inside the string;
// "(*.exe)|*.exe||" becomes description, NUL, pattern, NUL, NUL.
Text FileDialogFilter(TextView filter)
{
    Text out(filter);
    for (char16_t& c : out)
        if (c == u'|')
            c = u'\0';
    return out;
}

Text FileDialogDefaultExtension(TextView extension)
{
    // ".exe" gives "exe", and "." gives the empty text that stands for no extension.
    if (!extension.empty() && extension.front() == u'.')
        extension.remove_prefix(1);
    return Text(extension);
}

} // namespace k47
