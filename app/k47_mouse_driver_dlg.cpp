// SPDX-License-Identifier: MIT
#include "app/k47_mouse_driver_dlg.h"

#include "app/hint_strip.h"
#include "app/input_hooks.h"
#include "app/main_window_title.h"
#include "app/model/device_change.h"
#include "app/model/pc_action.h"
#include "app/model/transfer_done.h"
#include "app/transfer_thread.h"
#include "app/win_mouse_settings.h"
#include "config/app_folder.h"
#include "config/button_setting.h"
#include "config/chinese_ui.h"
#include "config/hint_codes.h"
#include "config/hook_switches.h"
#include "config/language_apply.h"
#include "config/language_registry.h"
#include "config/macro_library.h"
#include "config/profile_entry.h"
#include "config/profile_list.h"
#include "config/seams.h"
#include "config/settings_image.h"
#include "config/window_messages.h"
#include "controls/load_picture_file.h"
#include "controls/menu_ex_a.h"
#include "controls/menu_ex_library.h"
#include "controls/xp_menu.h"
#include "device/device_commands.h"
#include "device/device_events.h"
#include "framework/app_folder.h"
#include "framework/centre_window.h"
#include "framework/key_route.h"
#include "framework/msg.h"
#include "geometry/layout.h"
#include "pages/common/page_hints.h"
#include "pages/model/settings_hold.h"
#include "pages/model/version_texts.h"
#include "pages/support/off_thread_call.h"
#include "platform/win32/wide_text.h"
#include "resources/resource_ids.h"

#include <array>
#include <cstring>

