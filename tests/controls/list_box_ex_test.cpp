// SPDX-License-Identifier: MIT
#include "controls/list_box_ex.h"

#include "config/window_messages.h"
#include "framework/window_test_support.h"

#include <gtest/gtest.h>

namespace k47 {
namespace {

constexpr UINT kId = 4100;

struct ListFixture : ::testing::Test {
    void SetUp() override
    {
        // Each step in SetUp is asserted, so a failed window creation stops the test before any
        // entry is added.
        ASSERT_TRUE(parent.Create());
        ASSERT_TRUE(
            list.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL, RECT{10, 10, 210, 130}, parent, kId));
        // Every entry is 18 pixels high, so the first row spans y 0 to 17 and the point (20, 8)
        // used below falls on entry 0.
        list.SetItemHeight(18);
        PumpPending();
        // The parent's log is emptied so each test counts only the messages its own steps cause.
        parent.received.clear();
    }
    // The rename box is looked up as an EDIT child of the list, so this gives null whenever no
    // rename is open.
    HWND RenameBox() const { return ::FindWindowExW(list, nullptr, L"EDIT", nullptr); }
    CTestParent parent;
    CListBoxEx list;
};

TEST_F(ListFixture, AdditionsSelectTheNewEntryAndKeepTheKindBesideTheValue)
{
    // AddItem returns the new entry's index and selects it, as the GetCurSel checks show.
    EXPECT_EQ(list.AddItem(0, L"plain", 0x12345678u), 0);
    EXPECT_EQ(list.AddItem(3, L"down", 7), 1);
    EXPECT_EQ(list.GetCurSel(), 1);
    EXPECT_EQ(list.GetItemData(0), 0x12345678u);
    // The item data keeps the kind in the top byte above the value: kind 3 with value 7 reads back
    // as 0x03000007, while GetItemValue returns only the 7.
    EXPECT_EQ(list.GetItemData(1), 0x03000007u);
    EXPECT_EQ(list.GetItemValue(1), 7u);
    EXPECT_EQ(list.InsertItem(0, 2, L"up", 5), 0);
    EXPECT_EQ(list.GetCurSel(), 0);
    EXPECT_EQ(list.GetItemData(0), 0x02000005u);
    // ReplaceItem keeps the count at three, and an index past the end, such as 7, gives -1 and
    // changes nothing.
    EXPECT_EQ(list.ReplaceItem(2, 0, L"replaced", 9), 2);
    EXPECT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.GetText(2), L"replaced");
    EXPECT_EQ(list.GetItemData(2), 9u);
    EXPECT_EQ(list.GetCurSel(), 2);
    EXPECT_EQ(list.ReplaceItem(7, 0, L"none", 1), -1);
    EXPECT_EQ(list.GetItemRect(0).bottom - list.GetItemRect(0).top, 18);
}

TEST_F(ListFixture, EnterCommitsTheRenameKeepingTheDataAndTellsTheParent)
{
    list.AddItem(0, L"first", 1);
    // The trailing true opens a rename on the new entry at once.
    list.AddItem(4, L"step", 2, true);
    ASSERT_TRUE(list.IsRenaming());
    HWND box = RenameBox();
    ASSERT_NE(box, nullptr);
    // The rename box accepts at most 20 characters.
    EXPECT_EQ(::SendMessageW(box, EM_GETLIMITTEXT, 0, 0), 20);
    ::SetWindowTextW(box, L"Renamed");
    ::SendMessageW(box, WM_KEYUP, VK_RETURN, 0);
    EXPECT_FALSE(list.IsRenaming());
    EXPECT_EQ(list.GetText(1), L"Renamed");
    // Renaming changes only the text: kind 4 and value 2 stay packed as 0x04000002.
    EXPECT_EQ(list.GetItemData(1), 0x04000002u);
    EXPECT_EQ(list.GetCurSel(), 1);
    // The notice is awaited by pumping messages, so it may arrive through the queue rather than
    // during the key press.
    ASSERT_TRUE(PumpUntil([&] { return parent.Count(WM_LIST_ITEM_EDITED) == 1; }));
    EXPECT_EQ(parent.received.back().wp, kId);
    // wParam carries the list's control ID and lParam the renamed entry's index.
    EXPECT_EQ(parent.received.back().lp, 1);
    EXPECT_FALSE(::IsWindow(box));
}

TEST_F(ListFixture, EscapeCancelsWithoutATrace)
{
    list.AddItem(0, L"keep", 1, true);
    HWND box = RenameBox();
    ASSERT_NE(box, nullptr);
    ::SetWindowTextW(box, L"lost");
    ::SendMessageW(box, WM_KEYUP, VK_ESCAPE, 0);
    EXPECT_FALSE(list.IsRenaming());
    EXPECT_EQ(list.GetText(0), L"keep");
    EXPECT_EQ(list.GetCurSel(), 0);
    PumpPending();
    EXPECT_EQ(parent.Count(WM_LIST_ITEM_EDITED), 0);
    // A new entry closes an open rename without a notification.
    list.AddItem(0, L"other", 2, true);
    // Adding a second entry while the rename on "other" is open is what closes it.
    list.AddItem(0, L"third", 3);
    EXPECT_FALSE(list.IsRenaming());
    PumpPending();
    EXPECT_EQ(parent.Count(WM_LIST_ITEM_EDITED), 0);
}

TEST_F(ListFixture, DoubleClickRenamesOnlyWhenAllowed)
{
    list.AddItem(0, L"entry", 1);
    const LPARAM onEntry = MAKELPARAM(20, 8);
    // Without SetRenameOnDoubleClick, a double click followed by the button release opens no
    // rename.
    list.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, onEntry);
    list.SendMessage(WM_LBUTTONUP, 0, onEntry);
    EXPECT_FALSE(list.IsRenaming());
    list.SetRenameOnDoubleClick(true);
    list.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, onEntry);
    list.SendMessage(WM_LBUTTONUP, 0, onEntry);
    EXPECT_TRUE(list.IsRenaming());
}

TEST_F(ListFixture, ANewItemHeightReachesTheEntriesAlreadyThere)
{
    list.AddItem(0, L"first", 1);
    list.AddItem(0, L"second", 2);
    // The new height of 24 applies both to the two existing entries and to the one added
    // afterwards.
    list.SetItemHeight(24);
    list.AddItem(0, L"third", 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list.SendMessage(LB_GETITEMHEIGHT, static_cast<WPARAM>(i)), 24);
    }
}

TEST_F(ListFixture, TurningRenamingOffClosesAnOpenRenameWithoutANotification)
{
    list.SetRenameOnDoubleClick(true);
    list.AddItem(0, L"entry", 1);
    ASSERT_TRUE(list.BeginRename(0));
    // Turning renaming off while BeginRename's box is open closes that box and keeps the old text.
    list.SetRenameOnDoubleClick(false);
    EXPECT_FALSE(list.IsRenaming());
    EXPECT_EQ(RenameBox(), nullptr);
    PumpPending();
    EXPECT_EQ(parent.Count(WM_LIST_ITEM_EDITED), 0);
    EXPECT_EQ(list.GetText(0), L"entry");
}

} // namespace
} // namespace k47
