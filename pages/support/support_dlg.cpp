// SPDX-License-Identifier: MIT
#include "pages/support/support_dlg.h"

#include "config/app_folder.h"
#include "config/clock.h"
#include "config/message_box.h"
#include "config/seams.h"
#include "config/settings_image.h"
#include "config/window_messages.h"
#include "framework/file_dialog.h"
#include "framework/gdiplus.h"
#include "framework/msg.h"
#include "framework/screen_scale.h"
#include "pages/model/profile_import.h"
#include "pages/model/support_texts.h"
#include "pages/model/update_check.h"
#include "pages/model/version_texts.h"
#include "pages/support/update_actions.h"
#include "platform/win32/wide_text.h"
#include "resources/resource_ids.h"

#include <commdlg.h>

namespace k47 {

namespace {

// Shared by Import and Export, so both file dialogs list only .cfg files and use cfg as the
// default extension.
constexpr wchar_t kProfileFilter[] = L"CFG Files(*.cfg)|*.cfg||";
constexpr wchar_t kProfileExtension[] = L"cfg";

// Where the update server is: the one an administrator named in the
// registry, or the default one.
UpdateFiles SupportUpdateFiles()
{
    // Built anew for each check, so a server named in the registry after the page opened is used
    // by the next check.
    return MakeUpdateFiles(g_AppFolder,
                           UpdateDocumentUrl(ReadUpdateServer(Need(ProcessSeams().registry))));
}

} // namespace

CSupportDlg::CSupportDlg()
    : CSkinPage(IDD_SUPPORT_DLG, L"Orvek_Support", L"support_normal.bmp", L"support_over.bmp",
                L"support_down.bmp")
{
}

// Marks the page gone before stopping, so an action still inside a dialog or a download sees the
// flag once its wait returns and touches no member. Stop also ends the waits of running off-thread
// calls and refuses later ones.
CSupportDlg::~CSupportDlg()
{
    *m_pAlive = false;
    m_pStop->Stop();
}

// Does the destructor's work earlier, while the window still exists. Repeating it later is
// harmless because Stop returns at once when already stopped.
void CSupportDlg::BeforeDestroy()
{
    *m_pAlive = false;
    m_pStop->Stop();
}

void CSupportDlg::SetFirmwareVersionText(const std::wstring& text)
{
    // Only the text is stored here; PaintContent builds the caption from it on the repaint that
    // Invalidate asks for.
    m_strFirmwareVersion = text;
    Invalidate(false);
}

std::wstring CSupportDlg::FirmwareCaption() const
{
    return WideText(FirmwareVersionCaption(FromWide(m_strFirmwareVersion.c_str())));
}

std::wstring CSupportDlg::UtilityCaption() const
{
    return WideText(UtilityVersionCaption());
}

BOOL CSupportDlg::OnInitDialog()
{
    CSkinPage::OnInitDialog();
    // Each row's button value indexes m_btn, the same index Button uses. Each button is placed at
    // its scaled rectangle with the page's skin pictures.
    for (const SupportButtonRow& row : kSupportButtons) {
        CGDIBitmapBtn& button = m_btn[static_cast<std::size_t>(row.button)];
        const RECT rc = ScaleRect(row.rect);
        button.Create(m_hWnd, rc);
        button.SetPageBitmaps(NormalPicture(), OverPicture(), DownPicture(), NormalPicture(),
                              rc.left, rc.top, rc.right, rc.bottom);
    }
    // The parent serves as the main window: the update actions disable it during waits and post
    // WM_CLOSE to it, and RestoreDefaults posts its request to it.
    m_hMainWnd = GetParent();
    return TRUE;
}

bool CSupportDlg::OnCommand(WPARAM wp, LPARAM lp)
{
    // A control's notification carries the control's window here; a null value matches no button
    // and goes straight to the base class.
    const HWND from = reinterpret_cast<HWND>(lp);
    // The page may be gone when an action returns (the program ended during it).
    const std::shared_ptr<bool> alive = m_pAlive;
    // The first button in kSupportMatchOrder whose window sent the command runs, and the search
    // stops there.
    for (SupportButton b : kSupportMatchOrder) {
        if (from && from == Button(b)) {
            Run(b);
            break;
        }
    }
    // The local copy keeps the flag alive, so it can still be read if the page was destroyed
    // during Run. Returning then keeps the base class away from the freed object.
    if (!*alive)
        return true;
    return CSkinPage::OnCommand(wp, lp);
}

LRESULT CSupportDlg::WndProc(UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg == WM_MOUSEMOVE) {
        // Shows the hint for whatever target lies under the cursor; the base class still handles
        // the move.
        ShowLayoutHintsAt(SupportHintTargets(), PointFromLParam(lp));
    }
    return CSkinPage::WndProc(msg, wp, lp);
}