namespace k47 {

CK47MouseDriverDlg* g_pMainDlg = nullptr;

namespace {

// The places of the window's controls, from the skin layout that draws them.
using geometry::ToPoints;
using geometry::ToRect;
using Quad = std::array<POINT, 4>;
constexpr RECT kMinimiseRect = ToRect<RECT>(geometry::kMainMinimise);
constexpr RECT kCloseRect = ToRect<RECT>(geometry::kMainClose);
constexpr RECT kLanguageRect = ToRect<RECT>(geometry::kMainLanguage);
constexpr RECT kLanguagePictureRect = ToRect<RECT>(geometry::kMainLanguagePicture);
constexpr RECT kPageRect = ToRect<RECT>(geometry::kMainPageArea);
constexpr RECT kHintStripRect = ToRect<RECT>(geometry::kMainHintStrip);
// The language menu opens this far above the language button's bottom.
constexpr int kLanguageMenuRise = 287;
// Icon resources of the tray menu's items.
constexpr std::uint32_t kTrayConfigIcon = 134;
constexpr std::uint32_t kTrayExitIcon = 133;

constexpr Quad kTabPoints[5] = {
    ToPoints<POINT>(geometry::kMainTabButtons), ToPoints<POINT>(geometry::kMainTabLighting),
    ToPoints<POINT>(geometry::kMainTabMacros),  ToPoints<POINT>(geometry::kMainTabStatistics),
    ToPoints<POINT>(geometry::kMainTabSupport),
};
constexpr Quad kProfilePoints[5] = {
    ToPoints<POINT>(geometry::kMainProfile1), ToPoints<POINT>(geometry::kMainProfile2),
    ToPoints<POINT>(geometry::kMainProfile3), ToPoints<POINT>(geometry::kMainProfile4),
    ToPoints<POINT>(geometry::kMainProfile5),
};
constexpr Quad kApplyPoints = ToPoints<POINT>(geometry::kMainApply);

} // namespace

CK47MouseDriverDlg::CK47MouseDriverDlg(const Services& services)
    : CDialog(IDD_K47MOUSEDRIVER_DIALOG), m_services(services),
      m_Link(Need(services.host), Need(ProcessSeams().clock)),
      m_TransferMutex(L"MutexForThreadSetting")
{
    g_Settle.settling = 0;
}

CK47MouseDriverDlg::~CK47MouseDriverDlg()
{
    // An end that did not pass through the close still writes the macros.
    FinishMacroSaves();
    if (g_pMainDlg == this)
        g_pMainDlg = nullptr;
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

    m_bStarting = true;
    // The mouse may still be starting: a first look now, a second one from a
    // timer (the pauses would hold up this thread).
    m_bPresentAtStart = ProbePresence();

    SetWindowText(kMainWindowTitle);
    if (m_services.applyPointerSettings)
        m_pMouseSettings = std::make_unique<WinMouseSettings>(m_hWnd);
    LoadMacroFile();
    // Macro saves are written on a worker; what goes wrong is told here.
    StartMacroSaveWorker([window = m_hWnd](const SaveResult& result) {
        if (result.error != win::kSuccess || result.wasMissing)
            ::PostMessageW(window, WM_MACRO_SAVED, WPARAM(std::uint32_t(result.error)),
                           result.wasMissing ? 1 : 0);
    });
    Layout();
    // The rest of the start-up follows in steps of its own, in the same
    // order, so that the window answers its messages in between.
    PostMessage(kWmStartupStep, kStepFirstPage);
    return TRUE;
}

void CK47MouseDriverDlg::StartupStep(WPARAM step)
{
    if (m_bClosing)
        return;
    switch (step) {
    case kStepFirstPage:
        m_pages.CreateFirstPage(m_hWnd, kPageRect, PageId::Buttons);
        ShowPage(0);
        PostMessage(kWmStartupStep, kStepLink);
        return;
    case kStepLink:
        break;
    case kStepFirstTry:
        StartupTry();
        return;
    case kStepFirmware:
        ReadFirmwareIntoSupportPage();
        return;
    default:
        return;
    }
    AddTrayIcon();
    InitProfileList(*this);
    MarkFirstRun();

    // The mouse's arrival and removal, from the system or the virtual bus.
    Need(m_services.deviceEvents).SetEventHandler([this](DeviceEvent event, TextView name) {
        if (!IsK47DeviceName(name))
            return;
        if (event == DeviceEvent::Arrived)
            OnMouseArrived();
        else
            OnMouseRemoved();
    });

    // The outside library check of the original design is treated as passed.
    m_Link.OpenDevice();
    InstallHooks(m_hWnd);
    StopForwarding();
    m_dwLastWatch = ::GetTickCount();
    ::SetTimer(m_hWnd, kHookWatchTimer, kHookWatchMs, nullptr);

    // The further tries to open the link run from a timer: the hooks are in
    // place and must not wait for them.
    m_nStartupTries = 0;
    if (m_bPresentAtStart)
        PostMessage(kWmStartupStep, kStepFirstTry);
    else
        ::SetTimer(m_hWnd, kPresenceProbeTimer, kPresenceProbeMs, nullptr);
}

bool CK47MouseDriverDlg::ProbePresence()
{
    ++m_nPresenceProbes;
    const bool present = IsUsbDevicePresent(*m_services.host, kK47HardwareId);
    m_bOtherMode = IsUsbDevicePresent(*m_services.host, kK47OtherModeHardwareId);
    return present;
}

void CK47MouseDriverDlg::PresenceProbeDue()
{
    ::KillTimer(m_hWnd, kPresenceProbeTimer);
    // A pause follows a second look that still finds nothing, as it follows the first.
    if (m_nPresenceProbes < kPresenceProbes && !ProbePresence()) {
        ::SetTimer(m_hWnd, kPresenceProbeTimer, kPresenceProbeMs, nullptr);
        return;
    }
    StartupTry();
}

void CK47MouseDriverDlg::StartupTry()
{
    ::KillTimer(m_hWnd, kStartupRetryTimer);
    if (m_nStartupTries < kStartupTries) {
        ++m_nStartupTries;
        if (m_Link.OpenDevice()) {
            FinishStartup(true);
            return;
        }
        ::SetTimer(m_hWnd, kStartupRetryTimer, kStartupRetryMs, nullptr);
        return;
    }
    FinishStartup(false);
}

void CK47MouseDriverDlg::FinishStartup(bool found)
{
    m_bStarting = false;
    SelectProfileButton(CurrentProfileIndex() < 0 ? 0 : CurrentProfileIndex());

    g_pMainDlg = this;
    if (HWND picture = ::GetDlgItem(m_hWnd, IDC_LANGUAGE_PICTURE))
        ::MoveWindow(picture, kLanguagePictureRect.left, kLanguagePictureRect.top,
                     kLanguagePictureRect.right - kLanguagePictureRect.left,
                     kLanguagePictureRect.bottom - kLanguagePictureRect.top, TRUE);
    PostMessage(WM_SELECT_LANGUAGE, kApplyOnInitWParam, ReadLanguageIndex());

    RefreshPages();

    if (const std::uint32_t interval = m_services.deviceEvents->PollIntervalMs())
        ::SetTimer(m_hWnd, kBusPollTimer, interval, nullptr);

    if (found || m_bOtherMode) {
        ::ShowWindow(m_hWnd, SW_SHOW);
        ::SetForegroundWindow(m_hWnd);
        // The window is drawn before the firmware query holds the thread for
        // its pause; nothing reaches the mouse between the two.
        ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        PostMessage(kWmStartupStep, kStepFirmware);
        // The other pages come once the window is up; the statistics page
        // first, as it counts.
        m_pages.BuildRest({PageId::Statistics, PageId::Macros, PageId::Lighting, PageId::Support});
        return;
    }
    ReadFirmwareIntoSupportPage();
    // The posted language has not been applied yet; the message is shown in
    // the saved language all the same.
    SendMessage(WM_SELECT_LANGUAGE, kApplyOnInitWParam, ReadLanguageIndex());
    AnnounceMouseLost();
}

void CK47MouseDriverDlg::Layout()
{
    LoadPictureFile(SkinsPath(L"Background_Normal.bmp").c_str(), m_bmpNormal, &m_szBackdrop);
    // The hover and pressed pictures only serve the buttons cutting their faces.
    CBitmap over;
    CBitmap down;
    LoadPictureFile(SkinsPath(L"Background_Over.bmp").c_str(), over, nullptr);
    LoadPictureFile(SkinsPath(L"Background_Down.bmp").c_str(), down, nullptr);
    CentreOnScreen(m_hWnd, m_szBackdrop.cx, m_szBackdrop.cy);

    const std::pair<CGDIBitmapBtn*, RECT> bitmapButtons[] = {{&m_btnMinimise, kMinimiseRect},
                                                             {&m_btnClose, kCloseRect},
                                                             {&m_btnLanguage, kLanguageRect}};
    for (const auto& [button, rc] : bitmapButtons) {
        button->Create(m_hWnd, rc);
        button->SetPageBitmaps(m_bmpNormal, over, down, m_bmpNormal, rc.left, rc.top, rc.right,
                               rc.bottom);
    }
    for (int i = 0; i < 5; ++i) {
        CreateRegionButton(m_tabs[i], kTabPoints[i].data(), 4);
        m_tabs[i].SetCheckMode(true);
        CreateRegionButton(m_btnProfiles[i], kProfilePoints[i].data(), 4);
        m_btnProfiles[i].SetCheckMode(true);
    }
    CreateRegionButton(m_btnApply, kApplyPoints.data(), 4);
    // The region buttons cut their faces from the backdrop pictures too.
    for (int i = 0; i < 5; ++i) {
        m_tabs[i].SetPageBitmaps(m_bmpNormal, down, over, m_bmpNormal);
        m_btnProfiles[i].SetPageBitmaps(m_bmpNormal, down, over, m_bmpNormal);
    }
    m_btnApply.SetPageBitmaps(m_bmpNormal, down, over, m_bmpNormal);

    m_fontHint.Attach(CreateHintFont());

    // One row a page, in the order of creation and teardown: the page, its
    // tab, whether its tab closes an open outside menu and refreshes the pages.
    m_pages.Add(PageId::Buttons, 0, true, true, std::make_unique<CMainSetDlg>());
    m_pages.Add(PageId::Lighting, 1, true, true, std::make_unique<CLedSetDlg>());
    m_pages.Add(PageId::Macros, 2, false, false, std::make_unique<CMacroDlg>());
    m_pages.Add(PageId::Support, 4, true, false, std::make_unique<CSupportDlg>());
    m_pages.Add(PageId::Statistics, 3, true, false, std::make_unique<CStsDlg>());
    m_pages.SetTabs(m_tabs, 5);
    m_pages.SetServices(m_services);
    // What start-up gives a page that is created later.
    m_pages.SetOnCreated([this](PageId id, CSkinPage& page) {
        if (id == PageId::Macros) {
            auto& macros = static_cast<CMacroDlg&>(page);
            macros.m_nListSelection = macros.FillMacroList(21);
        } else if (id == PageId::Support) {
            static_cast<CSupportDlg&>(page).SetFirmwareVersionText(m_strFirmwareText);
        }
    });
}

void CK47MouseDriverDlg::CreateRegionButton(CIrrButton& button, const POINT* points, int count)
{
    CRgn region(::CreatePolygonRgn(points, count, WINDING));
    button.CreateShaped(region, m_hWnd);
}

void CK47MouseDriverDlg::AddTrayIcon()
{
    m_nid.cbSize = sizeof(m_nid);
    m_nid.hWnd = m_hWnd;
    m_nid.uID = 0;
    m_nid.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP | NIF_INFO;
    m_nid.uCallbackMessage = WM_TRAY_NOTIFY;
    m_nid.hIcon = m_smallIcon ? m_smallIcon.Get() : m_icon.Get();
    wcsncpy(m_nid.szTip, kMainWindowTitle, ARRAYSIZE(m_nid.szTip) - 1);
    wcsncpy(m_nid.szInfo, kMainWindowTitle, ARRAYSIZE(m_nid.szInfo) - 1);
    wcsncpy(m_nid.szInfoTitle, L"Running", ARRAYSIZE(m_nid.szInfoTitle) - 1);
    m_nid.uTimeout = 5000;
    m_nid.dwInfoFlags = NIIF_INFO;
    m_bTrayAdded = ::Shell_NotifyIconW(NIM_ADD, &m_nid) != FALSE;
}

void CK47MouseDriverDlg::ShowPage(int page)
{
    if (page < 0 || page > 4)
        return;
    m_pages.Show(static_cast<PageId>(page));
}

void CK47MouseDriverDlg::RefreshPages()
{
    m_pages.RefreshPages();
}

void CK47MouseDriverDlg::StartTransfer(bool show)
{
    if (m_bExpectReconnect.load() != 0 || m_bTransferRunning || m_bLeaving || m_bClosing) {
        ResetApplyLook();
        return;
    }
    SettleOnTransferStart();
    TransferContext context;
    context.mainWindow = m_hWnd;
    context.link = &m_Link;
    context.mutex = &m_TransferMutex;
    context.expectReconnect = &m_bExpectReconnect;
    context.mouseSettings = m_pMouseSettings.get();
    m_bTransferRunning = true;
    {
        // The pages leave the settings alone while the worker reads them.
        TransferHold hold;
        RunTransfer(context, show);
    }
    m_bTransferRunning = false;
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
    SelectProfileButton(static_cast<int>(index));
}

void CK47MouseDriverDlg::ShowSettings()
{
    RefreshPages();
}

bool CK47MouseDriverDlg::HasLanguageMenu()
{
    return m_pLanguageMenu != nullptr && ::IsWindow(m_pLanguageMenu);
}

void CK47MouseDriverDlg::ShowLanguagePicture(std::uint16_t flagBitmap)
{
    HWND picture = ::GetDlgItem(m_hWnd, IDC_LANGUAGE_PICTURE);
    HBITMAP flag = ::LoadBitmapW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(flagBitmap));
    if (!picture || !flag)
        return;
    HBITMAP old = reinterpret_cast<HBITMAP>(
        ::SendMessageW(picture, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(flag)));
    if (old && old != flag)
        ::DeleteObject(old);
}

