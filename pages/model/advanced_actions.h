// SPDX-License-Identifier: MIT
#pragma once
// The advanced action page's four rows (play a sound, launch a program, open
// a file, open a folder): their labels, action words and choosers, and the
// page's answer to the panel's OK.

#include <array>
#include <cstdint>

#include "config/text.h"
#include "pages/model/key_panel_result.h"

namespace k47 {

constexpr std::size_t kAdvancedRowCount = 4;

enum class ChooserKind { FileOpen, Folder };

// How a row asks for its path. The filter is a description and a pattern
// separated by "|", ended by "||".
struct AdvancedChooser {
    ChooserKind kind;
    const char16_t* defaultExtension;
    const char16_t* initialName;
    const char16_t* filter;
    const char16_t* initialFolder;
};

struct AdvancedRow {
    const char16_t* chinese;
    const char16_t* other;
    std::uint32_t actionBase;
    AdvancedChooser chooser;
};

extern const std::array<AdvancedRow, kAdvancedRowCount> kAdvancedRows;

// The row's label, Chinese while chinese is set.
Text AdvancedRowLabel(std::size_t row, bool chinese);
Text BrowseCaption(bool chinese);

// The row's action word for a button: the base plus the index shifted left
// by 16 (0x0006, the button in bits 16-19, the action in bits 20-23).
std::uint32_t AdvancedRowWord(std::size_t row, int button);

// What the page shows in one row.
struct AdvancedRowState {
    bool ticked = false;
    Text path;
};

// GetResult: the value is 0 unless a ticked row (the first, in row order)
// has a path; then value, type 19 and the path, cut to 259 characters.
void AdvancedPageResult(const std::array<AdvancedRowState, kAdvancedRowCount>& rows,
                        KeyPanelResult& result);

// The chooser's filter as the file dialog takes it: every "|" a NUL, so the
// "||" end is the double NUL.
Text FileDialogFilter(TextView filter);
// The default extension without its leading dot, empty for none (".").
Text FileDialogDefaultExtension(TextView extension);

} // namespace k47