void CSupportDlg::PaintContent(HDC dc)
{
    CGdipGraphics g(dc);
    // The font size is scaled for the device once per paint, and each caption rectangle is scaled
    // from page coordinates in the same way.
    const float points = ScalePoints(dc, kCaptionPoints);
    const auto draw = [&g, points](const std::wstring& text, const RECT& place) {
        const RECT rc = ScaleRect(Rect{place.left, place.top, place.right, place.bottom});
        g.DrawString(text.c_str(), points, kCaptionColour, static_cast<float>(rc.left),
                     static_cast<float>(rc.top), static_cast<float>(rc.right - rc.left),
                     static_cast<float>(rc.bottom - rc.top), L"MS Shell Dlg");
    };
    draw(FirmwareCaption(), kFirmwareCaptionRect);
    draw(UtilityCaption(), kUtilityCaptionRect);
}

void CSupportDlg::Run(SupportButton which)
{
    // The file dialogs have no owner, so a second click can arrive while an action waits in one;
    // it returns here instead of starting a nested action.
    if (m_bBusy)
        return;
    m_bBusy = true;
    // The page may be gone when the action returns from its dialogs.
    const std::shared_ptr<bool> alive = m_pAlive;
    switch (which) {
    case SupportButton::DriverUpdate:
        CheckDriver();
        break;
    case SupportButton::FirmwareUpdate:
        CheckFirmware();
        break;
    case SupportButton::WebSite:
        OpenWebSite();
        break;
    case SupportButton::RestoreDefaults:
        RestoreDefaults();
        break;
    case SupportButton::Import:
        Import();
        break;
    case SupportButton::Export:
        Export();
        break;
    }
    // Cleared only while the page lives; after destruction the member no longer exists.
    if (*alive)
        m_bBusy = false;
}

void CSupportDlg::RestoreDefaults()
{
    const HWND main = m_hMainWnd;
    // Only an answer of 1 posts the request. IsWindow covers the main window closing while the
    // question was open.
    if (Need(ProcessSeams().messages).ShowInfoMessage(RestoreDefaultsQuestion(), 1) == 1 &&
        ::IsWindow(main))
        ::PostMessageW(main, WM_RESTORE_DEFAULTS, 0, 0);
}

void CSupportDlg::OpenWebSite()
{
    // The actions share the page's stop, so the page going ends the wait for the shell call.
    CSupportUpdateActions actions(m_hMainWnd, Need(ProcessSeams().messages), m_pStop);
    actions.OpenWebSite(FromWide(kWebSite));
}

void CSupportDlg::Import()
{
    FileDialogOptions options;
    options.filter = kProfileFilter;
    options.defaultExtension = kProfileExtension;
    // Unlike Export, the open dialog leaves the process's current folder unchanged.
    options.flags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    const std::shared_ptr<bool> alive = m_pAlive;
    // The services are looked up before the dialog, which can stay open while the page goes;
    // afterwards only the local alive copy is read.
    IFileSystem& files = Need(ProcessSeams().files);
    const std::wstring path = ChooseFileToOpen(options);
    if (path.empty() || !*alive)
        return;
    // Imports into the global settings. The result's message is shown in a box owned by the page,
    // whether the import succeeded or failed.
    const ProfileFileResult result = ImportProfileFile(files, FromWide(path.c_str()), g_Settings);
    const std::wstring text = WideText(result.message);
    const std::wstring caption = WideText(kProfileFileCaption);
    ::MessageBoxW(m_hWnd, text.c_str(), caption.c_str(), MB_OK);
}

void CSupportDlg::Export()
{
    FileDialogOptions options;
    options.filter = kProfileFilter;
    options.defaultExtension = kProfileExtension;
    options.flags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY;
    const std::shared_ptr<bool> alive = m_pAlive;
    IFileSystem& files = Need(ProcessSeams().files);
    IMessageBox& messages = Need(ProcessSeams().messages);
    const std::wstring path = ChooseFileToSave(options);
    if (path.empty() || !*alive)
        return;
    // The tick count varies the name of the replacement file beside the export.
    const ProfileFileResult result = ExportProfileFile(files, FromWide(path.c_str()), g_Settings,
                                                       Need(ProcessSeams().clock).TickCount());
    // Shown through the message-box service rather than in a box owned by the page.
    messages.ShowPlatformMessage(result.message, kProfileFileCaption);
}

void CSupportDlg::CheckDriver()
{
    CSupportUpdateActions actions(m_hMainWnd, Need(ProcessSeams().messages), m_pStop);
    CheckDriverUpdate(actions, Need(ProcessSeams().files), SupportUpdateFiles());
}

void CSupportDlg::CheckFirmware()
{
    const std::shared_ptr<bool> alive = m_pAlive;
    CSupportUpdateActions actions(m_hMainWnd, Need(ProcessSeams().messages), m_pStop);
    // The last image address goes in and the check may change it. It is copied back only while the
    // page lives, so FirmwareImageAddress reports the address from the last document fetched.
    Text address = FromWide(m_strImageAddress.c_str());
    CheckFirmwareUpdate(actions, Need(ProcessSeams().files), SupportUpdateFiles(),
                        FromWide(m_strFirmwareVersion.c_str()), address);
    if (*alive)
        m_strImageAddress = WideText(address);
}

} // namespace k47
