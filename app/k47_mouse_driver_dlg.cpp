// SPDX-License-Identifier: MIT
#include "app/k47_mouse_driver_dlg.h"

#include "app/main_window_title.h"
#include "config/app_folder.h"
#include "config/hook_switches.h"
#include "config/lang_text.h"
#include "config/language_apply.h"
#include "config/language_registry.h"
#include "config/macro_library.h"
#include "config/profile_entry.h"
#include "config/profile_list.h"
#include "config/seams.h"
#include "config/settings_image.h"
#include "config/window_messages.h"
#include "controls/menu_ex_library.h"
#include "device/device_commands.h"
#include "framework/key_route.h"
#include "framework/msg.h"
#include "framework/screen_scale.h"
#include "geometry/layout.h"
#include "pages/common/main_pages.h"
#include "pages/common/page_hints.h"
#include "pages/macros/macro_dlg.h"
#include "pages/model/settings_hold.h"
#include "pages/model/version_texts.h"
#include "pages/support/off_thread_call.h"
#include "pages/support/support_dlg.h"
#include "platform/win32/wide_text.h"
#include "resources/resource_ids.h"

#include <cstring>
#include <utility>

namespace k47 {

namespace {

// The one hint rule's hit test for a control of the window.
bool HintHolds(HWND control, HWND window, POINT pt)
{
    const HintTarget target = HintTargetOf(control, window, 0);
    return !HintCodesAt(&target, 1, Point{pt.x, pt.y}).empty();
}
} // namespace

CK47MouseDriverDlg::CK47MouseDriverDlg(const Services& services)
    : CDialog(IDD_K47MOUSEDRIVER_DIALOG), m_services(services),
      m_Link(Need(services.host), Need(ProcessSeams().clock)),
      m_linkWatch(m_Link, Need(services.host), Need(services.deviceEvents), *this),
      m_hooks(m_statistics, m_pages, m_linkWatch, m_services),
      m_transfer(m_Link, m_linkWatch, m_message)
{
}

CK47MouseDriverDlg::~CK47MouseDriverDlg()
{
    // An end that did not pass through the close still writes the macros.
    FinishMacroSaves();
}

BOOL CK47MouseDriverDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_icon =
        CIcon::Load(IDR_MAINFRAME, ::GetSystemMetrics(SM_CXICON), ::GetSystemMetrics(SM_CYICON));
    m_smallIcon = CIcon::Load(IDR_MAINFRAME, ::GetSystemMetrics(SM_CXSMICON),
                              ::GetSystemMetrics(SM_CYSMICON));
    SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_icon.Get()));
    SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_smallIcon.Get()));

    // The mouse may still be starting: a first look now, a second one from a
    // timer (the pauses would hold up this thread).
    m_linkWatch.ProbeAtStart(m_hWnd);

    SetWindowText(kMainWindowTitle);
    LoadMacroFile();
    // Macro saves are written on a worker; what goes wrong is told here.
    StartMacroSaveWorker([window = m_hWnd](const SaveResult& result) {
        if (result.error != win::kSuccess || result.wasMissing)
            ::PostMessageW(window, WM_MACRO_SAVED, WPARAM(std::uint32_t(result.error)),
                           result.wasMissing ? 1 : 0);
    });
    // The application counts from the start, whether or not its page shows.
    m_statistics.Load(Need(ProcessSeams().registry));
    // The scale of the screen the window is made on (per monitor where the
    // system tells it).
    SetCurrentScale(WindowDpi(m_hWnd));
    // The rest of the start-up follows in steps of its own, in the same
    // order, so that the window answers its messages in between.
    PostMessage(kWmStartupStep, kStepLayoutFrame);
    return TRUE;
}

