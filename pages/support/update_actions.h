// SPDX-License-Identifier: MIT
#pragma once
// What the update checks ask of the system, for the support page: downloads,
// the document's decision and shell calls on a worker while the main window
// waits disabled and the thread keeps pumping, the system's message box, and
// the main window's close. Once the page is gone or the program ends (the
// utility closing while a check waits) a download ends at once and nothing
// more is shown or started.

#include "config/message_box.h"
#include "framework/win32.h"
#include "pages/model/update_check.h"
#include "pages/support/off_thread_call.h"

#include <memory>

namespace k47 {

class CSupportUpdateActions : public IUpdateActions {
public:
    CSupportUpdateActions(HWND mainWnd, IMessageBox& messages, std::shared_ptr<COffThreadStop> stop)
        : m_hMainWnd(mainWnd), m_messages(messages), m_pStop(std::move(stop))
    {
    }

    bool Download(TextView url, TextView path, std::uint64_t limit) override;
    bool RunAside(const std::function<void()>& work) override;
    bool Stopped() const override;
    int ShowInfoMessage(TextView text, int mode) override;
    bool OpenAsUser(TextView address) override;
    void StartProgram(TextView path, TextView parameters) override;
    void CloseMainWindow() override;

    // The shell's "open" of the maker's web site for the user.
    void OpenWebSite(TextView address);

private:
    bool OpenWithUserRights(TextView item, int show);

    HWND m_hMainWnd;
    IMessageBox& m_messages;
    std::shared_ptr<COffThreadStop> m_pStop;
};

} // namespace k47
