// SPDX-License-Identifier: MIT
#include "framework/shared_bitmap.h"

#include "resources/resource_ids.h"

#include <gtest/gtest.h>

namespace k47 {
namespace {

TEST(LoadSharedBitmap, OneBitmapPerResourceWhileHeldAndNoneForAMissingOne)
{
    const SharedBitmap normal = LoadSharedBitmap(IDB_MAIN_SET_PLAIN);
    ASSERT_TRUE(normal);
    // A second load while the first is held compares equal to it, so both holders share one
    // bitmap.
    EXPECT_EQ(LoadSharedBitmap(IDB_MAIN_SET_PLAIN), normal);
    const SIZE size = BitmapSize(*normal);
    EXPECT_EQ(size.cx, 925);
    EXPECT_EQ(size.cy, 456);
    const SharedBitmap over = LoadSharedBitmap(IDB_MAIN_SET_HOVER);
    ASSERT_TRUE(over);
    EXPECT_NE(over->Get(), normal->Get());
    // An id with no bitmap resource yields a null holder rather than an empty bitmap.
    EXPECT_EQ(LoadSharedBitmap(1), nullptr);
}

TEST(LoadSharedBitmap, DeletesTheBitmapWithItsLastHolderAndLoadsItAfreshWhenAskedAgain)
{
    SharedBitmap first = LoadSharedBitmap(IDB_MAIN_SET_TICKED);
    SharedBitmap second = LoadSharedBitmap(IDB_MAIN_SET_TICKED);
    ASSERT_TRUE(first);
    const HBITMAP handle = first->Get();
    first.reset();
    // The second holder still keeps the bitmap alive.
    EXPECT_EQ(::GetObjectType(handle), DWORD(OBJ_BITMAP));
    second.reset();
    // With the last holder gone, the handle no longer names any GDI object.
    EXPECT_EQ(::GetObjectType(handle), 0u);
    const SharedBitmap again = LoadSharedBitmap(IDB_MAIN_SET_TICKED);
    ASSERT_TRUE(again);
    // The cache hands out a new live bitmap, not the deleted handle.
    EXPECT_EQ(::GetObjectType(again->Get()), DWORD(OBJ_BITMAP));
}

} // namespace
} // namespace k47