void CK47MouseDriverDlg::StartupStep(WPARAM step)
{
    if (m_bClosing)
        return;
    switch (step) {
    case kStepLayoutFrame:
        LayoutFrame();
        PostMessage(kWmStartupStep, kStepLayoutButtons);
        return;
    case kStepLayoutButtons:
        LayoutButtons();
        PostMessage(kWmStartupStep, kStepFirstPage);
        return;
    case kStepFirstPage:
        m_pages.CreateFirstPage(m_hWnd, ScaleRect(geometry::kMainPageArea), PageId::Buttons);
        PostMessage(kWmStartupStep, kStepFirstPageParts);
        return;
    case kStepFirstPageParts:
        // A part of the page's controls a step.
        if (m_pages.BuildNextPart(PageId::Buttons)) {
            PostMessage(kWmStartupStep, kStepFirstPageParts);
            return;
        }
        ShowPage(0);
        // A scale change that came meanwhile lays the window out anew now.
        m_bLaidOut = true;
        ApplyPendingScale();
        PostMessage(kWmStartupStep, kStepLink);
        return;
    case kStepLink:
        m_tray.Add(m_hWnd, WM_TRAY_NOTIFY, m_smallIcon ? m_smallIcon.Get() : m_icon.Get(),
                   kMainWindowTitle);
        InitProfileList(*this);
        MarkFirstRun();
        m_linkWatch.Listen();
        // The outside library check of the original design is treated as passed.
        m_Link.OpenDevice();
        m_hooks.Install(m_hWnd);
        m_linkWatch.BeginTries();
        return;
    case kStepFirmware:
        // The other pages come once the window is up and the version is read.
        BeginFirmwareRead(AfterFirmware::BuildPages);
        return;
    default:
        return;
    }
}

void CK47MouseDriverDlg::OnStartupEnded(bool found)
{
    if (CSkinPage* page = m_pages.Created(PageId::Macros)) {
        auto* macros = static_cast<CMacroDlg*>(page);
        macros->m_nListSelection = macros->FillMacroList(21);
    }
    m_profiles.Select(CurrentProfileIndex() < 0 ? 0 : CurrentProfileIndex());

    PostMessage(WM_SELECT_LANGUAGE, kApplyOnInitWParam, ReadLanguageIndex());

    RefreshPages();

    if (found) {
        ::ShowWindow(m_hWnd, SW_SHOW);
        ::SetForegroundWindow(m_hWnd);
        // The firmware query waits for a timer, whose message comes once the
        // window has painted, control by control.
        ::SetTimer(m_hWnd, kFirmwareStepTimer, USER_TIMER_MINIMUM, nullptr);
        return;
    }
    ReadFirmwareIntoSupportPage();
    // The posted language has not been applied yet; the message is shown in
    // the saved language all the same.
    SendMessage(WM_SELECT_LANGUAGE, kApplyOnInitWParam, ReadLanguageIndex());
    OnMouseLost();
}

void CK47MouseDriverDlg::LayoutFrame()
{
    m_backdrop.Create(m_hWnd);
    AddMainPages(m_pages, m_statistics);
    // The region buttons cut their faces from the backdrop's pictures, which
    // it holds until the last of them is made.
    m_pages.CreateTabs(m_hWnd, m_backdrop.Faces());
}

void CK47MouseDriverDlg::LayoutButtons()
{
    const MainFaces faces = m_backdrop.Faces();
    m_profiles.Create(m_hWnd, faces);
    m_transfer.Create(m_hWnd, m_services.applyPointerSettings, faces);
    m_backdrop.ReleaseFaces();
    m_hint.Create(m_hWnd);
    m_language.Attach(m_hWnd);

    m_pages.SetServices(m_services);
    // What the start-up gives a page that is created later.
    m_pages.SetOnCreated([this](PageId id, CSkinPage& page) {
        if (id == PageId::Macros) {
            auto& macros = static_cast<CMacroDlg&>(page);
            macros.m_nListSelection = macros.FillMacroList(21);
        } else if (id == PageId::Support) {
            static_cast<CSupportDlg&>(page).SetFirmwareVersionText(m_strFirmwareText);
        }
    });
}

void CK47MouseDriverDlg::OnDpiChanged(int dpi, const RECT* suggested)
{
    if (dpi <= 0)
        return;
    m_nPendingDpi = dpi;
    m_bPendingPlace = suggested != nullptr;
    if (suggested)
        m_rcPendingPlace = *suggested;
    if (::IsWindowEnabled(m_hWnd))
        ApplyPendingScale();
}

