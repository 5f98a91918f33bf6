// SPDX-License-Identifier: MIT
#pragma once
// The advanced action page: four rows (sound, program, file, folder), each a
// choice box, a path field and a Browse button. The ticked row with a path
// answers the panel's OK with its action word and the path.

#include "controls/gdi_bitmap_btn.h"
#include "pages/common/skin_dialog.h"
#include "pages/model/advanced_actions.h"

#include <array>
#include <string>

namespace k47 {

class CDlgAdvance : public CSkinDialog {
public:
    // button: the panel's button index, part of every row's action word.
    explicit CDlgAdvance(int button);

    // Writes the value (0 when no ticked row has a path), and for a chosen
    // row the type 19 and the path, into the panel's result.
    void GetResult(KeyPanelResult& result) const;

    CGDIBitmapBtn& Choice(int row) { return m_rows[static_cast<std::size_t>(row)].choice; }
    CGDIBitmapBtn& PathField(int row) { return m_rows[static_cast<std::size_t>(row)].path; }
    CGDIBitmapBtn& Browse(int row) { return m_rows[static_cast<std::size_t>(row)].browse; }

protected:
    BOOL OnInitDialog() override;
    bool OnCommand(WPARAM wp, LPARAM lp) override;
    void PaintContent(HDC dc) override;

private:
    struct Row {
        CGDIBitmapBtn choice;
        CGDIBitmapBtn path;
        CGDIBitmapBtn browse;
    };
    void Tick(std::size_t row);
    void RunChooser(std::size_t row);

    int m_nButton;
    std::array<Row, kAdvancedRowCount> m_rows;
};

} // namespace k47
