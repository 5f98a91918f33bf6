// SPDX-License-Identifier: MIT
#pragma once
// What the update checks ask of the system, for the support page: downloads
// and shell calls on a worker while the main window waits disabled and the
// thread keeps pumping, the system's message box, and the main window's close.
// Once the page is gone (the utility closing while a check waits) nothing
// more is shown or started.

#include "config/message_box.h"
#include "framework/win32.h"
#include "pages/model/update_check.h"

#include <memory>

namespace k47 {

class CSupportUpdateActions : public IUpdateActions {
public:
    CSupportUpdateActions(HWND mainWnd, IMessageBox& messages, std::shared_ptr<const bool> alive)
        : m_hMainWnd(mainWnd), m_messages(messages), m_pAlive(std::move(alive))
    {
    }

    bool Download(TextView url, TextView path) override;
    int ShowInfoMessage(TextView text, int mode) override;
    void OpenMaximised(TextView address) override;
    void StartProgram(TextView path, TextView parameters) override;
    void CloseMainWindow() override;

private:
    bool Alive() const { return m_pAlive && *m_pAlive; }
    void ShellOpen(TextView file, TextView parameters, int show);

    HWND m_hMainWnd;
    IMessageBox& m_messages;
    std::shared_ptr<const bool> m_pAlive;
};

} // namespace k47
