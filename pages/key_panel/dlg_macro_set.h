// SPDX-License-Identifier: MIT
#pragma once
// The game macro page of the key setting panel: the games on the left, the
// macros of the chosen game on the right; OK gets the selected macro.

#include "controls/list_box_ex.h"
#include "framework/gdi.h"
#include "framework/shared_bitmap.h"
#include "pages/common/skin_dialog.h"
#include "pages/model/game_macro_list.h"

#include <cstdint>

namespace k47 {

class CDlgMacroSet : public CSkinDialog {
public:
    CDlgMacroSet();
    // The selected macro's identifier (its whole item data) with type 6; 0
    // (nothing) without one.
    void GetResult(KeyPanelResult& result) const;

    CListBoxEx& GameList() { return m_GameList; }
    CListBoxEx& MacroList() { return m_MacroList; }
    // The game-list index whose macros are shown, -1 before initialisation.
    int ShownGame() const { return m_nGame; }

protected:
    BOOL OnInitDialog() override;
    LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;

private:
    bool CreateList(CListBoxEx& list, const RECT& rc, UINT id);
    void FillGameMacros(std::uint32_t game);
    void ReloadRegistryMacros();

    // The scroll bars' picture (built-in 154), shared by both lists; declared
    // first, so it goes after them.
    SharedBitmap m_bmpScroll;
    CListBoxEx m_GameList;
    CListBoxEx m_MacroList;
    int m_nGame = -1;
};

} // namespace k47
