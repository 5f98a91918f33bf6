// SPDX-License-Identifier: MIT
#include "pages/model/game_menu_texts.h"

#include "config/chinese_ui.h"
#include "config/game_names.h"

namespace k47 {

namespace {

TextView Pick(TextView chinese, TextView english)
{
    // g_ChineseUI is read at each call, so every text follows the language current at that moment.
    return g_ChineseUI ? chinese : english;
}

} // namespace

Text GameMenuItemText(std::uint32_t item)
{
    // Item 1 has its own text in both languages, both ending with a blank. Items 5 and 13 are
    // overridden in Chinese only, and 21 in English only. Every other case falls through to
    // GameCaption(item).
    switch (item) {
    case 1:
        return Text(Pick(u"战地 3 ", u"Battlefield 3 "));
    case 5:
        if (g_ChineseUI)
            return u"军团要塞2";
        break;
    case 13:
        if (g_ChineseUI)
            return u"远古遗迹守卫2（Dota 2） ";
        break;
    case 21:
        if (!g_ChineseUI)
            return u"Customize";
        break;
    default:
        break;
    }
    return Text(GameCaption(item));
}

TextView RecordCaption(bool recording)
{
    return recording ? Pick(u"停止录制", u"Stop Record") : Pick(u"开始录制", u"Start Record");
}

TextView NewMacroName()
{
    return Pick(u"新建宏", u"New Macro");
}

TextView MacroInUseMessage()
{
    return Pick(u"当前宏正在被使用，不能删除！",
                u"The macro is being applied and cannot be deleted!");
}

} // namespace k47