void CK47MouseDriverDlg::CloseLanguageMenu()
{
    if (m_pLanguageMenu && ::IsWindow(m_pLanguageMenu))
        ::PostMessageW(m_pLanguageMenu, WM_CLOSE, 0, 0);
    m_pLanguageMenu = nullptr;
}

LRESULT CK47MouseDriverDlg::WndProc(UINT msg, WPARAM wp, LPARAM lp)
{
    switch (msg) {
    case WM_PAINT:
        OnPaint();
        return 0;
    case WM_ERASEBKGND:
        return TRUE;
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
        OnTimer(wp);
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
    case kWmStartupStep:
        StartupStep(wp);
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
        return OnTrayNotify(lp);
    case WM_SELECT_LANGUAGE:
        return ApplyLanguage(*this, g_AppFolder, wp, static_cast<std::int32_t>(lp));
    case WM_SHOW_HINT:
        return OnShowHint(lp);
    case WM_RESTORE_DEFAULTS:
        return OnRestoreDefaults();
    case WM_SETTING_DONE:
        return OnSettingDone();
    case WM_SETTING_FAILED:
        return OnSettingFailed();
    case WM_HOOK_BUTTON:
        return OnHookButton(wp, lp);
    case WM_HOOK_BOUNCE:
        return OnHookBounce(wp);
    case WM_HOOK_INPUT:
        return OnHookInput(wp, lp);
    default:
        return CDialog::WndProc(msg, wp, lp);
    }
}

