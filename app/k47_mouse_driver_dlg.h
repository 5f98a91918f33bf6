// SPDX-License-Identifier: MIT
#pragma once
// The one top-level window of the utility: the skinned frame with its five
// pages, profile buttons, apply button and hint strip, the tray icon, the
// device link and its reaction to the mouse leaving and coming back, and the
// actions the PC runs for buttons set to an advanced action.

#include "config/clock.h"
#include "config/language_window.h"
#include "config/profile_view.h"
#include "config/services.h"
#include "config/shell.h"
#include "controls/gdi_bitmap_btn.h"
#include "controls/irr_button.h"
#include "device/usb_driver.h"
#include "framework/deferred_end.h"
#include "framework/dialog.h"
#include "framework/icon.h"
#include "framework/sync.h"
#include "pages/buttons/main_set_dlg.h"
#include "pages/common/info_dlg.h"
#include "pages/common/page_host.h"
#include "pages/lighting/led_set_dlg.h"
#include "pages/macros/macro_dlg.h"
#include "pages/statistics/sts_dlg.h"
#include "pages/support/support_dlg.h"

#include <shellapi.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace k47 {

class WinMouseSettings;

class CK47MouseDriverDlg : public CDialog, public IProfileView, public ILanguageWindow {
public:
    static constexpr UINT kCmdConfig = 24576;
    static constexpr UINT kCmdExit = 24577;
    static constexpr UINT_PTR kBusPollTimer = 0x4B47;
    // The start-up looks for the mouse at most twice, 500 ms apart (it may
    // still be starting), before it tries the link.
    static constexpr UINT_PTR kPresenceProbeTimer = 0x4B4C;
    static constexpr int kPresenceProbes = 2;
    static constexpr UINT kPresenceProbeMs = 500;
    // The start-up's further tries to open the link, 10 at 750 ms.
    static constexpr UINT_PTR kStartupRetryTimer = 0x4B48;
    static constexpr int kStartupTries = 10;
    static constexpr UINT kStartupRetryMs = 750;
    // The link's tries after an arrival.
    static constexpr UINT_PTR kArrivalRetryTimer = 0x4B49;
    // How long an expected restart may keep the mouse away.
    static constexpr UINT_PTR kReconnectWatchTimer = 0x4B4A;
    static constexpr UINT kReconnectWatchMs = 15000;
    // Watches this thread for stalls that would have cost the hooks.
    static constexpr UINT_PTR kHookWatchTimer = 0x4B4B;
    static constexpr UINT kHookWatchMs = 200;
    static constexpr DWORD kHookStallMs = 500;

    // The services stay with the caller for the window's life.
    explicit CK47MouseDriverDlg(const Services& services);
    ~CK47MouseDriverDlg() override;

    void ShowPage(int page);
    void RefreshPages();
    void StartTransfer(bool show);

    bool PreTranslateMessage(MSG& msg) override;

    // IProfileView
    void ShowCurrentProfile(std::size_t index) override;
    void ShowSettings() override;
    // ILanguageWindow
    bool HasLanguageMenu() override;
    void ShowLanguagePicture(std::uint16_t flagBitmap) override;
    void CloseLanguageMenu() override;

    std::wstring m_strHint;
    HWND m_pLanguageMenu = nullptr;
    int m_nCurrentProfile = 0;
    std::atomic<std::uint32_t> m_bExpectReconnect{0};

protected:
    BOOL OnInitDialog() override;
    LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;
    bool OnCommand(WPARAM wp, LPARAM lp) override;
    void OnOK() override {}
    void OnCancel() override {}
    void PostNcDestroy() override;

private:
    void Layout();
    void CreateRegionButton(CIrrButton& button, const POINT* points, int count);
    void AddTrayIcon();
    void OnPaint();
    void OnMouseMove(POINT pt);
    LRESULT OnTrayNotify(LPARAM lp);
    void ShowTrayMenu();
    void OpenLanguageMenu();
    // Arrival and removal of the mouse, from the platform or the virtual bus.
    LRESULT OnMouseArrived();
    LRESULT OnMouseRemoved();
    void ReadFirmwareIntoSupportPage();
    void ReinstallHooks();
    LRESULT OnHookButton(WPARAM wp, LPARAM lp);
    // A bounce the mouse hook saw, counted by the statistics page.
    LRESULT OnHookBounce(WPARAM wp);
    LRESULT OnHookInput(WPARAM wp, LPARAM lp);
    // Counters to the registry before the session ends or the machine sleeps.
    void SaveStatisticsNow();
    LRESULT OnShowHint(LPARAM lp);
    LRESULT OnSettingDone();
    LRESULT OnSettingFailed();
    LRESULT OnRestoreDefaults();
    void HideToTray();
    // False when the window cannot come now (starting or ending).
    bool ShowFromTray();
    // Every way out: the tray's "Exit", a close request, the lost mouse.
    void ExitApplication();
    // The end itself, once no loop runs under it.
    void EndApplication();
    void CloseOutsideMenu();
    void ResetApplyLook();
    void SelectProfileButton(int index);
    void ShowTimedMessage(const wchar_t* english, const wchar_t* chinese);
    // Runs a message modally; a lost mouse's message replaces it.
    void RunMessage(CInfoDlg& dlg, HWND owner);
    // The mouse is gone for good: one message, nothing saved, then the end.
    void AnnounceMouseLost();
    // The start-up after the layout, one step a posted message.
    static constexpr UINT kWmStartupStep = WM_APP + 1;
    enum StartupStepId : WPARAM { kStepFirstPage = 1, kStepLink, kStepFirstTry, kStepFirmware };
    void StartupStep(WPARAM step);
    bool ProbePresence();
    void PresenceProbeDue();
    void StartupTry();
    void FinishStartup(bool found);
    void ArrivalTry();
    void OnTimer(WPARAM id);
    void PollDeviceEvents();

    Services m_services;
    // The window's and the tray's icons.
    CIcon m_icon;
    CIcon m_smallIcon;
    CBitmap m_bmpNormal;
    SIZE m_szBackdrop{0, 0};
    NOTIFYICONDATAW m_nid{};
    bool m_bTrayAdded = false;
    CGDIBitmapBtn m_btnClose;
    CGDIBitmapBtn m_btnMinimise;
    CGDIBitmapBtn m_btnLanguage;
    CIrrButton m_tabs[5];
    CIrrButton m_btnProfiles[5];
    CIrrButton m_btnApply;
    CPageHost m_pages;
    // The firmware version text, kept for a support page created later.
    std::wstring m_strFirmwareText;
    CUSBDriver m_Link;
    CMutex m_TransferMutex;
    CFont m_fontHint;
    std::unique_ptr<WinMouseSettings> m_pMouseSettings;
    bool m_bPolling = false;
    bool m_bClosing = false;
    CDeferredEnd m_end;
    // From the window's creation until the link's tries have ended.
    bool m_bStarting = false;
    int m_nStartupTries = 0;
    int m_nPresenceProbes = 0;
    bool m_bPresentAtStart = false;
    std::uint32_t m_nArrivalRetries = 0;
    // A product 0x6B01 device was present at start.
    bool m_bOtherMode = false;
    // The lost mouse has been announced; the program is on its way out.
    bool m_bLeaving = false;
    bool m_bTransferRunning = false;
    CInfoDlg* m_pOpenMessage = nullptr;
    DWORD m_dwLastWatch = 0;
};

// This window while it exists; the transfer reads it.
extern CK47MouseDriverDlg* g_pMainDlg;

} // namespace k47
