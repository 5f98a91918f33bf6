// SPDX-License-Identifier: MIT
#pragma once
// A page of the main window: a skinned child dialog with the lifecycle the
// page host drives.

#include "config/services.h"
#include "framework/screen_scale.h"
#include "pages/common/page_hints.h"
#include "pages/common/skin_dialog.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace k47 {

class CSkinPage : public CSkinDialog {
public:
    using CSkinDialog::CSkinDialog;

    // Creates the page as a hidden child of parent over rect, with all its
    // controls, or with none yet when stepwise: the owner then builds them
    // part by part (BuildNextPart), letting its thread answer in between.
    bool CreatePage(HWND parent, const RECT& rect, bool stepwise = false);
    // Builds the next part of the controls; false once none is left.
    bool BuildNextPart();
    // Every part of the controls is there.
    bool Built() const { return m_nextPart >= m_parts.size(); }

    // Shows the settings again (g_Settings and what belongs to it).
    virtual void RefreshFromSettings() {}
    // Asks the main window (the page's parent) for the hints of the targets
    // under pt, page client coordinates.
    template <typename Targets>
    void ShowHintsAt(const Targets& targets, POINT pt, int grow = kHintGrow) const
    {
        AskHints(::GetParent(m_hWnd), targets, pt, grow);
    }

    // The same for targets in the layout's pixels: pt is taken back from
    // the scale the page is laid out at.
    template <typename Targets>
    void ShowLayoutHintsAt(const Targets& targets, POINT pt, int grow = kHintGrow) const
    {
        const Point at = UnscalePoint(pt);
        AskHints(::GetParent(m_hWnd), targets, POINT{at.x, at.y}, grow);
    }

    // The page has just been shown.
    virtual void OnShown() {}
    // True when forwarded hook input is for this page while it is shown.
    virtual bool TakesHookInput() const { return false; }
    // Lets go of what must go before the window does.
    virtual void BeforeDestroy() {}

    // The services the page works with; the host hands them over before
    // the page is created.
    void SetServices(const Services* services) { m_pServices = services; }
    const Services& GetServices() const { return Need(m_pServices); }

protected:
    // The page's controls in parts, set by OnInitDialog, each small enough
    // for one step of the thread; a page that sets none builds its controls
    // in OnInitDialog. The face pictures stay until the last part is built.
    void SetParts(std::vector<std::function<void()>> parts);
    void OnInitDialogDone() override;

    // Whether a change the page's controls report may write the settings:
    // only once the page has shown them (a control reports the text it is
    // built with too, and on a slow start that report comes before the first
    // refresh) and while no transfer reads them.
    bool MayWriteSettings() const;
    // The page has shown the settings; its RefreshFromSettings says so.
    void SettingsShown() { m_bSettingsShown = true; }

private:
    std::vector<std::function<void()>> m_parts;
    std::size_t m_nextPart = 0;
    const Services* m_pServices = nullptr;
    bool m_bSettingsShown = false;
};

} // namespace k47