bool CK47MouseDriverDlg::OnCommand(WPARAM wp, LPARAM lp)
{
    HWND from = CommandWindow(lp);
    if (!from) {
        switch (CommandId(wp)) {
        case kCmdConfig:
            ShowFromTray();
            return true;
        case kCmdExit:
            ExitApplication();
            return true;
        default:
            // Enter and Escape reach here as IDOK and IDCANCEL: nothing ends.
            return true;
        }
    }
    if (from == m_btnClose.GetSafeHwnd()) {
        CloseOutsideMenu();
        HideToTray();
    } else if (from == m_btnMinimise.GetSafeHwnd()) {
        ::ShowWindow(m_hWnd, SW_MINIMIZE);
        StopForwarding();
    } else if (from == m_btnLanguage.GetSafeHwnd()) {
        OpenLanguageMenu();
    } else if (from == m_btnApply.GetSafeHwnd()) {
        if (g_Settle.settling == 0)
            StartTransfer(true);
        else
            ResetApplyLook();
    } else {
        for (int i = 0; i < 5; ++i) {
            if (from == m_tabs[i].GetSafeHwnd()) {
                const PageRow* row = m_pages.RowOfTab(i);
                if (!row)
                    return true;
                if (row->tabClosesOutsideMenu)
                    CloseOutsideMenu();
                ShowPage(static_cast<int>(row->id));
                if (row->tabRefreshesPages)
                    RefreshPages();
                return true;
            }
            if (from == m_btnProfiles[i].GetSafeHwnd()) {
                SelectProfileButton(i);
                SwitchProfile(static_cast<std::size_t>(i), *this);
                std::memset(g_ButtonMacroIds, 0, sizeof(g_ButtonMacroIds));
                return true;
            }
        }
        return CDialog::OnCommand(wp, lp);
    }
    return true;
}