void CK47MouseDriverDlg::ApplyPendingScale()
{
    if (!m_nPendingDpi || m_bClosing || !m_bLaidOut || !::IsWindowEnabled(m_hWnd))
        return;
    const int before = CurrentScale().dpi;
    SetCurrentScale(std::exchange(m_nPendingDpi, 0));
    RECT place = GetWindowRect();
    if (std::exchange(m_bPendingPlace, false))
        place = m_rcPendingPlace;
    if (CurrentScale().dpi != before)
        Relayout();
    // Where Windows suggests, at the layout's size at the scale.
    ::SetWindowPos(m_hWnd, nullptr, place.left, place.top, ScalePx(geometry::kMainWindowSize.width),
                   ScalePx(geometry::kMainWindowSize.height), SWP_NOZORDER | SWP_NOACTIVATE);
    ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void CK47MouseDriverDlg::Relayout()
{
    const PageRow* shownRow = m_pages.Shown();
    const PageId shown = shownRow ? shownRow->id : PageId::Buttons;
    const bool firstBuilt = m_pages.Created(shown) != nullptr;
    bool restBuilt = false;
    for (const PageRow& row : m_pages.Rows())
        restBuilt = restBuilt || (row.id != shown && row.page && row.page->GetSafeHwnd());
    CloseOutsideMenu();
    m_language.Destroy();
    m_pages.Clear();
    m_backdrop.Destroy();

    m_backdrop.Create(m_hWnd);
    AddMainPages(m_pages, m_statistics);
    const MainFaces faces = m_backdrop.Faces();
    m_pages.CreateTabs(m_hWnd, faces);
    m_profiles.Create(m_hWnd, faces);
    m_profiles.Select(m_profiles.Selected());
    m_transfer.CreateApplyButton(faces);
    m_backdrop.ReleaseFaces();
    m_hint.Create(m_hWnd);
    m_language.Attach(m_hWnd);
    // Before the start-up made the first page, it makes it at the new scale.
    if (!firstBuilt)
        return;
    // The pages after the first are made as the start-up makes them, each
    // given what it is given there.
    m_pages.CreateFirstPage(m_hWnd, ScaleRect(geometry::kMainPageArea), PageId::Buttons);
    while (m_pages.BuildNextPart(PageId::Buttons)) {
    }
    m_pages.Show(shown);
    m_pages.RefreshPages();
    if (restBuilt)
        m_pages.BuildRest();
}

void CK47MouseDriverDlg::ShowPage(int page)
{
    m_pages.Show(static_cast<PageId>(page));
}

void CK47MouseDriverDlg::RefreshPages()
{
    m_pages.RefreshPages();
}

void CK47MouseDriverDlg::StartTransfer(bool show)
{
    EndFirmwareRead();
    m_transfer.Start(show);
}

bool CK47MouseDriverDlg::PreTranslateMessage(MSG& msg)
{
    switch (FrameKeyRoute(msg)) {
    case KeyRoute::Deliver:
        return DeliverKey(msg);
    case KeyRoute::Swallow:
        return true;
    case KeyRoute::HideFrame:
        CloseOutsideMenu();
        HideToTray();
        return true;
    default:
        return CDialog::PreTranslateMessage(msg);
    }
}

void CK47MouseDriverDlg::ShowCurrentProfile(std::size_t index)
{
    m_profiles.Select(static_cast<int>(index));
}

void CK47MouseDriverDlg::ShowSettings()
{
    RefreshPages();
}

LRESULT CK47MouseDriverDlg::WndProc(UINT msg, WPARAM wp, LPARAM lp)
{
    if (m_tray.OnShellRestarted(msg))
        return 0;
    switch (msg) {
    case kWmStartupStep:
        StartupStep(wp);
        return 0;
    case WM_PAINT: {
        CPaintDC dc(m_hWnd);
        m_backdrop.Paint(dc);
        m_hint.Paint(dc);
        return 0;
    }
    case WM_ERASEBKGND:
        return TRUE;
    case WM_DPICHANGED:
        OnDpiChanged(LOWORD(wp), reinterpret_cast<const RECT*>(lp));
        return 0;
    case WM_ENABLE:
        if (wp && m_nPendingDpi)
            PostMessage(kWmApplyScale);
        return CDialog::WndProc(msg, wp, lp);
    case kWmApplyScale:
        ApplyPendingScale();
        return 0;
    case WM_QUERYDRAGICON:
        return reinterpret_cast<LRESULT>(m_icon.Get());
    case WM_LBUTTONDOWN:
        CloseOutsideMenu();
        PostMessage(WM_NCLBUTTONDOWN, HTCAPTION, lp);
        return 0;
    case WM_MOUSEMOVE:
        OnMouseMove(PointFromLParam(lp));
        return 0;
    case WM_DEVICECHANGE:
        // The mouse's own news come through the device events.
        return 1;
    case WM_TIMER:
        if (wp == kFirmwareStepTimer) {
            ::KillTimer(m_hWnd, kFirmwareStepTimer);
            StartupStep(kStepFirmware);
            return 0;
        }
        if (wp == kFirmwareAnswerTimer) {
            // A timer may come a little early: it waits again for the rest.
            const std::uint32_t left = m_firmwareQuery.RemainingMs(m_Link);
            if (left > 0 && !m_bClosing)
                ::SetTimer(m_hWnd, kFirmwareAnswerTimer, left, nullptr);
            else
                EndFirmwareRead();
            return 0;
        }
        if (!m_end.OnTimer(m_hWnd, wp) && !m_pages.OnTimer(wp) && !m_linkWatch.OnTimer(wp))
            m_hooks.OnTimer(wp);
        return 0;
    case WM_SYSCOMMAND:
        // Alt+F4 from wherever it comes hides the window like its close button.
        if ((wp & 0xFFF0) == SC_CLOSE) {
            CloseOutsideMenu();
            HideToTray();
            return 0;
        }
        return CDialog::WndProc(msg, wp, lp);
    case WM_HELP:
        return TRUE;
    case WM_ENDSESSION:
        // The system may end the process without destroying the pages.
        if (wp) {
            StopOffThreadCalls();
            SaveStatisticsNow();
            FinishMacroSaves();
        }
        return 0;
    case WM_MACRO_SAVED:
        ReportMacroSave(MacroFilePath(), SaveResult{std::int32_t(wp), lp != 0});
        return 0;
    case WM_POWERBROADCAST:
        if (wp == PBT_APMSUSPEND)
            SaveStatisticsNow();
        return TRUE;
    case WM_CLOSE:
        ExitApplication();
        return 0;
    case WM_TRAY_NOTIFY:
        // A second start asks so too and learns whether the window came.
        return m_tray.OnNotify(
            lp, [this] { return ShowFromTray(); }, m_bClosing);
    case WM_SELECT_LANGUAGE:
        return ApplyLanguage(m_language, g_AppFolder, wp, static_cast<std::int32_t>(lp));
    case WM_SHOW_HINT:
        m_hint.ShowCode(static_cast<std::int64_t>(lp));
        return 0;
    case WM_RESTORE_DEFAULTS:
        return OnRestoreDefaults();
    case WM_SETTING_DONE:
        m_transfer.OnDone();
        return 0;
    case WM_SETTING_FAILED:
        if (m_transfer.OnFailed())
            OnMouseLost();
        return 0;
    case WM_HOOK_BUTTON:
        return m_hooks.OnButton(wp);
    case WM_HOOK_BOUNCE:
        return m_hooks.OnBounce(wp);
    case WM_HOOK_INPUT:
        return m_hooks.OnInput(wp, lp);
    default:
        return CDialog::WndProc(msg, wp, lp);
    }
}

bool CK47MouseDriverDlg::OnCommand(WPARAM wp, LPARAM lp)
{
    HWND from = CommandWindow(lp);
    if (!from) {
        if (CommandId(wp) == CTrayIcon::kCmdConfig)
            ShowFromTray();
        else if (CommandId(wp) == CTrayIcon::kCmdExit)
            ExitApplication();
        // Enter and Escape reach here as IDOK and IDCANCEL: nothing ends.
        return true;
    }
    if (m_backdrop.IsClose(from)) {
        CloseOutsideMenu();
        HideToTray();
    } else if (m_backdrop.IsMinimise(from)) {
        ::ShowWindow(m_hWnd, SW_MINIMIZE);
        StopForwarding();
    } else if (m_backdrop.IsLanguage(from)) {
        if (!m_bClosing)
            m_language.Open(m_backdrop.LanguageButton().GetWindowRect());
    } else if (m_transfer.IsApplyButton(from)) {
        EndFirmwareRead();
        m_transfer.OnApply();
    } else if (const PageRow* row = m_pages.RowOfTab(from)) {
        OnTabClicked(*row);
    } else if (const int profile = m_profiles.IndexOf(from); profile >= 0) {
        m_profiles.Select(profile);
        SwitchProfile(static_cast<std::size_t>(profile), *this);
        std::memset(g_ButtonMacroIds, 0, sizeof(g_ButtonMacroIds));
    } else {
        return CDialog::OnCommand(wp, lp);
    }
    return true;
}

void CK47MouseDriverDlg::OnTabClicked(const PageRow& row)
{
    if (row.tab.closesOutsideMenu)
        CloseOutsideMenu();
    m_pages.Show(row.id);
    if (row.tab.refreshesPages)
        RefreshPages();
}

void CK47MouseDriverDlg::PostNcDestroy()
{
    ::PostQuitMessage(0);
}

void CK47MouseDriverDlg::OnMouseMove(POINT pt)
{
    if (m_linkWatch.HoldPointer())
        return;
    if (!m_hint.Empty())
        m_hint.Show(std::wstring());
    // The profile buttons (hints 0-4) and the apply button (5) ask by code,
    // the tabs by the hint key of their page's row.
    std::vector<HintTarget> targets;
    for (int i = 0; i < CProfileButtons::kCount; ++i)
        targets.push_back(
            HintTargetOf(m_profiles.Button(i), m_hWnd, hint::kProfileFirst + HintCode(i)));
    targets.push_back(HintTargetOf(m_transfer.ApplyButton(), m_hWnd, hint::kApply));
    AskHints(m_hWnd, targets, pt);
    for (const PageRow& row : m_pages.Rows())
        if (row.tabButton && HintHolds(*row.tabButton, m_hWnd, pt))
            m_hint.Show(WideText(LangTextOf(row.tab.hintKey)));
}

bool CK47MouseDriverDlg::ShowFromTray()
{
    // The window shows itself once the start-up has found the mouse.
    if (!m_linkWatch.Running() || m_bClosing)
        return false;
    RefreshPages();
    // A minimised window comes back at its place, not only as a taskbar entry.
    if (::IsIconic(m_hWnd))
        ::ShowWindow(m_hWnd, SW_RESTORE);
    ::ShowWindow(m_hWnd, SW_SHOW);
    ::ShowWindow(m_hWnd, SW_SHOW);
    ::SetForegroundWindow(m_hWnd);
    return true;
}

void CK47MouseDriverDlg::HideToTray()
{
    ::ShowWindow(m_hWnd, SW_HIDE);
    StopForwarding();
}

void CK47MouseDriverDlg::ExitApplication()
{
    if (m_bClosing || !m_hWnd)
        return;
    m_bClosing = true;
    // A version query still pending is left unanswered.
    ::KillTimer(m_hWnd, kFirmwareAnswerTimer);
    m_afterFirmware = AfterFirmware::Nothing;
    m_pages.StopBuilding();
    m_transfer.End();
    m_linkWatch.Stop();
    m_hooks.StopWatch();
    m_tray.Remove();
    ::ShowWindow(m_hWnd, SW_HIDE);
    // A download still running ends now, not at its time-out.
    StopOffThreadCalls();
    // This may run inside loops of pages and dialogs (the key setting panel
    // and its file choosers, a message, the progress dialog, a menu): they
    // are ended first, and the pages go once every one has returned.
    m_end.Request(m_hWnd, [this] { EndApplication(); });
}

void CK47MouseDriverDlg::EndApplication()
{
    CloseOutsideMenu();
    m_language.Destroy();
    // The counters are written at the end: by their page when it was made,
    // else here, changed or not.
    const bool pageSaves = m_pages.Created(PageId::Statistics) != nullptr;
    m_pages.DestroyPages();
    if (!pageSaves)
        m_statistics.Save(Need(ProcessSeams().registry), ProcessSeams().messages);
    m_hooks.Remove();
    // The last macro edits reach the disk before the program ends.
    FinishMacroSaves();
    DestroyWindow();
}

void CK47MouseDriverDlg::CloseOutsideMenu()
{
    if (m_pages.Page(PageId::Macros) && MenuExLibrary().pDestroyMenuEx)
        MenuExLibrary().pDestroyMenuEx();
}

void CK47MouseDriverDlg::OnMouseLost()
{
    // The mouse is gone for good: one message, nothing saved, then the end.
    if (m_bClosing || !m_linkWatch.Leave())
        return;
    // One message at a time: what is shown now gives way to this one.
    m_message.CloseShown();
    m_message.ShowTimed(m_hWnd, L"The K47 gaming mouse cannot be found.", L"没有找到K47游戏鼠标.");
    // The message's loop may have seen the window closed (the tray's Exit).
    ExitApplication();
}

void CK47MouseDriverDlg::OnLinkBack()
{
    BeginFirmwareRead(AfterFirmware::ReinstallHooks);
}

void CK47MouseDriverDlg::OnMouseFound()
{
    m_message.ShowTimed(m_hWnd, L"The K47 gaming mouse is found.", L"发现K47游戏鼠标.");
}

void CK47MouseDriverDlg::ReadFirmwareIntoSupportPage()
{
    FirmwareAnswer answer;
    answer.answered = ReadFirmwareVersion(m_Link, answer.version);
    ShowFirmwareVersion(answer);
}

void CK47MouseDriverDlg::BeginFirmwareRead(AfterFirmware then)
{
    // A query still pending is answered first: one query at a time.
    EndFirmwareRead();
    m_afterFirmware = then;
    if (m_firmwareQuery.Begin(m_Link))
        ::SetTimer(m_hWnd, kFirmwareAnswerTimer, m_firmwareQuery.RemainingMs(m_Link), nullptr);
    else
        EndFirmwareRead();
}

void CK47MouseDriverDlg::EndFirmwareRead()
{
    const AfterFirmware then = m_afterFirmware;
    if (!m_firmwareQuery.Pending() && then == AfterFirmware::Nothing)
        return;
    ::KillTimer(m_hWnd, kFirmwareAnswerTimer);
    m_afterFirmware = AfterFirmware::Nothing;
    // A query that could not go out is a failed answer, without a wait.
    ShowFirmwareVersion(m_firmwareQuery.Finish(m_Link));
    if (m_bClosing)
        return;
    switch (then) {
    case AfterFirmware::BuildPages:
        m_pages.BuildRest();
        break;
    case AfterFirmware::ReinstallHooks:
        m_hooks.Reinstall();
        break;
    case AfterFirmware::Nothing:
        break;
    }
}

void CK47MouseDriverDlg::ShowFirmwareVersion(const FirmwareAnswer& answer)
{
    m_strFirmwareText = WideText(FirmwareVersionField(answer.answered, answer.version));
    if (CSkinPage* support = m_pages.Created(PageId::Support))
        static_cast<CSupportDlg*>(support)->SetFirmwareVersionText(m_strFirmwareText);
}

void CK47MouseDriverDlg::SaveStatisticsNow()
{
    m_statistics.SaveIfChanged(Need(ProcessSeams().registry));
}

LRESULT CK47MouseDriverDlg::OnRestoreDefaults()
{
    // A transfer reads the settings now: defaults put in under it would be
    // sent in part and saved whole.
    if (SettingsHeldByTransfer())
        return 1;
    FillDefaults();
    std::memset(g_ButtonMacroIds, 0, sizeof(g_ButtonMacroIds));
    RefreshPages();
    StartTransfer(true);
    return 1;
}

} // namespace k47
