// SPDX-License-Identifier: MIT
#pragma once
// The support page: the utility's and the mouse's versions, the driver and
// firmware update checks, the maker's web site, import and export of a
// profile file, and the restore of the default settings.

#include "controls/gdi_bitmap_btn.h"
#include "pages/common/skin_page.h"
#include "pages/model/support_buttons.h"
#include "pages/support/off_thread_call.h"

#include <array>
#include <memory>
#include <string>

namespace k47 {

class CSupportDlg : public CSkinPage {
public:
    // The maker's web site, opened by its button.
    static constexpr const wchar_t* kWebSite = L"www.orvek.com";

    CSupportDlg();
    ~CSupportDlg() override;

    // The firmware version as the main window keeps it: decimal, or empty.
    void SetFirmwareVersionText(const std::wstring& text);
    const std::wstring& FirmwareVersionText() const { return m_strFirmwareVersion; }
    // What the page shows for the firmware and the utility.
    std::wstring FirmwareCaption() const;
    std::wstring UtilityCaption() const;
    // The firmware image's address of the last update document fetched.
    const std::wstring& FirmwareImageAddress() const { return m_strImageAddress; }

    HWND Button(SupportButton which) const
    {
        return m_btn[static_cast<std::size_t>(which)].GetSafeHwnd();
    }

    void BeforeDestroy() override;

    // Where the two captions are laid out, in page coordinates.
    static constexpr RECT kFirmwareCaptionRect{440, 169, 440 + 515, 169 + 192};
    static constexpr RECT kUtilityCaptionRect{127, 169, 127 + 247, 169 + 192};
    static constexpr std::uint32_t kCaptionColour = 0xFFC1D2EEu;
    static constexpr float kCaptionPoints = 12.0f;

protected:
    BOOL OnInitDialog() override;
    bool OnCommand(WPARAM wp, LPARAM lp) override;
    LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;
    void PaintContent(HDC dc) override;

private:
    void Run(SupportButton which);
    void RestoreDefaults();
    void OpenWebSite();
    void Import();
    void Export();
    void CheckDriver();
    void CheckFirmware();

    std::array<CGDIBitmapBtn, kSupportButtonCount> m_btn;
    std::wstring m_strFirmwareVersion;
    std::wstring m_strImageAddress;
    HWND m_hMainWnd = nullptr;
    // One action at a time: the file dialogs have no owner, so the page stays
    // clickable while they are open.
    bool m_bBusy = false;
    // False once the page is going: an action still waiting in a dialog or a
    // download then touches nothing of it.
    std::shared_ptr<bool> m_pAlive = std::make_shared<bool>(true);
    // Stopped once the page is going: a download then ends at once.
    std::shared_ptr<COffThreadStop> m_pStop = std::make_shared<COffThreadStop>();
};

} // namespace k47
