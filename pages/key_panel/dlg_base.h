// SPDX-License-Identifier: MIT
#pragma once
// The basic function page: a skinned list of 33 ready-made functions; the
// selected entry's function type answers the panel's OK.

#include "controls/list_box_ex.h"
#include "framework/gdi.h"
#include "framework/shared_bitmap.h"
#include "pages/common/skin_dialog.h"

#include <cstdint>

namespace k47 {

class CDlgBase : public CSkinDialog {
public:
    CDlgBase();

    // The function type of the selected entry, 0 when none is selected.
    std::int32_t Result() const;
    CListBoxEx& List() { return m_List; }

    static constexpr UINT kListId = 101;

protected:
    BOOL OnInitDialog() override;
    LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;

private:
    CListBoxEx m_List;
    // The scroll bar's picture (built-in 154); it goes with the page, after
    // the list and its scroll frame.
    SharedBitmap m_bmpScroll;
};

} // namespace k47
