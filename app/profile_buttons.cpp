// SPDX-License-Identifier: MIT
#include "app/profile_buttons.h"

#include "geometry/layout.h"
#include "pages/common/main_region_button.h"

namespace k47 {
namespace {

// The layout corner of each profile button, in the index order that Select and IndexOf use.
const geometry::Point* const kProfileCorners[CProfileButtons::kCount] = {
    geometry::kMainProfile1, geometry::kMainProfile2, geometry::kMainProfile3,
    geometry::kMainProfile4, geometry::kMainProfile5};

} // namespace

void CProfileButtons::Create(HWND parent, const MainFaces& faces)
{
    for (int i = 0; i < kCount; ++i) {
        // Each button is destroyed before it is made again, so a second Create (a new layout)
        // replaces the buttons made before.
        m_buttons[i].DestroyWindow();
        CreateMainRegionButton(m_buttons[i], kProfileCorners[i], 4, parent, faces);
        m_buttons[i].SetCheckMode(true);
    }
}

void CProfileButtons::Select(int index)
{
    // An index outside 0 to kCount - 1 unmarks every button and is still stored as the selection.
    for (int i = 0; i < kCount; ++i)
        m_buttons[i].SetCheck(i == index ? 1 : 0);
    m_nSelected = index;
}

int CProfileButtons::IndexOf(HWND from) const
{
    // A null from is turned away first, so it never matches a button whose handle is null.
    for (int i = 0; i < kCount; ++i)
        if (from && from == m_buttons[i].GetSafeHwnd())
            return i;
    return -1;
}

} // namespace k47
