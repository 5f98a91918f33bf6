// SPDX-License-Identifier: MIT
#pragma once
// Where the macro page's controls sit, in page client pixels; the page
// pictures (tools/skins/layout.json) draw their faces at the same places.

#include "framework/win32.h"

namespace k47::macro_layout {

constexpr RECT kRecord{783, 22, 899, 53};
constexpr RECT kNewMacro{26, 412, 67, 441};
constexpr RECT kDeleteMacro{77, 412, 119, 441};
constexpr RECT kInsertEvent{361, 412, 391, 441};
constexpr RECT kDeleteEvent{394, 412, 424, 441};
constexpr RECT kModifyEvent{427, 412, 457, 441};
constexpr RECT kGame{25, 48, 327, 71};
constexpr RECT kMacroList{27, 89, 325, 406};
constexpr RECT kEventList{345, 51, 626, 406};
constexpr RECT kDelayBox{646, 58, 784, 76};
constexpr RECT kRepeatLabel{645, 87, 716, 102};
constexpr RECT kRepeatBox{854, 89, 891, 101};
constexpr RECT kKeyOption{644, 340, 757, 357};
constexpr RECT kPauseOption{644, 389, 768, 405};
constexpr RECT kKeyBox{666, 365, 821, 379};
constexpr RECT kPauseBox{666, 415, 821, 428};
constexpr RECT kKeyOk{852, 362, 892, 383};
constexpr RECT kPauseOk{852, 412, 892, 434};
constexpr RECT kLeftButton{718, 213, 745, 257};
constexpr RECT kMiddleButton{754, 205, 782, 256};
constexpr RECT kRightButton{791, 213, 823, 257};

} // namespace k47::macro_layout
