// SPDX-License-Identifier: MIT
#include "app/k47_mouse_driver_app.h"

#include "app/input_hooks.h"
#include "app/k47_mouse_driver_dlg.h"
#include "app/main_window_title.h"
#include "app/model/input_hooks.h"
#include "app/model/second_start.h"
#include "app/shell_worker.h"
#include "config/app_folder.h"
#include "config/language_loader.h"
#include "config/seams.h"
#include "config/window_messages.h"
#include "emu/virtual_config.h"
#include "framework/app_folder.h"
#include "framework/gdiplus.h"
#include "framework/wide_text.h"
#include "pages/common/info_message_box.h"
#include "platform/win32/win_clock.h"
#include "platform/win32/win_code_pages.h"
#include "platform/win32/win_device_notifications.h"
#include "platform/win32/win_file_system.h"
#include "platform/win32/win_hid_host.h"
#include "platform/win32/win_keyboard_layout.h"
#include "platform/win32/win_registry.h"
#include "platform/win32/win_shell.h"

#include <commctrl.h>
#include <tlhelp32.h>

#include <cstdlib>
#include <vector>

namespace k47 {

namespace {
constexpr wchar_t kInstanceMutex[] = L"K47MouseDriver.exe";

// Asks a running instance to show its window, as a double click on its tray
// icon does.
WakeAnswer WakeFirstInstance(DWORD& process)
{
    HWND running = ::FindWindowW(nullptr, kMainWindowTitle);
    if (!running)
        return WakeAnswer::NoWindow;
    ::GetWindowThreadProcessId(running, &process);
    // The running instance may take the foreground for the window it shows.
    if (process)
        ::AllowSetForegroundWindow(process);
    DWORD_PTR shown = 0;
    if (!::SendMessageTimeoutW(running, WM_TRAY_NOTIFY, 0, WM_LBUTTONDBLCLK, SMTO_ABORTIFHUNG,
                               kWakeAnswerMs, &shown))
        return WakeAnswer::NoAnswer;
    return shown ? WakeAnswer::Shown : WakeAnswer::NotNow;
}

// The other running processes of this program, opened for waiting.
std::vector<HANDLE> OtherInstances()
{
    std::vector<HANDLE> found;
    const std::wstring path = ExecutablePath();
    if (path.empty())
        return found;
    const wchar_t* name = path.c_str() + (path.find_last_of(L"\\/") + 1);
    HANDLE snapshot = ::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return found;
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof(entry);
    const DWORD self = ::GetCurrentProcessId();
    for (BOOL more = ::Process32FirstW(snapshot, &entry); more;
         more = ::Process32NextW(snapshot, &entry)) {
        if (entry.th32ProcessID == self || ::lstrcmpiW(entry.szExeFile, name) != 0)
            continue;
        if (HANDLE process = ::OpenProcess(SYNCHRONIZE, FALSE, entry.th32ProcessID))
            found.push_back(process);
        if (found.size() == MAXIMUM_WAIT_OBJECTS)
            break;
    }
    ::CloseHandle(snapshot);
    return found;
}

} // namespace

bool CK47MouseDriverApp::ClaimInstance()
{
    const DWORD start = ::GetTickCount();
    for (;;) {
        SecondStartLook look;
        m_hInstanceMutex = ::CreateMutexW(nullptr, FALSE, kInstanceMutex);
        look.instanceExists = ::GetLastError() == ERROR_ALREADY_EXISTS;
        DWORD process = 0;
        std::vector<HANDLE> others;
        if (look.instanceExists) {
            look.wake = WakeFirstInstance(process);
            if (look.wake != WakeAnswer::Shown)
                others = OtherInstances();
            look.othersRunning = !others.empty();
        }
        look.elapsedMs = ::GetTickCount() - start;
        const SecondStartStep step = DecideSecondStart(look);
        if (step == SecondStartStep::WaitForFirst) {
            // Our handle would keep the mutex alive after the first has gone.
            ::CloseHandle(m_hInstanceMutex);
            m_hInstanceMutex = nullptr;
            if (!others.empty())
                ::WaitForMultipleObjects(static_cast<DWORD>(others.size()), others.data(), FALSE,
                                         kFirstInstanceWaitMs);
        }
        for (HANDLE other : others)
            ::CloseHandle(other);
        switch (step) {
        case SecondStartStep::RunAsFirst:
            return true;
        case SecondStartStep::EndWoken:
        case SecondStartStep::GiveUp:
            return false;
        case SecondStartStep::WaitForFirst:
            break;
        }
    }
}

// The process-wide services, installed for the whole run.
struct CK47MouseDriverApp::Platform {
    WinClock clock;
    WinRegistry registry;
    CInfoMessageBox messages;
    WinKeyboardLayout keyboard;
    WinCodePages codePages;
    WinFileSystem files;
    // The advanced actions' shell calls, on a worker of their own.
    CShellWorker shell{std::make_unique<WinShell>()};
    std::unique_ptr<WinHidHost> winHost;
    std::unique_ptr<WinDeviceNotifications> notifications;
    std::unique_ptr<VirtualBus> virtualBus;
};

CK47MouseDriverApp::CK47MouseDriverApp()
{
    // The hooks start empty: no filter, no hooks, no target.
    ClearMouseFilter();
    g_hKeyboardHook = nullptr;
    g_hMouseHook = nullptr;
    g_hHookTarget = nullptr;
}

CK47MouseDriverApp::~CK47MouseDriverApp()
{
    Seams& seams = ProcessSeams();
    seams = Seams{};
    if (m_hInstanceMutex)
        ::CloseHandle(m_hInstanceMutex);
}

BOOL CK47MouseDriverApp::InitInstance()
{
    // The shell's dialogs and calls of this thread need an apartment.
    m_pApartment = std::make_unique<CComApartment>();
    INITCOMMONCONTROLSEX icc{sizeof(icc), 0xFF};
    ::InitCommonControlsEx(&icc);

    Gdiplus::GdiplusStartupInput input{};
    input.GdiplusVersion = 1;
    Gdiplus::GdiplusStartup(&m_gdiplusToken, &input, nullptr);

    if (!ClaimInstance())
        return FALSE;

    if (ExecutablePath().empty())
        return FALSE;
    g_AppFolder = FromWide(ExecutableFolder().c_str());

    m_pPlatform = std::make_unique<Platform>();
    Platform& s = *m_pPlatform;
    Seams& seams = ProcessSeams();
    seams.clock = &s.clock;
    seams.registry = &s.registry;
    seams.messages = &s.messages;
    seams.keyboard = &s.keyboard;
    seams.codePages = &s.codePages;
    seams.files = &s.files;

    LoadLanguage(g_AppFolder + u"language\\sc.xml");

    Services services;
    services.shell = &s.shell;
    const VirtualMouseConfig demo =
        ReadVirtualMouseConfig([](const char* name) { return std::getenv(name); });
    if (demo.enabled) {
        // Demo mode: the virtual K47 stands in for the HID stack, and the
        // desktop's own pointer settings are left as the user has them.
        s.virtualBus = MakeVirtualBus(demo, s.clock);
        services.host = s.virtualBus.get();
        services.deviceEvents = s.virtualBus.get();
    } else {
        s.winHost = std::make_unique<WinHidHost>();
        services.host = s.winHost.get();
        s.notifications = std::make_unique<WinDeviceNotifications>();
        s.notifications->Start();
        services.deviceEvents = s.notifications.get();
    }

    services.applyPointerSettings = !demo.enabled;
    {
        CK47MouseDriverDlg dlg(services);
        if (!dlg.Create(nullptr))
            return TRUE;
        s.messages.SetOwner(dlg);
        MSG msg{};
        while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
            if (!CWnd::WalkPreTranslateTree(nullptr, msg)) {
                ::TranslateMessage(&msg);
                ::DispatchMessageW(&msg);
            }
        }
        s.messages.SetOwner(nullptr);
    }
    return TRUE;
}

int CK47MouseDriverApp::ExitInstance()
{
    if (m_gdiplusToken)
        Gdiplus::GdiplusShutdown(m_gdiplusToken);
    m_gdiplusToken = 0;
    return 0;
}

} // namespace k47
