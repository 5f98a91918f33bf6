// SPDX-License-Identifier: MIT
#pragma once
// The one top-level window of the utility: the skinned frame that hosts the
// pages, the profile buttons, the apply button and the hint strip, and brings
// together the parts that do the work: the page host with the tabs, the watch
// over the mouse link, the tray icon, the hook events with the statistics
// they count, the language menu and the transfer.

#include "app/hint_strip.h"
#include "app/hook_events.h"
#include "app/language_menu.h"
#include "app/main_backdrop.h"
#include "app/message_slot.h"
#include "app/model/firmware_query.h"
#include "app/mouse_link_watch.h"
#include "app/profile_buttons.h"
#include "app/transfer_runner.h"
#include "app/tray_icon.h"
#include "config/profile_view.h"
#include "config/services.h"
#include "device/usb_driver.h"
#include "framework/deferred_end.h"
#include "framework/dialog.h"
#include "framework/icon.h"
#include "pages/common/page_host.h"
#include "pages/model/statistics_book.h"

#include <string>

namespace k47 {

class CK47MouseDriverDlg : public CDialog, public IProfileView, private ILinkWatchOwner {
public:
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

protected:
    BOOL OnInitDialog() override;
    LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;
    bool OnCommand(WPARAM wp, LPARAM lp) override;
    void OnOK() override {}
    void OnCancel() override {}
    void PostNcDestroy() override;

private:
    // ILinkWatchOwner
    void OnStartupEnded(bool found) override;
    void OnLinkBack() override;
    void OnMouseFound() override;
    void OnMouseLost() override;

    // The start-up's layout in two steps: the backdrop with the tabs, then
    // the profile and apply buttons, the hint strip and the language button.
    void LayoutFrame();
    void LayoutButtons();
    // The window at another screen's scale: taken at once, or once a modal
    // state (a message, the key setting panel, a transfer) or the start-up's
    // first page has ended.
    static constexpr UINT kWmApplyScale = WM_APP + 2;
    void OnDpiChanged(int dpi, const RECT* suggested);
    void ApplyPendingScale();
    // The backdrop, the tabs, the buttons and the pages made anew at the
    // current scale; the shown page stays shown.
    void Relayout();
    // The start-up after the layout, one step a posted message.
    static constexpr UINT kWmStartupStep = WM_APP + 1;
    enum StartupStepId : WPARAM {
        kStepLayoutFrame = 1,
        kStepLayoutButtons,
        kStepFirstPage,
        kStepFirstPageParts,
        kStepLink,
        kStepFirmware
    };
    static constexpr UINT_PTR kFirmwareStepTimer = 0x4B51;
    void StartupStep(WPARAM step);
    void OnMouseMove(POINT pt);
    void OnTabClicked(const PageRow& row);
    void ReadFirmwareIntoSupportPage();
    // The version query spends its pause on a timer: the window answers
    // meanwhile. What follows the answer runs once it has been read.
    enum class AfterFirmware { Nothing, BuildPages, ReinstallHooks };
    static constexpr UINT_PTR kFirmwareAnswerTimer = 0x4B52;
    void BeginFirmwareRead(AfterFirmware then);
    // Reads a pending answer now (after what is left of the pause): before
    // anything else talks to the mouse, and from the timer.
    void EndFirmwareRead();
    void ShowFirmwareVersion(const FirmwareAnswer& answer);
    // Counters to the registry before the session ends or the machine sleeps.
    void SaveStatisticsNow();
    LRESULT OnRestoreDefaults();
    void HideToTray();
    // False when the window cannot come now (starting or ending).
    bool ShowFromTray();
    // Every way out: the tray's "Exit", a close request, the lost mouse.
    void ExitApplication();
    // The end itself, once no loop runs under it.
    void EndApplication();
    void CloseOutsideMenu();

    Services m_services;
    // The window's and the tray's icons.
    CIcon m_icon;
    CIcon m_smallIcon;
    CMainBackdrop m_backdrop;
    CProfileButtons m_profiles;
    CHintStrip m_hint;
    CPageHost m_pages;
    // The firmware version text, kept for a support page created later.
    std::wstring m_strFirmwareText;
    CUSBDriver m_Link;
    FirmwareQuery m_firmwareQuery;
    AfterFirmware m_afterFirmware = AfterFirmware::Nothing;
    // The presses, notches and bounces of the run; the statistics page shows them.
    StatisticsBook m_statistics;
    CMouseLinkWatch m_linkWatch;
    CTrayIcon m_tray;
    CHookEvents m_hooks;
    CLanguageMenu m_language;
    CMessageSlot m_message;
    CTransferRunner m_transfer;
    CDeferredEnd m_end;
    bool m_bClosing = false;
    // The first page is built: until then a scale change waits.
    bool m_bLaidOut = false;
    int m_nPendingDpi = 0;
    bool m_bPendingPlace = false;
    RECT m_rcPendingPlace{0, 0, 0, 0};
};

} // namespace k47
