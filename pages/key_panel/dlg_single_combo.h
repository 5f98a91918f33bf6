// SPDX-License-Identifier: MIT
#pragma once
// The key combination page of the key setting panel: the key pressed
// anywhere while the panel forwards keys becomes the captured key, modifier
// presses toggle four boxes, which a click toggles too; OK gets the
// combination's function code.

#include "controls/gdi_bitmap_btn.h"
#include "pages/common/skin_dialog.h"
#include "pages/model/key_combination.h"

#include <array>

namespace k47 {

class CDlgSingleCombo : public CSkinDialog {
public:
    CDlgSingleCombo();
    // Type 5 with the combination's code; 0 (nothing) without key or modifier.
    void GetResult(KeyPanelResult& result) const;

    // Box 0 Ctrl, 1 Alt, 2 Shift, 3 Win.
    CGDIBitmapBtn& Box(std::size_t i) { return m_boxes[i]; }
    const KeyCombination& Combination() const { return m_combo; }

protected:
    BOOL OnInitDialog() override;
    LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;
    bool OnCommand(WPARAM wp, LPARAM lp) override;
    void PaintContent(HDC dc) override;
    void OnHookInput(WPARAM wp, LPARAM lp) override;

private:
    void Toggle(std::size_t box);

    KeyCombination m_combo;
    std::array<CGDIBitmapBtn, kModifierBoxCount> m_boxes;
};

} // namespace k47
