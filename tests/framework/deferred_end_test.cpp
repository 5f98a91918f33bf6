// SPDX-License-Identifier: MIT
#include "framework/deferred_end.h"

#include "framework/dialog.h"
#include "framework/file_dialog.h"
#include "framework/menu.h"
#include "framework/message_wait.h"
#include "framework/modal_loop.h"
#include "framework/window_test_support.h"
#include "platform/win32/kernel_handle.h"
#include "resources/resource_ids.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace k47 {
namespace {

// A private message that each test window posts to itself, so that its work starts from its own
// message handling once it is running.
constexpr UINT kRunStep = WM_APP + 7;

// A dialog that runs a step from its own loop once it is shown.
class CStepDialog : public CDialog {
public:
    explicit CStepDialog(std::function<void(CStepDialog&)> step = {})
        : CDialog(IDD_INFO_DLG), m_step(std::move(step))
    {
    }
    // Counts OnInitDialog calls, so a test can tell that a refused dialog was never initialized.
    int inits = 0;

protected:
    BOOL OnInitDialog() override
    {
        ++inits;
        // Posting instead of calling runs the step inside the dialog's modal loop, after the
        // dialog is up.
        PostMessage(kRunStep);
        return TRUE;
    }
    LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override
    {
        if (msg == kRunStep) {
            // A dialog without a step waits in its loop until something ends it.
            if (m_step)
                m_step(*this);
            return 0;
        }
        return CDialog::WndProc(msg, wp, lp);
    }

private:
    std::function<void(CStepDialog&)> m_step;
};

// A page whose handler runs a nested loop, and notes that it was still
// there when the loop returned.
class CLoopPage : public CWnd {
public:
    CLoopPage(std::vector<std::string>& log, std::function<void(CLoopPage&)> loop)
        : m_log(log), m_loop(std::move(loop))
    {
    }
    bool Create(HWND parent)
    {
        return CreateEx(0, nullptr, L"page", WS_CHILD | WS_VISIBLE, RECT{0, 0, 100, 100}, parent,
                        1);
    }
    int returns = 0;

protected:
    LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override
    {
        if (msg == kRunStep) {
            // m_loop runs a nested loop inside this handler. The log lines after it show that the
            // handler went on with the page still in place.
            m_loop(*this);
            m_log.push_back("loop returned");
            // The page is still there to go on with.
            ++returns;
            m_log.push_back("page went on");
            return 0;
        }
        return CWnd::WndProc(msg, wp, lp);
    }

private:
    std::vector<std::string>& m_log;
    std::function<void(CLoopPage&)> m_loop;
};

// A frame that hosts the page and ends as the main window does.
class CEndHost : public CWnd {
public:
    explicit CEndHost(std::vector<std::string>& log) : m_log(log) {}
    bool Create()
    {
        return CreateEx(0, nullptr, L"k47 end host", WS_POPUP | WS_VISIBLE, RECT{20, 20, 420, 320},
                        nullptr, 0);
    }
    CLoopPage* page = nullptr;
    bool tornDown = false;

protected:
    LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override
    {
        // A close request does not tear down here: it hands the teardown to CDeferredEnd, whose
        // ordering the first test checks against the loops under the request.
        if (msg == WM_CLOSE) {
            m_end.Request(m_hWnd, [this] {
                m_log.push_back("teardown");
                // The teardown owns the page: it destroys the window, deletes the object and
                // clears the pointer, so a test then sees page as null.
                page->DestroyWindow();
                delete page;
                page = nullptr;
                tornDown = true;
            });
            return 0;
        }
        // Timer messages go to the deferred end first, and it handles the ones that are its own.
        if (msg == WM_TIMER && m_end.OnTimer(m_hWnd, wp))
            return 0;
        return CWnd::WndProc(msg, wp, lp);
    }

private:
    std::vector<std::string>& m_log;
    CDeferredEnd m_end;
};

// The page's handler runs loop; a close request comes while it runs.
std::vector<std::string> EndWhileLoopRuns(const std::function<void(CLoopPage&, HWND host)>& loop)
{
    std::vector<std::string> log;
    CEndHost host(log);
    EXPECT_TRUE(host.Create());
    const HWND hostWnd = host.GetSafeHwnd();
    // The page is made with new and deleted by the host's teardown, not by this function.
    host.page = new CLoopPage(log, [&loop, hostWnd](CLoopPage& page) { loop(page, hostWnd); });
    EXPECT_TRUE(host.page->Create(host));
    // Posting starts the page's handler, and with it the loop, from the message pumping that
    // PumpUntil does below.
    host.page->PostMessage(kRunStep);
    // Pumps messages until the teardown has run, with a limit of 20000 passed to PumpUntil.
    EXPECT_TRUE(PumpUntil([&] { return host.tornDown; }, 20000));
    EXPECT_EQ(host.page, nullptr);
    // Once the teardown has run, no handler and no modal loop may remain on the stack.
    EXPECT_EQ(HandlerDepth(), 0);
    EXPECT_EQ(ModalLoopDepth(), 0);
    host.DestroyWindow();
    // Allowing modal loops again and pumping the remaining messages lets the next case start
    // clean.
    AllowModalLoops();
    PumpPending();
    return log;
}

TEST(CDeferredEnd, PagesGoOnlyAfterTheLoopsUnderTheRequestHaveReturned)
{
    // In every case the loop returns and the page finishes its handler before the teardown runs.
    const std::vector<std::string> order = {"loop returned", "page went on", "teardown"};
    struct Case {
        const char* name;
        std::function<void(CLoopPage&, HWND)> loop;
    };
    const Case cases[] = {
        {"a dialog of the layer",
         [](CLoopPage& page, HWND host) {
             // The close is posted from inside the dialog's loop, so the request arrives while the
             // page's handler is still under it. The dialog ends with IDCANCEL and its window is
             // gone.
             CStepDialog dlg([host](CStepDialog&) { ::PostMessageW(host, WM_CLOSE, 0, 0); });
             EXPECT_EQ(dlg.DoModal(page), IDCANCEL);
             EXPECT_EQ(dlg.GetSafeHwnd(), nullptr);
         }},
        {"a dialog over a dialog",
         [](CLoopPage& page, HWND host) {
             CStepDialog outer([host](CStepDialog& self) {
                 CStepDialog inner([host](CStepDialog&) { ::PostMessageW(host, WM_CLOSE, 0, 0); });
                 // The close arrives while two dialogs are stacked, and the inner one also returns
                 // IDCANCEL.
                 EXPECT_EQ(inner.DoModal(self), IDCANCEL);
                 // The outer one is ended already: a new one is refused.
                 CStepDialog late;
                 EXPECT_EQ(late.DoModal(self), IDCANCEL);
                 EXPECT_EQ(late.inits, 0);
             });
             EXPECT_EQ(outer.DoModal(page), IDCANCEL);
         }},
        {"a system message box",
         [](CLoopPage&, HWND host) {
             ::PostMessageW(host, WM_CLOSE, 0, 0);
             // The close is posted before the box opens and arrives while the box's loop runs; the
             // box returns IDCANCEL.
             EXPECT_EQ(::MessageBoxW(host, L"end?", L"k47 test", MB_OKCANCEL), IDCANCEL);
         }},
        {"the system's file dialog",
         [](CLoopPage&, HWND host) {
             ::PostMessageW(host, WM_CLOSE, 0, 0);
             FileDialogOptions options;
             options.filter = L"CFG Files(*.cfg)|*.cfg||";
             options.owner = host;
             // The system file dialog is ended too and returns no file.
             EXPECT_EQ(ChooseFileToOpen(options), L"");
         }},
        {"a popup menu",
         [](CLoopPage&, HWND host) {
             CMenu menu;
             ASSERT_TRUE(menu.CreatePopupMenu());
             menu.AppendMenu(MF_STRING, 100, L"Exit");
             ::SetForegroundWindow(host);
             ::PostMessageW(host, WM_CLOSE, 0, 0);
             // The menu is dismissed without a choice, so TrackPopupMenu returns 0.
             EXPECT_EQ(menu.TrackPopupMenu(TPM_RETURNCMD, 50, 50, host), 0u);
         }},
        {"a wait for a worker",
         [](CLoopPage&, HWND host) {
             // A manual-reset event, created unsignalled, which the worker sets after its sleep.
             CHandle done(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
             const HANDLE event = done.Get();
             std::thread worker([event] {
                 // A transfer or a download that takes its time.
                 std::this_thread::sleep_for(std::chrono::milliseconds(300));
                 ::SetEvent(event);
             });
             ::PostMessageW(host, WM_CLOSE, 0, 0);
             // Not ended early: the wait lasts as long as the worker.
             WaitPumpingMessages(event);
             worker.join();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SCOPED_TRACE names the case in any failure.
        EXPECT_EQ(EndWhileLoopRuns(c.loop), order);
    }
}

TEST(CDeferredEnd, ARequestUnderNoLoopEndsAtOnce)
{
    std::vector<std::string> log;
    CEndHost host(log);
    ASSERT_TRUE(host.Create());
    host.page = new CLoopPage(log, [](CLoopPage&) {});
    ASSERT_TRUE(host.page->Create(host));
    // SendMessage handles WM_CLOSE synchronously, and with no loop under the request the teardown
    // has run by the time it returns.
    host.SendMessage(WM_CLOSE);
    EXPECT_TRUE(host.tornDown);
    EXPECT_EQ(log, std::vector<std::string>{"teardown"});
    // A second request finds nothing more to do.
    host.SendMessage(WM_CLOSE);
    // The second close adds no log line.
    EXPECT_EQ(log.size(), 1u);
    host.DestroyWindow();
    AllowModalLoops();
}

TEST(ModalLoops, NothingStartsWhileTheEndRuns)
{
    CTestParent owner;
    ASSERT_TRUE(owner.Create());
    // EndModalLoops refuses new loops on its own, with no host or close request involved.
    EndModalLoops();
    EXPECT_TRUE(ModalLoopsRefused());
    CStepDialog dlg([](CStepDialog& self) { self.EndDialog(IDOK); });
    // The refused dialog returns IDCANCEL at once without being initialized, so its step never
    // runs.
    EXPECT_EQ(dlg.DoModal(owner), IDCANCEL);
    EXPECT_EQ(dlg.inits, 0);
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    menu.AppendMenu(MF_STRING, 100, L"Exit");
    EXPECT_EQ(menu.TrackPopupMenu(TPM_RETURNCMD, 50, 50, owner), 0u);
    FileDialogOptions options;
    options.owner = owner;
    EXPECT_EQ(ChooseFileToSave(options), L"");

    AllowModalLoops();
    // Once loops are allowed again the same object runs normally, and its step ends it with IDOK.
    EXPECT_EQ(dlg.DoModal(owner), IDOK);
    EXPECT_EQ(dlg.inits, 1);
    owner.DestroyWindow();
}

} // namespace
} // namespace k47
