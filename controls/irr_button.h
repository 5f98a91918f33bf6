// SPDX-License-Identifier: MIT
#pragma once
// A button shaped by a region (slanted tabs and shaped buttons). Its faces
// are cut out of whole-window pictures under its region box, like the other
// buttons cut theirs, so no button holds a picture of the whole window.

#include "controls/button_tooltip.h"
#include "controls/model/button_face.h"
#include "controls/model/geometry.h"
#include "framework/button.h"
#include "framework/gdi.h"
#include "framework/shared_bitmap.h"

namespace k47 {

class CIrrButton : public CButton {
public:
    CIrrButton() = default;
    ~CIrrButton() override;

    // Lets go of the previous pictures and takes four whole-window bitmap
    // resources, cut to the region box once the button has one (at
    // CreateShaped); a missing resource leaves that picture empty.
    void LoadBitmaps(UINT normal, UINT pressed, UINT hover, UINT disabled);
    // Cuts the four faces out of whole-window pictures under the region box
    // of the created button; a null picture leaves that face empty.
    void SetPageBitmaps(HBITMAP normal, HBITMAP pressed, HBITMAP hover, HBITMAP disabled);
    // Creates the button over a region given in the parent's client
    // coordinates; the caller keeps its region.
    bool CreateShaped(HRGN region, HWND parent);
    void SetCheck(BYTE mark);
    BYTE GetCheck() const { return m_nMark; }
    // In check mode the mark shows the pressed face.
    void SetCheckMode(bool on) { m_bCheckMode = on; }
    bool IsHover() const { return m_bHover; }
    // Sets the hover look (the pointer's own moves set it too) and redraws.
    void SetHover(bool hover);
    // The face, the size of the region box; null when its picture is missing.
    HBITMAP FaceBitmap(ButtonFace face) const;

    bool PreTranslateMessage(MSG& msg) override;

    // The region's bounding box in the parent's client coordinates.
    const RECT& RegionBox() const { return m_rcRegionBox; }

private:
    // Caption colours; the caption is the window text.
    COLORREF m_crNormalCaption = RGB(189, 189, 200);
    COLORREF m_crHoverCaption = RGB(255, 255, 255);
    COLORREF m_crPressedCaption = RGB(38, 29, 5);
    // Maintained by the button.
    Point m_ptCaptionCentre;
    RECT m_rcRegionBox{0, 0, 0, 0};

protected:
    LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;
    LRESULT DefWindowProc(UINT msg, WPARAM wp, LPARAM lp) override;
    void PreSubclassWindow() override;
    void DrawItem(const DRAWITEMSTRUCT& dis) override;

private:
    // The hover look follows whether the pointer (client point) is in the
    // region; the button asks to hear the pointer leave instead of holding
    // the capture, which would take the next click meant for another window.
    // True when the point is in the region.
    bool TrackRegionHover(POINT pt);
    void RedrawAtOnce();

    CButtonTooltip m_ToolTip;
    BYTE m_nMark = 0;
    BOOL m_bCheckMode = FALSE;
    BOOL m_bHover = FALSE;
    BOOL m_bCaptured = FALSE;
    bool m_bLeaveHeard = false;
    // Resources asked for before the button had its region box, held until cut.
    SharedBitmap m_pending[4];
    // Normal, pressed, hover, disabled, each the size of the region box; the
    // caption goes on a copy.
    CBitmap m_bmpFaces[4];
    CRgn m_rgn;
};

} // namespace k47
