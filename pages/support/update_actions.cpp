// SPDX-License-Identifier: MIT
#include "pages/support/update_actions.h"

#include "framework/wide_text.h"
#include "pages/support/off_thread_call.h"
#include "pages/support/url_download.h"

#include <shellapi.h>

#include <string>

namespace k47 {

bool CSupportUpdateActions::Download(TextView url, TextView path)
{
    if (!Alive())
        return false;
    const std::wstring u = WideText(url);
    const std::wstring p = WideText(path);
    return RunOffThread(m_hMainWnd, [u, p] { return DownloadUrlToFile(u, p); });
}

int CSupportUpdateActions::ShowInfoMessage(TextView text, int mode)
{
    if (!Alive())
        return 2;
    return m_messages.ShowInfoMessage(text, mode);
}

void CSupportUpdateActions::OpenMaximised(TextView address)
{
    ShellOpen(address, TextView(), SW_SHOWMAXIMIZED);
}

void CSupportUpdateActions::StartProgram(TextView path, TextView parameters)
{
    ShellOpen(path, parameters, SW_SHOWNORMAL);
}

void CSupportUpdateActions::CloseMainWindow()
{
    if (Alive())
        ::PostMessageW(m_hMainWnd, WM_CLOSE, 0, 0);
}

void CSupportUpdateActions::ShellOpen(TextView file, TextView parameters, int show)
{
    if (!Alive())
        return;
    const std::wstring f = WideText(file);
    const std::wstring a = WideText(parameters);
    // The shell may take seconds (a browser to start); its result is not examined.
    RunOffThread(m_hMainWnd, [f, a, show] {
        ::ShellExecuteW(nullptr, L"open", f.c_str(), a.empty() ? nullptr : a.c_str(), nullptr,
                        show);
        return true;
    });
}

} // namespace k47