void CK47MouseDriverDlg::PostNcDestroy()
{
    ::PostQuitMessage(0);
}

void CK47MouseDriverDlg::OnPaint()
{
    CPaintDC dc(m_hWnd);
    if (m_bmpNormal) {
        CMemDC mem(dc);
        CSelectObject keep(mem, m_bmpNormal);
        ::BitBlt(dc, 0, 0, m_szBackdrop.cx, m_szBackdrop.cy, mem, 0, 0, SRCCOPY);
    }
    if (!m_strHint.empty())
        DrawHintText(dc, m_fontHint, m_strHint.c_str());
}

void CK47MouseDriverDlg::OnMouseMove(POINT pt)
{
    if (g_Settle.settling) {
        ::SetCursorPos(g_Settle.x, g_Settle.y);
        return;
    }
    if (!m_strHint.empty()) {
        m_strHint.clear();
        ::InvalidateRect(m_hWnd, &kHintStripRect, FALSE);
    }
    std::vector<HintTarget> targets;
    for (std::size_t i = 0; i < std::size(m_btnProfiles); ++i)
        targets.push_back(
            HintTargetOf(m_btnProfiles[i], m_hWnd, hint::kProfileFirst + HintCode(i)));
    targets.push_back(HintTargetOf(m_btnApply, m_hWnd, hint::kApply));
    for (std::size_t i = 0; i < std::size(m_tabs); ++i)
        targets.push_back(HintTargetOf(m_tabs[i], m_hWnd, hint::kTabFirst + HintCode(i)));
    AskHints(m_hWnd, targets, pt);
}

