// SPDX-License-Identifier: MIT
#pragma once
// The five profile buttons under the pages, the selected one marked.

#include "controls/irr_button.h"
#include "pages/common/main_region_button.h"

namespace k47 {

class CProfileButtons {
public:
    static constexpr int kCount = 5;

    // Each at its polygon of the layout, on parent; buttons made before go first.
    void Create(HWND parent, const MainFaces& faces);
    // Marks index's button and unmarks the others.
    void Select(int index);
    int Selected() const { return m_nSelected; }
    // The index of the button that is from, or -1.
    int IndexOf(HWND from) const;
    const CIrrButton& Button(int index) const { return m_buttons[index]; }

private:
    CIrrButton m_buttons[kCount];
    int m_nSelected = 0;
};

} // namespace k47
