// SPDX-License-Identifier: MIT
#include "pages/model/basic_functions.h"

namespace k47 {

// These list texts are the page's own; a button's name afterwards comes from
// the function catalogue ("Select all" here is "All" there).
const std::array<BasicFunction, kBasicFunctionCount> kBasicFunctions = {{
    {u"剪切", u"Cut", 64},
    {u"复制", u"Copy", 65},
    {u"粘贴", u"Paste", 66},
    {u"全选", u"Select all", 68},
    {u"查找", u"Find", 69},
    {u"新建", u"New", 70},
    {u"打印", u"Print", 71},
    {u"保存", u"Save", 72},
    {u"撤销", u"Undo", 67},
    {u"关闭窗口", u"Close window", 81},
    {u"锁定电脑", u"Lock PC", 82},
    {u"运行", u"Run", 84},
    {u"显示桌面", u"Show Desktop", 85},
    {u"进入经典桌面", u"Enter classic Desktop", 123},
    {u"切换程序", u"Switch applications", 124},
    {u"放大屏幕", u"sreen zoom in", 126},
    {u"缩小屏幕", u"sreen zoom out", 127},
    {u"查找", u"Search", 125},
    {u"鼠标左键", u"Mouse Left Button", 1},
    {u"鼠标右键", u"Mouse Right Button", 2},
    {u"鼠标中键", u"Mouse Middle Button", 4},
    {u"前进", u"Forward", 8},
    {u"后退", u"Back", 16},
    {u"滚轮前滚", u"Scroll up", 11},
    {u"滚轮后滚", u"Scroll down", 22},
    {u"播放器", u"Music", 40},
    {u"播放/暂停", u"Play/Pause", 32},
    {u"停止", u"Stop", 33},
    {u"上一首", u"Previous", 34},
    {u"下一首", u"Next", 35},
    {u"音量减小", u"Volume down", 38},
    {u"音量加大", u"Volume up", 37},
    {u"静音", u"Mute", 39},
}};

// Any index past the 33 entries gives empty text instead of reading beyond the table.
Text BasicFunctionText(std::size_t i, bool chinese)
{
    if (i >= kBasicFunctions.size())
        return Text();
    return chinese ? kBasicFunctions[i].chinese : kBasicFunctions[i].other;
}

std::int32_t BasicFunctionResult(int selection)
{
    // A list selection of -1 (nothing selected), or one past the end, gives 0.
    if (selection < 0 || selection >= static_cast<int>(kBasicFunctions.size()))
        return 0;
    // The types do not follow list order: selection 8 (Undo) gives 67, and the two Find entries
    // give 69 and 125.
    return kBasicFunctions[static_cast<std::size_t>(selection)].type;
}

} // namespace k47