LRESULT CK47MouseDriverDlg::OnShowHint(LPARAM lp)
{
    std::array<Text, kHintButtonCount> names;
    for (std::size_t i = 0; i < kHintButtonCount; ++i)
        names[i] = FieldText(g_ButtonSettings[i].szName, kButtonNameUnits);
    m_strHint = WideText(HintText(static_cast<HintCode>(lp), names));
    ::InvalidateRect(m_hWnd, &kHintStripRect, FALSE);
    return 0;
}

LRESULT CK47MouseDriverDlg::OnTrayNotify(LPARAM lp)
{
    switch (static_cast<UINT>(lp)) {
    case WM_LBUTTONDBLCLK:
        // A second start asks so and learns whether the window came.
        return ShowFromTray() ? 1 : 0;
    case WM_RBUTTONUP:
        ShowTrayMenu();
        break;
    default:
        break;
    }
    return 1;
}

void CK47MouseDriverDlg::ShowTrayMenu()
{
    if (m_bClosing)
        return;
    CXPMenu menu;
    if (!menu.CreatePopupMenu())
        return;
    const XPMenuItemData config{kTrayConfigIcon, kTrayConfigIcon, L"Config"};
    const XPMenuItemData exit{kTrayExitIcon, kTrayExitIcon, L"Exit"};
    menu.AppendItem(kCmdConfig, &config);
    menu.AppendItem(kCmdExit, &exit);
    POINT pt{};
    ::GetCursorPos(&pt);
    // A menu of a window in the background would not close when the user
    // clicks elsewhere.
    ::SetForegroundWindow(m_hWnd);
    menu.TrackPopupMenu(TPM_RIGHTBUTTON, pt.x, pt.y, m_hWnd);
    ::PostMessageW(m_hWnd, WM_NULL, 0, 0);
}

void CK47MouseDriverDlg::OpenLanguageMenu()
{
    if (m_bClosing)
        return;
    CloseLanguageMenu();
    const RECT button = m_btnLanguage.GetWindowRect();
    const RECT at{button.left - 4, button.bottom - kLanguageMenuRise, button.left - 4 + 1,
                  button.bottom - kLanguageMenuRise + 1};
    // The menu deletes itself when its window goes.
    auto* menu = new CMenuExA;
    menu->LoadBackground();
    if (!menu->Create(m_hWnd, at)) {
        delete menu;
        return;
    }
    m_pLanguageMenu = menu->GetSafeHwnd();
}

bool CK47MouseDriverDlg::ShowFromTray()
{
    // The window shows itself once the start-up has found the mouse.
    if (m_bStarting || m_bLeaving || m_bClosing)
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
    for (UINT_PTR timer :
         {UINT_PTR(kBusPollTimer), UINT_PTR(kPresenceProbeTimer), UINT_PTR(kStartupRetryTimer),
          UINT_PTR(kArrivalRetryTimer), UINT_PTR(kReconnectWatchTimer), UINT_PTR(kHookWatchTimer),
          UINT_PTR(kSettleTimer)})
        ::KillTimer(m_hWnd, timer);
    m_services.deviceEvents->SetEventHandler(nullptr);
    m_pages.StopBuilding();
    if (m_bTrayAdded)
        ::Shell_NotifyIconW(NIM_DELETE, &m_nid);
    m_bTrayAdded = false;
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
    if (HasLanguageMenu())
        ::DestroyWindow(m_pLanguageMenu);
    m_pLanguageMenu = nullptr;
    // The statistics page writes its counters as it goes.
    m_pages.DestroyPages();
    StopForwarding();
    RemoveHooks();
    // The last macro edits reach the disk before the program ends.
    FinishMacroSaves();
    DestroyWindow();
}

void CK47MouseDriverDlg::CloseOutsideMenu()
{
    if (m_pages.Page(PageId::Macros) && MenuExLibrary().pDestroyMenuEx)
        MenuExLibrary().pDestroyMenuEx();
}

void CK47MouseDriverDlg::ResetApplyLook()
{
    m_btnApply.SetHover(false);
    m_btnApply.SetCheck(0);
    m_btnApply.Invalidate(false);
}

