// SPDX-License-Identifier: MIT
#pragma once
// The apply button and the transfer it starts: one at a time, none while the
// mouse restarts after an earlier one, is lost or the application ends; its
// success saved, its failure told.

#include "controls/irr_button.h"
#include "framework/sync.h"
#include "pages/common/main_region_button.h"

#include <memory>

namespace k47 {

class CMessageSlot;
class CMouseLinkWatch;
class CUSBDriver;
class WinMouseSettings;

class CTransferRunner {
public:
    // Everything given stays with the caller for the object's life.
    CTransferRunner(CUSBDriver& link, CMouseLinkWatch& watch, CMessageSlot& messages);
    ~CTransferRunner();
    CTransferRunner(const CTransferRunner&) = delete;
    CTransferRunner& operator=(const CTransferRunner&) = delete;

    // The apply button on window; pointerSettings: a transfer also writes
    // the desktop's pointer settings.
    void Create(HWND window, bool pointerSettings, const MainFaces& faces);
    const CIrrButton& ApplyButton() const { return m_btnApply; }
    // The apply button made again from the faces (the window laid out anew).
    void CreateApplyButton(const MainFaces& faces);
    bool IsApplyButton(HWND from) const;

    // A click on apply: nothing while the mouse settles after the last one.
    void OnApply();
    void Start(bool show);
    // WM_SETTING_DONE: the profile is saved and the settling begins.
    void OnDone();
    // WM_SETTING_FAILED; true when the mouse has left unexpectedly, which the
    // caller tells as the removal.
    bool OnFailed();
    // The application ends: no transfer starts any more, no result is taken.
    void End() { m_bEnding = true; }

private:
    void ResetApplyLook();

    CUSBDriver& m_link;
    CMouseLinkWatch& m_watch;
    CMessageSlot& m_messages;
    HWND m_hWnd = nullptr;
    CIrrButton m_btnApply;
    CMutex m_mutex;
    std::unique_ptr<WinMouseSettings> m_pMouseSettings;
    bool m_bRunning = false;
    bool m_bEnding = false;
};

} // namespace k47
