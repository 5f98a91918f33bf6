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
#include "framework/screen_scale.h"
#include "framework/sync.h"
#include "pages/common/info_message_box.h"
#include "platform/win32/wide_text.h"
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
std::vector<CHandle> OtherInstances()
{
    std::vector<CHandle> found;
    const std::wstring path = ExecutablePath();
    if (path.empty())
        return found;
    const wchar_t* name = path.c_str() + (path.find_last_of(L"\\/") + 1);
    const CHandle snapshot(::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    if (!snapshot)
        return found;
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof(entry);
    const DWORD self = ::GetCurrentProcessId();
    for (BOOL more = ::Process32FirstW(snapshot.Get(), &entry); more;
         more = ::Process32NextW(snapshot.Get(), &entry)) {
        if (entry.th32ProcessID == self || ::lstrcmpiW(entry.szExeFile, name) != 0)
            continue;
        if (HANDLE process = ::OpenProcess(SYNCHRONIZE, FALSE, entry.th32ProcessID))
            found.emplace_back(process);
        if (found.size() == MAXIMUM_WAIT_OBJECTS)
            break;
    }
    return found;
}

} // namespace

bool CK47MouseDriverApp::ClaimInstance()
{
    const DWORD start = ::GetTickCount();
    for (;;) {
        SecondStartLook look;
        m_pInstanceMutex = std::make_unique<CMutex>(kInstanceMutex);
        look.instanceExists = m_pInstanceMutex->AlreadyExisted();
        DWORD process = 0;
        std::vector<CHandle> others;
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
            m_pInstanceMutex.reset();
            std::vector<HANDLE> waits;
            for (const CHandle& other : others)
                waits.push_back(other.Get());
            if (!waits.empty())
                ::WaitForMultipleObjects(static_cast<DWORD>(waits.size()), waits.data(), FALSE,
                                         kFirstInstanceWaitMs);
        }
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
}

BOOL CK47MouseDriverApp::InitInstance()
{
    // The shell's dialogs and calls of this thread need an apartment.
    m_pApartment = std::make_unique<CComApartment>();
    INITCOMMONCONTROLSEX icc{sizeof(icc), 0xFF};
    ::InitCommonControlsEx(&icc);

    m_pGdiplus = std::make_unique<CGdiplusSession>();
    // Every window, message and picture from here on is laid out at the
    // screen's scale.
    SetCurrentScale(SystemDpi());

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
    m_pGdiplus.reset();
    return 0;
}

} // namespace k47