void CK47MouseDriverDlg::SelectProfileButton(int index)
{
    for (int i = 0; i < 5; ++i)
        m_btnProfiles[i].SetCheck(i == index ? 1 : 0);
    m_nCurrentProfile = index;
}

void CK47MouseDriverDlg::ShowTimedMessage(const wchar_t* english, const wchar_t* chinese)
{
    CInfoDlg dlg;
    dlg.m_strMessage = g_ChineseUI ? chinese : english;
    dlg.m_nMode = 0;
    dlg.m_bAutoClose = 1;
    RunMessage(dlg, ::IsWindowVisible(m_hWnd) ? m_hWnd : nullptr);
}

void CK47MouseDriverDlg::RunMessage(CInfoDlg& dlg, HWND owner)
{
    CInfoDlg* const outer = m_pOpenMessage;
    m_pOpenMessage = &dlg;
    dlg.DoModal(owner);
    m_pOpenMessage = outer;
}

void CK47MouseDriverDlg::AnnounceMouseLost()
{
    if (m_bLeaving || m_bClosing)
        return;
    m_bLeaving = true;
    ::KillTimer(m_hWnd, kReconnectWatchTimer);
    ::KillTimer(m_hWnd, kArrivalRetryTimer);
    // One message at a time: what is shown now gives way to this one.
    if (m_pOpenMessage && m_pOpenMessage->GetSafeHwnd())
        ::SendMessageW(m_pOpenMessage->GetSafeHwnd(), WM_CLOSE, 0, 0);
    ShowTimedMessage(L"The K47 gaming mouse cannot be found.", L"没有找到K47游戏鼠标.");
    // The message's loop may have seen the window closed (the tray's Exit).
    ExitApplication();
}

LRESULT CK47MouseDriverDlg::OnMouseArrived()
{
    // The start-up's own tries find the mouse; a leaving program meets no one.
    if (m_bStarting || m_bLeaving || m_bClosing)
        return 1;
    ::KillTimer(m_hWnd, kReconnectWatchTimer);
    m_nArrivalRetries = 0;
    ArrivalTry();
    return 1;
}

void CK47MouseDriverDlg::ArrivalTry()
{
    ::KillTimer(m_hWnd, kArrivalRetryTimer);
    if (!m_Link.OpenDevice()) {
        if (++m_nArrivalRetries > kArrivalRetries) {
            PostMessage(WM_CLOSE);
            return;
        }
        // The retries wait on a timer: the hooks run on this thread.
        ::SetTimer(m_hWnd, kArrivalRetryTimer, kArrivalRetryMs, nullptr);
        return;
    }
    ReadFirmwareIntoSupportPage();
    ReinstallHooks();
    std::uint32_t expect = m_bExpectReconnect.load();
    const ArrivalStep step = DecideArrival(expect);
    m_bExpectReconnect.store(expect);
    if (step == ArrivalStep::Settle) {
        if (SettleOnMouseBack())
            ::SetTimer(m_hWnd, kSettleTimer, kSettlePauseMs, nullptr);
        return;
    }
    ShowTimedMessage(L"The K47 gaming mouse is found.", L"发现K47游戏鼠标.");
}

LRESULT CK47MouseDriverDlg::OnMouseRemoved()
{
    if (m_bStarting || m_bLeaving || m_bClosing)
        return 1;
    if (DecideRemoval(m_bExpectReconnect.load()) == RemovalStep::CloseLink) {
        ::KillTimer(m_hWnd, kArrivalRetryTimer);
        m_Link.CloseDevice();
        // A restart that never ends is a mouse gone for good.
        ::SetTimer(m_hWnd, kReconnectWatchTimer, kReconnectWatchMs, nullptr);
        return 1;
    }
    AnnounceMouseLost();
    return 1;
}

