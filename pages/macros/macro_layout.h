// SPDX-License-Identifier: MIT
#pragma once
// Where the macro page's controls sit, in page client pixels: the skin
// layout's, where the page pictures draw their faces.

#include "framework/win32.h"
#include "geometry/layout.h"

namespace k47::macro_layout {

using geometry::ToRect;

constexpr RECT kRecord = ToRect<RECT>(geometry::kMacroRecord);
constexpr RECT kNewMacro = ToRect<RECT>(geometry::kMacroNew);
constexpr RECT kDeleteMacro = ToRect<RECT>(geometry::kMacroDelete);
constexpr RECT kInsertEvent = ToRect<RECT>(geometry::kMacroInsertEvent);
constexpr RECT kDeleteEvent = ToRect<RECT>(geometry::kMacroDeleteEvent);
constexpr RECT kModifyEvent = ToRect<RECT>(geometry::kMacroModifyEvent);
constexpr RECT kGame = ToRect<RECT>(geometry::kMacroGame);
constexpr RECT kMacroList = ToRect<RECT>(geometry::kMacroMacroList);
constexpr RECT kEventList = ToRect<RECT>(geometry::kMacroEventList);
constexpr RECT kDelayBox = ToRect<RECT>(geometry::kMacroDelayOption);
constexpr RECT kRepeatLabel = ToRect<RECT>(geometry::kMacroRepeatOption);
constexpr RECT kRepeatBox = ToRect<RECT>(geometry::kMacroRepeatBox);
constexpr RECT kKeyOption = ToRect<RECT>(geometry::kMacroKeyOption);
constexpr RECT kPauseOption = ToRect<RECT>(geometry::kMacroPauseOption);
constexpr RECT kKeyBox = ToRect<RECT>(geometry::kMacroKeyBox);
constexpr RECT kPauseBox = ToRect<RECT>(geometry::kMacroPauseBox);
constexpr RECT kKeyOk = ToRect<RECT>(geometry::kMacroKeyOk);
constexpr RECT kPauseOk = ToRect<RECT>(geometry::kMacroPauseOk);
constexpr RECT kLeftButton = ToRect<RECT>(geometry::kMacroLeftButton);
constexpr RECT kMiddleButton = ToRect<RECT>(geometry::kMacroMiddleButton);
constexpr RECT kRightButton = ToRect<RECT>(geometry::kMacroRightButton);

} // namespace k47::macro_layout
