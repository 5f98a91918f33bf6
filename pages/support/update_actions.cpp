// SPDX-License-Identifier: MIT
#include "pages/support/update_actions.h"

#include "config/user_start.h"
#include "pages/support/url_download.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win_user_shell.h"

#include <shellapi.h>

#include <string>

namespace k47 {

bool CSupportUpdateActions::Download(TextView url, TextView path, std::uint64_t limit)
{
    // Returns before any hook is set or any worker is created when the owner is already stopped.
    if (Stopped())
        return false;
    const std::wstring u = WideText(url);
    const std::wstring p = WideText(path);
    // The worker owns what it uses: a stopped wait leaves it to end alone.
    auto download = std::make_shared<CDownloadStop>();
    // Lets the owner's Stop close this download's session from the user-interface thread. The
    // lambdas hold download shared, so it outlives a Leave wait that returns early.
    m_pStop->SetHook([download] { download->Stop(); });
    const bool ok = RunOffThread(m_hMainWnd, m_pStop, OnStop::Leave, [u, p, limit, download] {
        return DownloadUrlToFile(u, p, limit, *download);
    });
    // Cleared so that a later stop of the owner does not reach a download that has finished.
    m_pStop->SetHook(nullptr);
    // Checked again, so a stop that came after the worker finished still reports failure.
    return ok && !Stopped();
}

bool CSupportUpdateActions::RunAside(const std::function<void()>& work)
{
    if (Stopped())
        return false;
    // Finish is needed because work is captured by reference: the worker must end before the
    // caller's function goes away.
    return RunOffThread(m_hMainWnd, m_pStop, OnStop::Finish, [&work] {
        work();
        return true;
    });
}

bool CSupportUpdateActions::Stopped() const
{
    return !m_pStop || m_pStop->Stopped();
}

int CSupportUpdateActions::ShowInfoMessage(TextView text, int mode)
{
    // Once stopped, returns 2 and shows nothing, so a caller acting only on 1 does nothing.
    if (Stopped())
        return 2;
    return m_messages.ShowInfoMessage(text, mode);
}

bool CSupportUpdateActions::OpenAsUser(TextView address)
{
    if (Stopped())
        return false;
    if (OpenWithUserRights(address, SW_SHOWMAXIMIZED))
        return true;
    ShowInfoMessage(NotStartedText(address), 0);
    return false;
}

void CSupportUpdateActions::OpenWebSite(TextView address)
{
    OpenAsUser(address);
}

void CSupportUpdateActions::StartProgram(TextView path, TextView parameters)
{
    if (Stopped())
        return;
    const std::wstring f = WideText(path);
    const std::wstring a = WideText(parameters);
    // The installed writer takes the mouse as this program did; the shell may
    // take seconds, and its result is not examined.
    RunOffThread(m_hMainWnd, m_pStop, OnStop::Leave, [f, a] {
        ::ShellExecuteW(nullptr, L"open", f.c_str(), a.empty() ? nullptr : a.c_str(), nullptr,
                        SW_SHOWNORMAL);
        return true;
    });
}

void CSupportUpdateActions::CloseMainWindow()
{
    // Posted, not sent, so the window closes only after the current action returns to the message
    // loop.
    if (!Stopped())
        ::PostMessageW(m_hMainWnd, WM_CLOSE, 0, 0);
}

bool CSupportUpdateActions::OpenWithUserRights(TextView item, int show)
{
    const ShellRequest request{Text(item), Text(), show};
    // The request is captured by value because a Leave wait may return before the worker ends. The
    // call counts as failed only when StartWithUserRights reports NotStarted.
    return RunOffThread(m_hMainWnd, m_pStop, OnStop::Leave, [request] {
        WinUserShellRoads roads;
        return StartWithUserRights(roads, request) != UserStart::NotStarted;
    });
}

} // namespace k47