void CK47MouseDriverDlg::OnTimer(WPARAM id)
{
    if (m_end.OnTimer(m_hWnd, id) || m_pages.OnTimer(id))
        return;
    switch (id) {
    case kPresenceProbeTimer:
        PresenceProbeDue();
        break;
    case kStartupRetryTimer:
        StartupTry();
        break;
    case kArrivalRetryTimer:
        ArrivalTry();
        break;
    case kSettleTimer:
        ::KillTimer(m_hWnd, kSettleTimer);
        EndSettling();
        break;
    case kReconnectWatchTimer:
        ::KillTimer(m_hWnd, kReconnectWatchTimer);
        if (m_bExpectReconnect.exchange(0) != 0)
            AnnounceMouseLost();
        break;
    case kHookWatchTimer: {
        // Windows drops a low-level hook whose call waited too long; after any
        // such stall the hooks go in again.
        const DWORD now = ::GetTickCount();
        if (now - m_dwLastWatch > kHookStallMs)
            ReinstallHooks();
        m_dwLastWatch = now;
        break;
    }
    case kBusPollTimer:
        PollDeviceEvents();
        break;
    default:
        break;
    }
}

void CK47MouseDriverDlg::ReadFirmwareIntoSupportPage()
{
    int version = 0;
    const bool answered = ReadFirmwareVersion(m_Link, version);
    m_strFirmwareText = WideText(FirmwareVersionField(answered, version));
    if (CSkinPage* support = m_pages.Created(PageId::Support))
        static_cast<CSupportDlg*>(support)->SetFirmwareVersionText(m_strFirmwareText);
}

void CK47MouseDriverDlg::ReinstallHooks()
{
    RemoveHooks();
    InstallHooks(m_hWnd);
}

LRESULT CK47MouseDriverDlg::OnHookButton(WPARAM wp, LPARAM lp)
{
    if (g_Settle.settling)
        return 1;
    m_pages.PostToPage(PageId::Statistics, WM_STATS_EVENT, wp, lp);
    const PcAction action = DecidePcAction(static_cast<std::uint32_t>(wp));
    if (action.kind == PcAction::Kind::PlaySound)
        Need(m_services.shell).PlaySoundFile(action.path);
    else if (action.kind == PcAction::Kind::Open)
        Need(m_services.shell).Open(action.path);
    return 1;
}

LRESULT CK47MouseDriverDlg::OnHookBounce(WPARAM wp)
{
    if (g_Settle.settling)
        return 1;
    m_pages.PostToPage(PageId::Statistics, WM_STATS_BOUNCE, wp, 0);
    return 1;
}

void CK47MouseDriverDlg::SaveStatisticsNow()
{
    if (CSkinPage* statistics = m_pages.Created(PageId::Statistics))
        static_cast<CStsDlg*>(statistics)->SaveStatisticsNow();
}

LRESULT CK47MouseDriverDlg::OnHookInput(WPARAM wp, LPARAM lp)
{
    m_pages.RouteHookInput(wp, lp);
    return 1;
}

LRESULT CK47MouseDriverDlg::OnSettingDone()
{
    // A mouse pulled out meanwhile ends the program with nothing saved.
    if (m_bLeaving || m_bClosing)
        return 0;
    POINT pt{};
    const bool hasCursor = ::GetCursorPos(&pt) != FALSE;
    if (BeginSettling(hasCursor, pt.x, pt.y))
        ::SetTimer(m_hWnd, kSettleTimer, kSettlePauseMs, nullptr);
    SaveAfterTransfer();
    ResetApplyLook();
    return 0;
}

LRESULT CK47MouseDriverDlg::OnSettingFailed()
{
    if (m_bLeaving || m_bClosing)
        return 0;
    // A transfer that failed because the mouse left is told as the removal,
    // once, whichever of the two this thread hears first.
    if (m_bExpectReconnect.load() == 0 && !m_bOtherMode &&
        !IsUsbDevicePresent(*m_services.host, kK47HardwareId)) {
        AnnounceMouseLost();
        return 0;
    }
    CInfoDlg dlg;
    dlg.m_strMessage = L"Setting Error";
    dlg.m_nMode = 0;
    RunMessage(dlg, ::GetActiveWindow());
    if (!m_bClosing)
        ResetApplyLook();
    return 0;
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

void CK47MouseDriverDlg::PollDeviceEvents()
{
    // Arrival and removal show dialogs whose loops run this timer again.
    if (m_bPolling || m_bClosing)
        return;
    m_bPolling = true;
    m_services.deviceEvents->Poll();
    m_bPolling = false;
}

} // namespace k47
