// SPDX-License-Identifier: MIT
#pragma once
// Where the macro page's controls sit, in page client pixels at the current
// scale: the skin layout's, where the page pictures draw their faces.

#include "framework/screen_scale.h"
#include "geometry/layout.h"

namespace k47::macro_layout {

// Each place takes the skin layout's geometry entry for its control, so the control sits where the
// page picture draws its face. Pointing a place at another entry moves the control away from that
// face.
constexpr LayoutPlace kRecord{geometry::kMacroRecord};
constexpr LayoutPlace kNewMacro{geometry::kMacroNew};
constexpr LayoutPlace kDeleteMacro{geometry::kMacroDelete};
constexpr LayoutPlace kInsertEvent{geometry::kMacroInsertEvent};
constexpr LayoutPlace kDeleteEvent{geometry::kMacroDeleteEvent};
constexpr LayoutPlace kModifyEvent{geometry::kMacroModifyEvent};
constexpr LayoutPlace kGame{geometry::kMacroGame};
constexpr LayoutPlace kMacroList{geometry::kMacroMacroList};
constexpr LayoutPlace kEventList{geometry::kMacroEventList};
constexpr LayoutPlace kDelayBox{geometry::kMacroDelayOption};
constexpr LayoutPlace kRepeatLabel{geometry::kMacroRepeatOption};
constexpr LayoutPlace kRepeatBox{geometry::kMacroRepeatBox};
// The key and pause options, boxes and OK buttons are the event editor's controls, which Insert
// and Modify show and CloseEditor hides.
constexpr LayoutPlace kKeyOption{geometry::kMacroKeyOption};
constexpr LayoutPlace kPauseOption{geometry::kMacroPauseOption};
constexpr LayoutPlace kKeyBox{geometry::kMacroKeyBox};
constexpr LayoutPlace kPauseBox{geometry::kMacroPauseBox};
constexpr LayoutPlace kKeyOk{geometry::kMacroKeyOk};
constexpr LayoutPlace kPauseOk{geometry::kMacroPauseOk};
// These are the recorder's three drawn mouse buttons, which its key table names as left, middle
// and right.
constexpr LayoutPlace kLeftButton{geometry::kMacroLeftButton};
constexpr LayoutPlace kMiddleButton{geometry::kMacroMiddleButton};
constexpr LayoutPlace kRightButton{geometry::kMacroRightButton};

} // namespace k47::macro_layout
