// SPDX-License-Identifier: MIT
#include "pages/common/info_dlg.h"

#include "config/chinese_ui.h"
#include "framework/window_test_support.h"
#include "geometry/layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace k47 {
namespace {

// The message dialog with a look at what it built, then a scripted ending.
class CProbeInfoDlg : public CInfoDlg {
public:
    // End picks how the probe leaves its own modal loop once it has recorded what it built: Close
    // posts WM_CLOSE, while the other three post a WM_COMMAND naming the first, second or third
    // child as the sender.
    enum class End { Close, CloseCross, Ok, Cancel };
    End end = End::Close;
    std::wstring title;
    SIZE size{};
    std::vector<RECT> buttons; // in creation order: close, OK, Cancel

protected:
    BOOL OnInitDialog() override
    {
        // The base runs first, so the dialog and its buttons exist and have their final text and
        // size before anything below reads them.
        const BOOL r = CInfoDlg::OnInitDialog();
        title = GetWindowText();
        const RECT wr = GetWindowRect();
        size = SIZE{wr.right - wr.left, wr.bottom - wr.top};
        // The children are gathered once, in z-order, which is creation order here; the same list
        // is used both for the recorded rectangles and for the scripted click.
        std::vector<HWND> children;
        for (HWND c = ::GetWindow(m_hWnd, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT))
            children.push_back(c);
        for (HWND c : children) {
            RECT rc{};
            ::GetWindowRect(c, &rc);
            ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&rc), 2);
            buttons.push_back(rc);
        }
        // The ending is posted, not sent, so it is handled by DoModal's loop after OnInitDialog
        // has returned; children.at() throws if the mode made fewer buttons, so Cancel is only
        // scripted in mode 1.
        switch (end) {
        case End::Close:
            PostMessage(WM_CLOSE);
            break;
        case End::CloseCross:
            PostMessage(WM_COMMAND, 0, reinterpret_cast<LPARAM>(children.at(0)));
            break;
        case End::Ok:
            PostMessage(WM_COMMAND, 0, reinterpret_cast<LPARAM>(children.at(1)));
            break;
        case End::Cancel:
            PostMessage(WM_COMMAND, 0, reinterpret_cast<LPARAM>(children.at(2)));
            break;
        }
        return r;
    }
};

// RECT and geometry::Rect are different types, so the four edges are compared one by one.
bool Same(const RECT& a, const geometry::Rect& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// The buttons sit where the dialog's pictures draw them.
TEST(CInfoDlg, InformationModeHasOneButtonQuestionModeTwo)
{
    struct Case {
        int mode;
        std::vector<geometry::Rect> buttons;
    } cases[] = {
        {0, {geometry::kInfoClose, geometry::kInfoOk}},
        {1, {geometry::kQuestionClose, geometry::kQuestionOk, geometry::kQuestionCancel}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        CProbeInfoDlg dlg;
        dlg.m_nMode = c.mode;
        dlg.m_strMessage = L"message";
        // The probe keeps its default End::Close here, so WM_CLOSE ends the dialog and it returns
        // 2.
        EXPECT_EQ(dlg.DoModal(), 2);
        EXPECT_EQ(dlg.title, L"OrvekK470InfoDlg");
        EXPECT_EQ(dlg.size.cx, 330);
        EXPECT_EQ(dlg.size.cy, 160);
        // ASSERT stops this case before the loop below could index past the recorded buttons.
        ASSERT_EQ(dlg.buttons.size(), c.buttons.size());
        for (size_t i = 0; i < c.buttons.size(); ++i)
            EXPECT_TRUE(Same(dlg.buttons[i], c.buttons[i])) << "button " << i;
    }
}

TEST(CInfoDlg, OkGivesOneEverythingElseTwo)
{
    struct Case {
        int mode;
        CProbeInfoDlg::End end;
        INT_PTR want;
    } cases[] = {
        {0, CProbeInfoDlg::End::Ok, 1},         {0, CProbeInfoDlg::End::CloseCross, 2},
        {1, CProbeInfoDlg::End::Ok, 1},         {1, CProbeInfoDlg::End::Cancel, 2},
        {1, CProbeInfoDlg::End::CloseCross, 2}, {1, CProbeInfoDlg::End::Close, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << static_cast<int>(c.end));
        CProbeInfoDlg dlg;
        dlg.m_nMode = c.mode;
        dlg.end = c.end;
        EXPECT_EQ(dlg.DoModal(), c.want);
    }
}

TEST(CInfoDlg, AutoCloseEndsWithTwoAfterTheCountdown)
{
    CInfoDlg dlg;
    dlg.m_strMessage = L"found";
    dlg.m_bAutoClose = 1;
    const DWORD start = ::GetTickCount();
    EXPECT_EQ(dlg.DoModal(), 2);
    // Tick counts are DWORDs, so the unsigned difference stays right even if the counter wraps
    // between the two reads.
    EXPECT_GE(::GetTickCount() - start, 4000u) << "five one-second ticks";
}

} // namespace
} // namespace k47
