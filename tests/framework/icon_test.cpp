// SPDX-License-Identifier: MIT
#include "framework/icon.h"

#include "resources/resource_ids.h"

#include <gtest/gtest.h>

#include <utility>

namespace k47 {
namespace {

int IconWidth(HICON icon)
{
    // GetIconInfo returns copies of the icon's bitmaps, which the caller must delete. It fails on
    // a destroyed icon, so the width comes back as 0.
    ICONINFO info{};
    if (!::GetIconInfo(icon, &info))
        return 0;
    // Reads the colour bitmap when there is one, and the mask otherwise.
    BITMAP bm{};
    ::GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof(bm), &bm);
    if (info.hbmColor)
        ::DeleteObject(info.hbmColor);
    if (info.hbmMask)
        ::DeleteObject(info.hbmMask);
    return bm.bmWidth;
}

TEST(CIcon, LoadsAnIconOfTheProgramAtTheAskedSize)
{
    for (int size : {16, 32}) {
        SCOPED_TRACE(size);
        const CIcon icon = CIcon::Load(IDI_TRAY_CONFIG, size, size);
        ASSERT_TRUE(icon);
        EXPECT_EQ(IconWidth(icon.Get()), size);
    }
    // Load returns an empty icon for this id.
    EXPECT_FALSE(CIcon::Load(0xFFF0, 16, 16));
}

TEST(CIcon, OneOwnerAtATimeAndTheLastOneDestroysIt)
{
    HICON loaded = nullptr;
    {
        CIcon first = CIcon::Load(IDI_TRAY_CONFIG, 16, 16);
        loaded = first.Get();
        ASSERT_NE(loaded, nullptr);
        CIcon second = std::move(first);
        EXPECT_FALSE(first);
        EXPECT_EQ(second.Get(), loaded);
        // Resetting to the handle already held must keep the icon alive.
        second.Reset(second.Get());
        EXPECT_NE(IconWidth(loaded), 0);
    }
    // Leaving the scope destroys the icon, so its info can no longer be read.
    EXPECT_EQ(IconWidth(loaded), 0);
}

} // namespace
} // namespace k47
